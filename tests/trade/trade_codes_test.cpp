#include "core/game_core.h"
#include "core/player_id.h"
#include "scripted_platform.h"
#include "trade/trade_codes.h"

#include <gtest/gtest.h>
#include <random>
#include <tuple>

namespace {
constexpr i32 kGiver = 3139062;
constexpr i32 kReceiver = 5247042;
constexpr int kTableSize = 100;  // kanji in the table, the last three carrying no value

// A game whose player is the receiver, with every filler draw given by `filler`.
struct Codes {
    ScriptedPlatform p;
    GameCore g{p};
    explicit Codes(i32 serial = 0, double filler = 0.5, i32 receiver = kReceiver)
    {
        g.s.Player_status(PS::id) = receiver;
        g.s.Player_status(PS::trade_serial) = serial;
        p.fallback_random = filler;
    }
    QString request(i32 giver = kGiver) { return Trade_encode(Trade_make_block1(g, QString::number(giver))); }
    QString answer(int item, int count, i32 serial = 0, i32 giver = kGiver, i32 receiver = kReceiver)
    {
        return Trade_encode(Trade_make_block2(g, item, count, giver, receiver, serial));
    }
};

// One trade: its fields, its two passwords, and the two sides that read them.
struct Trade {
    i32 giver, receiver, serial;
    int item, count;
    QString one, two;

    // True when the giver takes text as password 1 or the receiver takes it as password 2.
    bool taken(const QString& text, Password as) const
    {
        return as == Password::request ? Trade_read_request(text, giver).refusal.isEmpty()
                                       : Trade_read_answer(text, receiver, giver, serial).refusal.isEmpty();
    }
};

Trade made_trade(i32 giver, i32 receiver, i32 serial, int item, int count, double filler)
{
    Codes k(serial, filler, receiver);
    return {giver, receiver, serial, item, count, k.request(giver), k.answer(item, count, serial, giver, receiver)};
}
}

TEST(TradeCodes, TheKanjiTableHoldsOneHundredDistinctKanji)
{
    const QString& t = Trade_kanji_table();
    ASSERT_EQ(t.size(), kTableSize);
    for (int i = 0; i < kTableSize; ++i) EXPECT_EQ(t.indexOf(t[i]), i) << i;
}

TEST(TradeCodes, EveryFieldReadsBackFromBothPasswords)
{
    struct Case {
        i32 giver, receiver, serial;
        int item, count;
        double filler;
    } cases[] = {{kGiver, kReceiver, 0, 5, 1, 0.0},
                 {9999999, 9999999, 999, 38, 9, 0.9999},  // the top of every place, the number's largest
                 {0, 1000000, 42, 1, 3, 0.5},
                 {1010102, 9100100, 7, 16, 9, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.giver << " " << c.receiver << " " << c.serial);
        Codes k(c.serial, c.filler, c.receiver);
        const QString one = k.request(c.giver);
        ASSERT_EQ(one.size(), kPasswordLength);
        const std::optional<TradeFields> r = Trade_read_password(one, Password::request);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->giver_id, c.giver);
        EXPECT_EQ(r->receiver_id, c.receiver);
        EXPECT_EQ(r->serial, c.serial);
        EXPECT_EQ(r->item, 0);
        EXPECT_EQ(r->count, 0);

        const std::optional<TradeFields> a =
            Trade_read_password(k.answer(c.item, c.count, c.serial, c.giver, c.receiver), Password::answer);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->giver_id, c.giver);
        EXPECT_EQ(a->receiver_id, c.receiver);
        EXPECT_EQ(a->serial, c.serial);
        EXPECT_EQ(a->item, c.item);
        EXPECT_EQ(a->count, c.count);
        EXPECT_TRUE(k.p.randoms.empty());
    }
    // New filler makes a new password for the same request.
    Codes k;
    const QString first = k.request();
    k.p.fallback_random = 0.8;
    const QString second = k.request();
    EXPECT_NE(first, second);
    EXPECT_EQ(Trade_read_password(second, Password::request)->serial, 0);
}

TEST(TradeCodes, WrongPasswordsAreRefused)
{
    Codes k;
    const QString one = k.request();
    const QString two = k.answer(5, 2);
    const QString table = Trade_kanji_table();
    // The largest number ten kanji write lies beyond what either password carries.
    TradeBlock beyond;
    for (int p = 1; p <= kDataSymbols; ++p) beyond(p) = kKanjiValues - 1;
    TradeBlock beyond1 = beyond, beyond2 = beyond;
    Trade_put_checks(beyond1, Password::request);
    Trade_put_checks(beyond2, Password::answer);
    ASSERT_TRUE(Trade_checks_hold(beyond1, Password::request) && Trade_checks_hold(beyond2, Password::answer));
    // Passwords of the earlier layout of digits and check digits, for these IDs at serial 0.
    const QString old_one = QStringLiteral("顔酒芋鳥豆夏砂魚青家花塩肉");
    const QString old_two = QStringLiteral("窓皿雨卵豆夏砂魚島家花塩泉");
    struct Case {
        QString text;
        Password which;
    } cases[] = {
        {one.left(12), Password::request},
        {one + table[0], Password::request},
        {one.left(12) + QStringLiteral("あ"), Password::request},
        {one.left(6) + QStringLiteral("1") + one.mid(7), Password::request},
        {one.left(6) + QStringLiteral(" ") + one.mid(7), Password::request},
        {one, Password::answer},  // password 1 where password 2 is asked
        {two, Password::request},
        {Trade_encode(beyond1), Password::request},
        {Trade_encode(beyond2), Password::answer},
        {old_one, Password::request},
        {old_one, Password::answer},
        {old_two, Password::answer},
        {old_two, Password::request},
        {QStringLiteral("「") + one + QStringLiteral("」「") + one + QStringLiteral("」"),
         Password::request},  // two pairs
        {QStringLiteral("」") + one + QStringLiteral("「"), Password::request},
        {QStringLiteral("「") + one, Password::request},
        {QString(), Password::request},
    };
    for (const Case& c : cases) EXPECT_FALSE(Trade_read_password(c.text, c.which)) << c.text.toStdString();
    // The three kanji that carry no value, in any place.
    for (int v = kKanjiValues; v < kTableSize; ++v)
        for (int p = 0; p < kPasswordLength; ++p) {
            EXPECT_FALSE(Trade_decode(QString(one).replace(p, 1, table[v]))) << v << " at " << p;
            EXPECT_FALSE(Trade_decode(QString(two).replace(p, 1, table[v]))) << v << " at " << p;
        }
}

// Every block that one or two changed kanji make of a few trades' passwords:
// none has the check sums of either password.
TEST(TradeCodes, NoChangeOfOneOrTwoKanjiKeepsTheChecksOfEitherPassword)
{
    const Trade trades[] = {made_trade(kGiver, kReceiver, 0, 5, 1, 0.5),
                            made_trade(9999999, 1000000, 999, 38, 9, 0.9999)};
    long tried = 0, taken = 0;
    for (const Trade& t : trades)
        for (const QString& password : {t.one, t.two}) {
            const TradeBlock made = *Trade_decode(password);
            TradeBlock slip = made;
            for (int p = 1; p <= kPasswordLength; ++p)
                for (int q = p + 1; q <= kPasswordLength; ++q) {
                    for (int a = 0; a < kKanjiValues; ++a)
                        for (int b = 0; b < kKanjiValues; ++b) {
                            if (a == made(p) && b == made(q)) continue;
                            slip(p) = static_cast<u8>(a);
                            slip(q) = static_cast<u8>(b);
                            ++tried;
                            taken +=
                                Trade_checks_hold(slip, Password::request) || Trade_checks_hold(slip, Password::answer);
                        }
                    slip = made;
                }
        }
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(tried, 2L * 2 * (kPasswordLength * (kPasswordLength - 1) / 2) * (kKanjiValues * kKanjiValues - 1));
}

// Random trades, each password read by both sides after every swap of two of its
// kanji and after random slips: one to three kanji changed (any of the other 99)
// for its own reader, one or two for the other password's reader.
TEST(TradeCodes, NoSwapOrSlipOfRandomTradesIsEverTaken)
{
    std::mt19937 rng(32);
    const auto draw = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto id = [&] {
        ScriptedPlatform p;
        GameCore g(p);
        for (int k = 0; k < 4; ++k) p.randoms.push_back(draw(1000) / 1000.0);
        return Player_id_make(g);
    };
    const QString& table = Trade_kanji_table();
    long swaps = 0, slips = 0, taken = 0;
    for (int n = 0; n < 300; ++n) {
        const Trade t =
            made_trade(id(), id(), draw(kSerialCount), 1 + draw(kItemCount), 1 + draw(kMaxCount), draw(1000) / 1000.0);
        ASSERT_TRUE(t.taken(t.one, Password::request) && t.taken(t.two, Password::answer));
        for (const auto& [password, own, other] : {std::tuple{t.one, Password::request, Password::answer},
                                                   std::tuple{t.two, Password::answer, Password::request}}) {
            taken += t.taken(password, other);
            for (int p = 0; p < kPasswordLength; ++p)
                for (int q = p + 1; q < kPasswordLength; ++q) {
                    if (password[p] == password[q]) continue;
                    QString swapped = password;
                    std::swap(swapped[p], swapped[q]);
                    taken += t.taken(swapped, own) + t.taken(swapped, other);
                    ++swaps;
                }
            for (int s = 0; s < 20; ++s) {
                const int changes = 1 + s % 3;
                QString slip = password;
                for (int c = 0; c < changes; ++c) {
                    // `changes` distinct places, each given another kanji
                    int p = draw(kPasswordLength);
                    while (slip[p] != password[p]) p = draw(kPasswordLength);
                    slip[p] = table[(table.indexOf(password[p]) + 1 + draw(kTableSize - 1)) % kTableSize];
                }
                taken += t.taken(slip, own) + (changes <= 2 && t.taken(slip, other));
                ++slips;
            }
        }
    }
    EXPECT_EQ(taken, 0);
    EXPECT_GT(swaps, 300 * 2 * 70);
    EXPECT_EQ(slips, 300 * 2 * 20);
}

TEST(TradeCodes, SpacesAndTheScreensBracketsAroundAPasswordAreSetAside)
{
    Codes k;
    const QString one = k.request();
    for (const QString& typed :
         {QStringLiteral("  ") + one + QStringLiteral(" "), QStringLiteral("「") + one + QStringLiteral("」"),
          QStringLiteral("\u3000「 ") + one + QStringLiteral("」\n"),
          QStringLiteral("｢") + one + QStringLiteral("｣"),  // half-width brackets
          // the screen's whole line, as a double click selects it
          QStringLiteral("パスワード1は「") + one + QStringLiteral("」です。")})
        EXPECT_TRUE(Trade_read_password(typed, Password::request)) << typed.toStdString();
    // Brackets that do not make exactly one pair around it leave no password to read.
    for (const QString& typed :
         {QStringLiteral("「") + one, one + QStringLiteral("」"), QStringLiteral("「") + one + QStringLiteral("」「"),
          QStringLiteral("「") + one + QStringLiteral("」」"), QStringLiteral("」") + one + QStringLiteral("「")})
        EXPECT_FALSE(Trade_read_password(typed, Password::request)) << typed.toStdString();
}

TEST(TradeCodes, PlayerIdsAreCheckedByTheirCheckDigits)
{
    ScriptedPlatform p;
    GameCore g(p);
    p.give_draws({{4, 9}, {7, 9}, {1, 9}, {9, 9}});
    const QString made = QString::number(Player_id_make(g));
    EXPECT_TRUE(Trade_id_check(made));
    EXPECT_TRUE(Trade_id_check(QStringLiteral("3139062")));
    EXPECT_FALSE(Trade_id_check(QStringLiteral("3139063")));
    EXPECT_FALSE(Trade_id_check(QStringLiteral("1234567")));
}
