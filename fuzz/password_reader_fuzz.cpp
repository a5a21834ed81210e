// Any typed text as a trade password: the reader must refuse it or give fields
// that a game can make, and a password made from those fields must read back
// as the same fields.
#include "core/game_core.h"
#include "fixed_platform.h"
#include "trade/trade_codes.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "password_reader_fuzz: %s\n  text: %s\n", what, text.toUtf8().constData());
    std::abort();
}

GameCore& maker()
{
    // Filler draws 0.1, 0.5, 0.9, ... so made passwords vary a little but never by chance.
    static FixedPlatform platform({0.1, 0.5, 0.9, 0.3, 0.7});
    static GameCore core(platform);
    return core;
}

bool same(const TradeFields& a, const TradeFields& b)
{
    return a.giver_id == b.giver_id && a.receiver_id == b.receiver_id && a.serial == b.serial && a.item == b.item &&
           a.count == b.count;
}

// The text a player might type, from the fuzzer's bytes as kanji numbers: 0..99
// is the table's kanji, a few more codes give what people put around or in it.
QString kanji_text(const uint8_t* data, size_t size)
{
    static const char16_t extras[] = {u' ',  u'\u3000', u'「', u'」',     u'\n',     u'\t',
                                      u'あ', u'1',      u'龍', u'\xd800', u'\xdc00', 0};
    const QString& table = Trade_kanji_table();
    QString text;
    for (size_t i = 0; i < size; ++i) {
        const unsigned n = data[i];
        if (n < 100) text += table[n];
        else text += QChar(extras[(n - 100) % (sizeof extras / sizeof extras[0])]);
    }
    return text;
}

void check(const QString& text)
{
    const std::optional<TradeFields> request = Trade_read_password(text, Password::request);
    const std::optional<TradeFields> answer = Trade_read_password(text, Password::answer);
    if (request && answer) fail("one text passed as both password 1 and password 2", text);

    for (Password which : {Password::request, Password::answer}) {
        const std::optional<TradeFields>& f = which == Password::request ? request : answer;
        if (!f) continue;
        if (f->giver_id < 0 || f->giver_id > 9999999 || f->receiver_id < 0 || f->receiver_id > 9999999)
            fail("an ID out of 0..9999999", text);
        if (f->serial < 0 || f->serial >= kSerialCount) fail("a serial out of 0..999", text);
        if (which == Password::answer) {
            if (f->item < 1 || f->item > kItemCount || f->count < 1 || f->count > kMaxCount)
                fail("password 2 with an item or count no game gives", text);
        } else if (f->item != 0 || f->count != 0) {
            fail("password 1 with an item or count", text);
        }

        GameCore& g = maker();
        TradeBlock block;
        if (which == Password::request) {
            g.s.Player_status(PS::id) = f->receiver_id;
            g.s.Player_status(PS::trade_serial) = f->serial;
            block = Trade_make_block1(g, QString::number(f->giver_id));
        } else {
            block = Trade_make_block2(g, f->item, f->count, f->giver_id, f->receiver_id, f->serial);
        }
        const QString made = Trade_encode(block);
        if (made.size() != kPasswordLength) fail("a made password is not 13 kanji", made);
        const std::optional<TradeFields> back = Trade_read_password(made, which);
        if (!back) fail("a password made from read fields is refused", made);
        if (!same(*back, *f)) fail("a password made from read fields reads as other fields", made);
        const std::optional<TradeFields> shown =
            Trade_read_password(QStringLiteral("「") + made + QStringLiteral("」"), which);
        if (!shown || !same(*shown, *f)) fail("a made password in the screen's brackets reads differently", made);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (size == 0) return 0;
    // The first byte picks a second reading of the rest, so the checks past the kanji test are reached.
    switch (data[0] % 3) {
    case 1: {
        std::vector<char16_t> units((size - 1) / 2);
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8);
        check(QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size())));
        break;
    }
    case 2:
        check(kanji_text(data + 1, size - 1));
        break;
    default:
        break;
    }
    return 0;
}
