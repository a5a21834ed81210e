#include "shop/clerk_talk.h"

#include "core/save_file.h"
#include "core/typed_text.h"
#include "windows/game.h"

namespace {
constexpr int kCannedCount = 14;

QString canned(const Game& g, int k)
{
    static const char* const lines[kCannedCount - 1] = {
        "1つ聞いていい？",
        "ははは、そう来るとは意外だったなぁ（笑）",
        "今の言葉から、あんたの性格が、よく解ったよ。",
        "あんたって他に話す人おらんのー？",
        "あ、そうだ、忘れとった！",
        "まいったな、そう来たかー（笑）",
        "面白いこと言うねぇ（笑）",
        "なんで、そーゆーこと言うの？",
        "どーゆー意図で言ってんの？",
        "おいおい・・（汗）",
        "ナメとんのー？（笑）",
        "いきなり、それか・・・。",
        "なっ・・・！",
    };
    if (k == kCannedCount) return g.s.Player_name + QStringLiteral("ってヤバイよね・・・。");
    return QString::fromUtf8(lines[k - 1]);
}

// The phrase as the save file keeps it: look-alikes in their code page 932
// form, and a double quote as its full-width twin, so it never breaks the file.
QString keepable_phrase(const QString& typed)
{
    QString phrase = Text_keepable_form(typed);
    phrase.replace(QLatin1Char('"'), QChar(0xFF02));
    return phrase;
}

// A new pair is complete: the pending phrase gets this phrase as its answer,
// and this phrase waits in its turn. Beyond the last pair the oldest is forgotten.
void learn(GameState& s, const QString& phrase)
{
    const int c = s.Clerk_memory_count;
    if (s.Clerk_memory(c + 1, 1).isEmpty()) {
        s.Clerk_memory(c + 1, 1) = phrase;
        return;
    }
    s.Clerk_memory(c + 1, 2) = phrase;
    s.Clerk_memory(c + 2, 1) = phrase;
    s.Clerk_memory_count = static_cast<i16>(c + 1);
    if (s.Clerk_memory_count <= kClerkPairs) return;
    for (int j = 1; j <= kClerkPairs + 1; ++j) {
        s.Clerk_memory(j, 1) = s.Clerk_memory(j + 1, 1);
        s.Clerk_memory(j, 2) = s.Clerk_memory(j + 1, 2);
    }
    s.Clerk_memory_count = kClerkPairs;
}
}

void Command_hanasu_Click(Game& g)
{
    Form_shop& f = g.shop;
    g.s.Shop_mode = ShopMode::talk;
    Shop_show_state(f, false, true);
    f.set_focus(f.Text_nyuryoku);
    f.Label_serifu.caption =
        g.p.draw0(2) == 0 ? QStringLiteral("店員「何、話そっか。」") : QStringLiteral("店員「君も暇なんだね・・・。」");
}

void Shop_talk_step(Game& g)
{
    Form_shop& f = g.shop;
    const QString typed = f.Text_nyuryoku.caption;
    f.Text_nyuryoku.caption.clear();
    f.Label_serifu.caption = QStringLiteral("店員「") + Clerk_talk(g, typed) + QStringLiteral("」");
    f.set_focus(f.Text_nyuryoku);
}

QString Clerk_talk(Game& g, const QString& typed)
{
    GameState& s = g.s;
    const QString phrase = keepable_phrase(typed);
    if (phrase.size() > kPhraseLength) return QStringLiteral("もっと短く言いなよー（笑）");
    if (phrase.isEmpty()) return QStringLiteral("なんか言いなよ。");
    // What the save file could not keep is never learned, so it can never break her memory.
    if (!Text_storable(phrase)) return QStringLiteral("なんて書いてあるか読めんよー（汗）");

    const int c = s.Clerk_memory_count;
    for (int i = c; i >= 1; --i) {
        if (s.Clerk_memory(i, 1) != phrase) continue;
        // A known phrase: its answer, or now and then any answer she knows.
        if (g.p.draw(5) == 1) return s.Clerk_memory(g.p.draw(c), 2);
        return s.Clerk_memory(i, 2);
    }

    QString reply = canned(g, g.p.draw(kCannedCount));
    if (g.p.draw(5) == 1 && c > 0) reply = s.Clerk_memory(g.p.draw(c), 2);
    learn(s, phrase);
    return reply;
}
