#include "core/save_file.h"
#include "events/wired_game.h"
#include "shop/clerk_talk.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
// The clerk with an empty memory; every draw must be given by the test.
struct Clerk {
    ScriptedPlatform p;
    WiredGame g{p};
    Clerk()
    {
        g.s.Player_name = QStringLiteral("勇者");
        g.s.Message_speed = 3;
        Set_status(g.s, {3139062, 5, 100, 150, 25, 30, 10, 1, 500, 60, 0, 0, 1, 1, 0, 0, 0});
        Set_bag(g.s, {{1, 1}});
    }
    // Says a new phrase: canned reply k, and the one-in-five draw r (then row j when r is 1 and pairs exist).
    QString say_new(const QString& phrase, int k, int r = 2, int j = 0)
    {
        p.give_draws({{k, 14}, {r, 5}});
        if (j) p.give_draws({{j, g.s.Clerk_memory_count}});
        return talk(phrase);
    }
    QString say_known(const QString& phrase, int r = 2, int j = 0)
    {
        p.give_draws({{r, 5}});
        if (j) p.give_draws({{j, g.s.Clerk_memory_count}});
        return talk(phrase);
    }
    QString talk(const QString& phrase)
    {
        const QString reply = Clerk_talk(g, phrase);
        EXPECT_TRUE(p.randoms.empty()) << "draws left over";
        return reply;
    }
    QString row(int i, int k) const { return g.s.Clerk_memory(i, k); }
    int count() const { return g.s.Clerk_memory_count; }
};

// The clerk remembers `pairs` phrases P1, P2, ... with the answers Q1, Q2, ...
void Remember_pairs(GameState& s, int pairs)
{
    for (int i = 1; i <= pairs; ++i) {
        s.Clerk_memory(i, 1) = QStringLiteral("P%1").arg(i);
        s.Clerk_memory(i, 2) = QStringLiteral("Q%1").arg(i);
    }
    s.Clerk_memory_count = pairs;
}
}

TEST(ClerkTalk, TheWorkedChain)
{
    Clerk c;
    EXPECT_EQ(c.say_new("A", 1), QStringLiteral("1つ聞いていい？"));
    EXPECT_EQ(c.row(1, 1), QStringLiteral("A"));
    EXPECT_EQ(c.count(), 0);
    // With no pair learned, the one-in-five draw changes nothing.
    EXPECT_EQ(c.say_new("B", 13, 1), QStringLiteral("なっ・・・！"));
    EXPECT_EQ(c.row(1, 2), QStringLiteral("B"));
    EXPECT_EQ(c.row(2, 1), QStringLiteral("B"));
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.say_known("A"), QStringLiteral("B"));
    EXPECT_EQ(c.say_new("C", 7, 1, 1), QStringLiteral("B"));  // a learned answer, picked at random
    EXPECT_EQ(c.row(2, 2), QStringLiteral("C"));
    EXPECT_EQ(c.row(3, 1), QStringLiteral("C"));
    EXPECT_EQ(c.count(), 2);
    // A known phrase now and then answers with any learned answer.
    EXPECT_EQ(c.say_known("A", 1, 2), QStringLiteral("C"));
    // Canned reply 14 names the hero.
    EXPECT_EQ(c.say_new("D", 14), QStringLiteral("勇者ってヤバイよね・・・。"));
}

TEST(ClerkTalk, KnownAndPendingPhrasesAreNeverLearnedAsAnswers)
{
    Clerk c;
    c.say_new("A", 1);
    c.say_new("B", 1);
    // A is known: nothing is learned, B stays pending and takes the next new phrase.
    c.say_known("A");
    c.say_new("D", 1);
    EXPECT_EQ(c.row(2, 2), QStringLiteral("D"));
    EXPECT_EQ(c.row(1, 2), QStringLiteral("B"));
    // Saying the pending phrase again makes it its own answer and leaves it pending.
    c.say_new("D", 1);
    EXPECT_EQ(c.row(3, 1), QStringLiteral("D"));
    EXPECT_EQ(c.row(3, 2), QStringLiteral("D"));
    EXPECT_EQ(c.row(4, 1), QStringLiteral("D"));
    c.say_new("E", 1);
    EXPECT_EQ(c.say_known("D"), QStringLiteral("E"));  // the newer pair is found first
    // Width, case and spaces make different phrases.
    for (const char* other : {"ｄ", "d", "D ", "Ｄ"})
        EXPECT_EQ(c.say_new(QString::fromUtf8(other), 3),
                  QStringLiteral("今の言葉から、あんたの性格が、よく解ったよ。"));
}

TEST(ClerkTalk, PhrasesSheDoesNotTakeAreAnsweredWithoutDrawsOrLearning)
{
    struct Case {
        QString phrase;
        const char* reply;
    } cases[] = {
        {QString(24, QChar(u'あ')), "もっと短く言いなよー（笑）"},
        {QString(), "なんか言いなよ。"},
        {QStringLiteral("café ちょうだい"), "なんて書いてあるか読めんよー（汗）"},
        {QStringLiteral("やあ\tどうも"), "なんて書いてあるか読めんよー（汗）"},
    };
    for (const Case& k : cases) {
        Clerk c;
        c.say_new("A", 1);
        const GameState before = c.g.s;
        EXPECT_EQ(c.talk(k.phrase), QString::fromUtf8(k.reply)) << k.phrase.toStdString();
        EXPECT_EQ(c.g.s.Clerk_memory, before.Clerk_memory);
        EXPECT_EQ(c.count(), 0);
    }
    // Exactly 23 characters is taken and learned.
    Clerk c;
    c.say_new(QString(23, QChar(u'あ')), 2);
    EXPECT_EQ(c.row(1, 1), QString(23, QChar(u'あ')));
}

TEST(ClerkTalk, QuotesAndLookAlikesAreKeptInTheFormTheFileHolds)
{
    Clerk c;
    c.say_new(QStringLiteral("\"よろしく\"〜"), 1);
    EXPECT_EQ(c.row(1, 1), QStringLiteral("＂よろしく＂～"));
    c.say_new(QStringLiteral("またね"), 1);
    EXPECT_EQ(c.say_known(QStringLiteral("＂よろしく＂～")), QStringLiteral("またね"));
    EXPECT_EQ(c.say_known(QStringLiteral("\"よろしく\"〜")), QStringLiteral("またね"));

    // The memory goes through the save file unchanged.
    GameState loaded;
    ASSERT_EQ(Save_decode(Save_encode(c.g.s), loaded), std::nullopt);
    EXPECT_EQ(loaded.Clerk_memory, c.g.s.Clerk_memory);
}

TEST(ClerkTalk, AFullMemoryForgetsItsOldestPair)
{
    Clerk c;
    GameState& s = c.g.s;
    Remember_pairs(s, kClerkPairs);
    s.Clerk_memory(998, 1) = QStringLiteral("待つ");
    s.Clerk_memory(999, 1) = QStringLiteral("古い");
    s.Clerk_memory(999, 2) = QStringLiteral("古い答え");
    c.say_new(QStringLiteral("新しい"), 5);
    EXPECT_EQ(c.count(), kClerkPairs);
    EXPECT_EQ(c.row(1, 1), QStringLiteral("P2"));
    EXPECT_EQ(c.row(996, 2), QStringLiteral("Q997"));
    EXPECT_EQ(c.row(997, 1), QStringLiteral("待つ"));
    EXPECT_EQ(c.row(997, 2), QStringLiteral("新しい"));
    EXPECT_EQ(c.row(998, 1), QStringLiteral("新しい"));
    EXPECT_EQ(c.row(999, 1), QStringLiteral("新しい"));  // row 999 keeps what was written there
    // The forgotten pair is gone; the newest is found.
    EXPECT_EQ(c.say_new(QStringLiteral("P1"), 2), QStringLiteral("ははは、そう来るとは意外だったなぁ（笑）"));
    EXPECT_EQ(c.say_known(QStringLiteral("待つ")), QStringLiteral("新しい"));
}

// With her memory full, an answer drawn for a new phrase is drawn before the
// oldest pair makes room: any answer she knew, the oldest too, never the new phrase.
TEST(ClerkTalk, AFullMemoryAnswersFromWhatItKnewBeforeLearning)
{
    for (auto [row, answer] : {std::pair{1, "Q1"}, std::pair{kClerkPairs, "Q997"}}) {
        SCOPED_TRACE(row);
        Clerk c;
        GameState& s = c.g.s;
        Remember_pairs(s, kClerkPairs);
        s.Clerk_memory(kClerkPairs + 1, 1) = QStringLiteral("待つ");
        EXPECT_EQ(c.say_new(QStringLiteral("新しい"), 5, 1, row), QString::fromUtf8(answer));
        EXPECT_EQ(c.row(1, 1), QStringLiteral("P2"));  // and then the oldest pair is gone
        EXPECT_EQ(c.row(kClerkPairs, 2), QStringLiteral("新しい"));
    }
}

TEST(ClerkTalk, TheLastFreePairIsFilledWithoutForgettingAny)
{
    Clerk c;
    GameState& s = c.g.s;
    Remember_pairs(s, kClerkPairs - 1);
    s.Clerk_memory(kClerkPairs, 1) = QStringLiteral("待つ");
    c.say_new(QStringLiteral("新しい"), 5);
    EXPECT_EQ(c.count(), kClerkPairs);
    EXPECT_EQ(c.row(1, 1), QStringLiteral("P1"));
    EXPECT_EQ(c.row(1, 2), QStringLiteral("Q1"));
    EXPECT_EQ(c.row(kClerkPairs - 1, 2), QStringLiteral("Q996"));
    EXPECT_EQ(c.row(kClerkPairs, 1), QStringLiteral("待つ"));
    EXPECT_EQ(c.row(kClerkPairs, 2), QStringLiteral("新しい"));
    EXPECT_EQ(c.row(kClerkPairs + 1, 1), QStringLiteral("新しい"));
    // The oldest pair is still known.
    EXPECT_EQ(c.say_known(QStringLiteral("P1")), QStringLiteral("Q1"));
}

TEST(ClerkTalk, APendingPhraseSurvivesASaveAndTheTalkBoxIsEmptied)
{
    Clerk c;
    c.g.shop.Command_hanasu.visible = true;
    c.p.give_draws({zero_based(0, 2)});
    c.g.shop.Command_hanasu.on_click();
    EXPECT_EQ(c.g.shop.Label_serifu.caption, QStringLiteral("店員「何、話そっか。」"));
    c.g.shop.Text_nyuryoku.caption = QStringLiteral("おはよう");
    c.p.give_draws({{6, 14}, {2, 5}});
    c.g.shop.Text_nyuryoku.on_key(Key::enter);
    EXPECT_EQ(c.g.shop.Label_serifu.caption, QStringLiteral("店員「まいったな、そう来たかー（笑）」"));
    EXPECT_TRUE(c.g.shop.Text_nyuryoku.caption.isEmpty());
    EXPECT_EQ(c.g.shop.focus, &c.g.shop.Text_nyuryoku);

    Clerk later;
    ASSERT_EQ(Save_decode(Save_encode(c.g.s), later.g.s), std::nullopt);
    later.say_new(QStringLiteral("こんにちは"), 1);
    EXPECT_EQ(later.say_known(QStringLiteral("おはよう")), QStringLiteral("こんにちは"));
}
