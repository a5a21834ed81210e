/*
 * Tests the trade passwords: password 1 (the request) carries the giver typed on screen plus the
 * receiver's id and trade serial from status, and password 2 (the answer) adds an item and a
 * count. The Codes fixture makes the player the receiver and pins every unscripted draw to one
 * filler digit, so each password it builds can be reproduced. with_digit edits a single decoded
 * digit and re-encodes it. The tests cover field read-back, refusal of malformed or wrong-kind
 * text, every one-kanji slip and neighbour swap, bracket trimming, item and count limits, and
 * player id check digits.
 */
#include "core/player_id.h"
#include "core/tables.h"
#include "events/wired_game.h"
#include "test_game.h"
#include "trade/trade_codes.h"

#include <gtest/gtest.h>

namespace {
// kGiver is also asserted valid by Trade_id_check in the last test.
constexpr i32 kGiver = 3139062;
constexpr i32 kReceiver = 5247042;

// A game whose player is the receiver, with the filler draws given by `filler` (0..1).
struct Codes {
    // Declared before g because g{p} binds to it, and members are initialised in declaration
    // order.
    ScriptedPlatform p;
    WiredGame g{p};
    // Every filler digit drawn is `filler` (1..9).
    explicit Codes(i32 serial = 0, int filler = 5)
    {
        // Trade_make_block1 reads the receiver's id and serial from this status, which is why a
        // request always reads back kReceiver.
        g.s.Player_status(PS::id) = kReceiver;
        g.s.Player_status(PS::trade_serial) = serial;
        // No draws are queued, so every draw falls back to this value and every filler cell holds
        // `filler`.
        p.fallback_random = Draw_value(filler, 9);
    }
    QString request(const QString& giver = QString::number(kGiver))
    {
        // The giver goes in as text, the way it is typed.
        return Trade_encode(Trade_make_block1(g, giver));
    }
    QString answer(int item, int count, i32 serial = 0)
    {
        // The answer's ids come from the constants, not from status.
        return Trade_encode(Trade_make_block2(g, item, count, kGiver, kReceiver, serial));
    }
};

// A password with one of its 26 digits changed.
QString with_digit(const QString& password, int cell, int digit)
{
    // The decoded string has two digits per kanji, and `cell` counts from 1.
    QString digits = Trade_decode(password);
    digits[cell - 1] = QChar('0' + digit);
    QString text;
    // Each two-digit pair indexes the table, so the pair "07" becomes table[7]. Check digits are
    // not recomputed, so the result differs from `password` in exactly one digit.
    for (int k = 0; k < kPasswordLength; ++k) text += Trade_kanji_table()[digits.mid(2 * k, 2).toInt()];
    return text;
}
}

TEST(TradeCodes, TheKanjiTableHoldsOneHundredDistinctKanji)
{
    const QString& t = Trade_kanji_table();
    ASSERT_EQ(t.size(), 100);
    // indexOf returns the first match, so it equals i only if no earlier kanji repeats t[i].
    for (int i = 0; i < 100; ++i) EXPECT_EQ(t.indexOf(t[i]), i) << i;
}

TEST(TradeCodes, EveryFieldReadsBackFromBothPasswords)
{
    struct Case {
        i32 serial;
        int item, count;
        int filler;
    } cases[] = {{0, 5, 1, 1}, {999, 38, 9, 9}, {42, 1, 3, 5}, {7, 16, 9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        Codes k(c.serial, c.filler);
        const QString one = k.request();
        ASSERT_EQ(one.size(), kPasswordLength);
        // Password 1's filler: cells 4, 12, 23 and the item and count cells 5, 17, 2.
        const QString digits = Trade_decode(one);
        // A request has no item, so its item and count cells hold filler too.
        for (int cell : {4, 12, 23, 5, 17, 2}) EXPECT_EQ(digits[cell - 1], QChar(u'0' + c.filler)) << cell;
        const std::optional<TradeFields> r = Trade_read_password(one, Password::request);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->giver_id, kGiver);
        EXPECT_EQ(r->receiver_id, kReceiver);
        EXPECT_EQ(r->serial, c.serial);

        const std::optional<TradeFields> a = Trade_read_password(k.answer(c.item, c.count, c.serial), Password::answer);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->giver_id, kGiver);
        EXPECT_EQ(a->receiver_id, kReceiver);
        EXPECT_EQ(a->serial, c.serial);
        EXPECT_EQ(a->item, c.item);
        EXPECT_EQ(a->count, c.count);
        const QString answer_digits = Trade_decode(k.answer(c.item, c.count, c.serial));
        for (int cell : {4, 12, 23}) EXPECT_EQ(answer_digits[cell - 1], QChar(u'0' + c.filler)) << cell;
        // Nothing was queued, so every draw above came from fallback_random.
        EXPECT_TRUE(k.p.randoms.empty());
    }
    // New filler makes a new password for the same request.
    Codes k;
    const QString first = k.request();
    // Only the filler changes, so the text differs while the serial still reads 0.
    k.p.fallback_random = Draw_value(8, 9);
    const QString second = k.request();
    EXPECT_NE(first, second);
    EXPECT_EQ(Trade_read_password(second, Password::request)->serial, 0);
}

TEST(TradeCodes, WrongPasswordsAreRefused)
{
    // Filler 2 makes password 1's item cells read 22 and its count 2: a real item,
    // so only the check digits' offset keeps it from passing as password 2.
    Codes k(0, 2);
    const QString one = k.request();
    const QString two = k.answer(5, 2);
    const QString table = Trade_kanji_table();
    // The cases are: too short, too long, a kana outside the table, an ASCII digit, an inner
    // space, an altered check digit, an altered item digit, each password read as the other kind,
    // unpaired or doubled brackets, and empty input.
    struct Case {
        QString text;
        Password which;
    } cases[] = {
        {one.left(12), Password::request},
        {one + table[0], Password::request},
        {one.left(12) + QStringLiteral("あ"), Password::request},
        {one.left(6) + QStringLiteral("1") + one.mid(7), Password::request},
        {one.left(6) + QStringLiteral(" ") + one.mid(7), Password::request},
        {with_digit(one, 3, (Trade_decode(one)[2].unicode() - '0' + 1) % 10), Password::request},  // a check digit
        {with_digit(two, 17, (Trade_decode(two)[16].unicode() - '0' + 1) % 10), Password::answer},  // the item
        {one, Password::answer},  // password 1 where password 2 is asked
        {two, Password::request},
        {QStringLiteral("「") + one + QStringLiteral("」「") + one + QStringLiteral("」"), Password::request},  // two pairs
        {QStringLiteral("」") + one + QStringLiteral("「"), Password::request},
        {QStringLiteral("「") + one, Password::request},
        {QString(), Password::request},
    };
    // Each case must read as std::nullopt.
    for (const Case& c : cases) EXPECT_FALSE(Trade_read_password(c.text, c.which)) << c.text.toStdString();
}

// Every password that one mistyped kanji or one swap of two neighbouring kanji makes of `password`.
QStringList slips(const QString& password)
{
    QStringList out;
    const QString& table = Trade_kanji_table();
    // The table holds 100 kanji, so each position gives 99 substitutions.
    for (int k = 0; k < kPasswordLength; ++k)
        for (QChar kanji : table)
            if (kanji != password[k]) out << QString(password).replace(k, 1, kanji);
    // Equal neighbours are skipped because swapping them leaves the password unchanged.
    for (int k = 0; k + 1 < kPasswordLength; ++k)
        if (password[k] != password[k + 1]) {
            QString swapped = password;
            std::swap(swapped[k], swapped[k + 1]);
            out << swapped;
        }
    return out;
}

TEST(TradeCodes, NoSlipOfOneKanjiOrTwoNeighboursIsEverAccepted)
{
    // IDs that hold 0 digits; every filler digit, both ends of the serial, every item and count.
    const std::pair<i32, i32> pairs[] = {{kGiver, kReceiver}, {1010102, 9100100}, {9100100, 1010102}};
    int made = 0;
    // Across the 38 runs, item n+1 takes every value from 1 to 38 and filler every digit from 1 to
    // 9. (n*4)%9+1 covers all counts 1 to 9 because 4 and 9 share no factor. The serial alternates
    // between 0 and 999, and the id pairs cycle through three, including swapped roles.
    for (int n = 0; n < 38; ++n) {
        const auto [giver, receiver] = pairs[n % 3];
        const i32 serial = n % 2 ? 999 : 0;
        const int filler = n % 9 + 1;
        const int item = n + 1;
        const int count = (n * 4) % 9 + 1;
        SCOPED_TRACE(testing::Message() << giver << " " << receiver << " serial " << serial << " filler " << filler
                                        << " item " << item << " count " << count);
        ScriptedPlatform p;
        GameCore g(p);
        g.s.Player_status(PS::id) = receiver;
        g.s.Player_status(PS::trade_serial) = serial;
        p.fallback_random = Draw_value(filler, 9);
        const QString one = Trade_encode(Trade_make_block1(g, QString::number(giver)));
        const QString two = Trade_encode(Trade_make_block2(g, item, count, giver, receiver, serial));
        // Both originals pass, so every refusal below comes from the slip itself.
        ASSERT_TRUE(Trade_read_request(one, giver).refusal.isEmpty());
        ASSERT_TRUE(Trade_read_answer(two, receiver, giver, serial).refusal.isEmpty());
        // Refused by the giver before anything leaves, and by the receiver (a slipped password 1 mints nothing).
        for (const QString& slip : slips(one)) {
            // A slipped password 1 must fail the giver's check and also the receiver's answer
            // check.
            ASSERT_FALSE(Trade_read_request(slip, giver).refusal.isEmpty()) << slip.toStdString();
            ASSERT_FALSE(Trade_read_answer(slip, receiver, giver, serial).refusal.isEmpty()) << slip.toStdString();
            ++made;
        }
        for (const QString& slip : slips(two)) {
            ASSERT_FALSE(Trade_read_answer(slip, receiver, giver, serial).refusal.isEmpty()) << slip.toStdString();
            ++made;
        }
    }
    // The substitutions alone give 38*2*kPasswordLength*99 slips, so the strict inequality also
    // needs at least one swap to have been checked.
    EXPECT_GT(made, 38 * 2 * kPasswordLength * 99);
}

TEST(TradeCodes, SpacesAndTheScreensBracketsAroundAPasswordAreSetAside)
{
    Codes k;
    const QString one = k.request();
    for (const QString& typed : {QStringLiteral("  ") + one + QStringLiteral(" "), QStringLiteral("「") + one + QStringLiteral("」"),
                                 QStringLiteral("\u3000「 ") + one + QStringLiteral("」\n"),
                                 QStringLiteral("｢") + one + QStringLiteral("｣"),  // half-width brackets
                                 // the screen's whole line, as a double click selects it
                                 QStringLiteral("パスワード1は「") + one + QStringLiteral("」です。")})
        EXPECT_TRUE(Trade_read_password(typed, Password::request)) << typed.toStdString();
    // Brackets that do not make exactly one pair around it leave no password to read.
    for (const QString& typed : {QStringLiteral("「") + one, one + QStringLiteral("」"),
                                 QStringLiteral("「") + one + QStringLiteral("」「"),
                                 QStringLiteral("「") + one + QStringLiteral("」」"),
                                 QStringLiteral("」") + one + QStringLiteral("「")})
        EXPECT_FALSE(Trade_read_password(typed, Password::request)) << typed.toStdString();
}

TEST(TradeCodes, ItemsAndCountsNoGameGivesAreNeverRead)
{
    // Item 0 and item 39 fall outside the 1 to 38 used above, 99 is far out, and count 0 is below
    // 1.
    for (auto [item, count] : {std::pair{0, 1}, {39, 1}, {99, 5}, {5, 0}}) {
        Codes k;
        EXPECT_FALSE(Trade_read_password(k.answer(item, count), Password::answer)) << item << " " << count;
    }
}

TEST(TradeCodes, PlayerIdsAreCheckedByTheirCheckDigits)
{
    ScriptedPlatform p;
    GameCore g(p);
    // Whatever id these four draws make must carry valid check digits.
    p.give_draws({{4, 9}, {7, 9}, {1, 9}, {9, 9}});
    const QString made = QString::number(Player_id_make(g));
    EXPECT_TRUE(Trade_id_check(made));
    EXPECT_TRUE(Trade_id_check(QStringLiteral("3139062")));
    // It differs from the valid 3139062 only in its last digit.
    EXPECT_FALSE(Trade_id_check(QStringLiteral("3139063")));
    EXPECT_FALSE(Trade_id_check(QStringLiteral("1234567")));
}
