#include "trade/trade_codes.h"

#include "core/game_core.h"
#include "core/player_id.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {
using i64 = std::int64_t;
// The first ten kanji write one number in base 97, most significant first. Its
// places, least significant first, are the fields below and then the filler,
// which takes all the room the largest ten-kanji number leaves above them.
constexpr i32 kIdValues = 10'000'000;  // an ID is written as any seven digits

// A field as a place of the number: the field less `first` is a digit 0..radix-1.
struct Place {
    i32 TradeFields::*field;
    i32 radix;
    i32 first;
};
constexpr Place kRequestPlaces[] = {
    {&TradeFields::serial, kSerialCount, 0},
    {&TradeFields::receiver_id, kIdValues, 0},
    {&TradeFields::giver_id, kIdValues, 0},
};
constexpr Place kAnswerPlaces[] = {
    {&TradeFields::serial, kSerialCount, 0}, {&TradeFields::receiver_id, kIdValues, 0},
    {&TradeFields::giver_id, kIdValues, 0},  {&TradeFields::item, kItemCount, 1},
    {&TradeFields::count, kMaxCount, 1},
};

// The number the data kanji write, one base-97 digit each, most significant first.
using Number = std::array<i64, kDataSymbols>;

// n = n * radix + digit.
void times_plus(Number& n, i64 radix, i64 digit)
{
    i64 carry = digit;
    for (int k = kDataSymbols; k-- > 0;) {
        const i64 t = n[k] * radix + carry;
        n[k] = t % kKanjiValues;
        carry = t / kKanjiValues;
    }
}

// n = n / radix; returns the remainder.
constexpr i64 divide(Number& n, i64 radix)
{
    i64 rest = 0;
    for (i64& digit : n) {
        const i64 t = rest * kKanjiValues + digit;
        digit = t / radix;
        rest = t % radix;
    }
    return rest;
}

// How many filler values fit above the places: the largest ten-kanji number
// divided by every radix (no product of radices divides a power of 97).
constexpr i32 filler_room(std::span<const Place> places)
{
    Number n;
    n.fill(kKanjiValues - 1);
    for (const Place& p : places) divide(n, p.radix);
    i64 room = 0;
    for (i64 digit : n) room = room * kKanjiValues + digit;
    return static_cast<i32>(room);
}
// Today 97^10 / 10^17 = 737 for password 1 (two requests for the same giver and
// serial differ but for one time in 737) and 97^10 / (10^17 * 38 * 9) = 2 for password 2.
constexpr i32 kRequestFiller = filler_room(kRequestPlaces);
constexpr i32 kAnswerFiller = filler_room(kAnswerPlaces);
static_assert(kRequestFiller > 1 && kAnswerFiller > 0, "a password's fields must fit in ten kanji");

std::span<const Place> places(Password which)
{
    if (which == Password::request) return kRequestPlaces;
    return kAnswerPlaces;
}
i32 filler_values(Password which) { return which == Password::request ? kRequestFiller : kAnswerFiller; }

[[noreturn]] void field_fault(i32 value, i32 radix, i32 first)
{
    std::fprintf(stderr, "trade field %d outside %d..%d\n", value, first, first + radix - 1);
    std::abort();
}

TradeBlock made(GameCore& g, const TradeFields& f, Password which)
{
    Number n{};
    times_plus(n, 1, g.p.draw0(filler_values(which)));  // the filler, the top place
    const std::span<const Place> ps = places(which);
    for (auto p = ps.rbegin(); p != ps.rend(); ++p) {
        const i32 value = f.*(p->field);
        if (value < p->first || value >= p->first + p->radix) field_fault(value, p->radix, p->first);
        times_plus(n, p->radix, value - p->first);
    }
    TradeBlock b;
    for (int k = 1; k <= kDataSymbols; ++k) b(k) = static_cast<u8>(n[k - 1]);
    Trade_put_checks(b, which);
    return b;
}

// The password without spaces around it; an answer holding exactly one 「…」 or
// ｢…｣ (the screen's whole line pasted, say) is read as the text inside it.
QString unwrapped(const QString& typed)
{
    // Half-width brackets ｢｣ read as the screen's 「」.
    QString t = typed.trimmed();
    t.replace(QChar(u'｢'), QChar(u'「')).replace(QChar(u'｣'), QChar(u'」'));
    const qsizetype open = t.indexOf(QChar(u'「'));
    const qsizetype close = t.indexOf(QChar(u'」'));
    if (open < 0 || close < open || t.count(QChar(u'「')) != 1 || t.count(QChar(u'」')) != 1) return t;
    return t.sliced(open + 1, close - open - 1).trimmed();
}
}

const QString& Trade_kanji_table()
{
    // Common kanji of the first level, each read one everyday way, no two alike in look or sound:
    // やま かわ はな とり さかな いぬ ねこ うま うし むし / そら あめ かぜ ほし つき もり いけ うみ いし いわ /
    // すな くさ たけ まつ さくら うめ くま て あし みみ / くち くび ゆび うで むね かお ほん はこ つくえ まど /
    // もん はし ふね くるま かさ さら かがみ くつ こめ ちゃ / まめ いも にく たまご しお さけ あか あお くろ みどり /
    // いえ むら まち みち みせ にわ はたけ しま たに さか / にじ みずうみ いずみ たき なみ ひかり かげ ゆめ うた え /
    // こえ おと いろ いと かみ ぬの はた ふえ すず ゆみ / かたな はね かめ ひめ はる なつ あき ふゆ あさ よる
    static const QString table = QStringLiteral("山川花鳥魚犬猫馬牛虫"
                                                "空雨風星月森池海石岩"
                                                "砂草竹松桜梅熊手足耳"
                                                "口首指腕胸顔本箱机窓"
                                                "門橋船車傘皿鏡靴米茶"
                                                "豆芋肉卵塩酒赤青黒緑"
                                                "家村町道店庭畑島谷坂"
                                                "虹湖泉滝波光影夢歌絵"
                                                "声音色糸紙布旗笛鈴弓"
                                                "刀羽亀姫春夏秋冬朝夜");
    return table;
}

bool Trade_id_check(const QString& text) { return Player_id_checks(text); }

TradeBlock Trade_make_block1(GameCore& g, const QString& giver_id_text)
{
    TradeFields f;
    f.giver_id = giver_id_text.toInt();
    f.receiver_id = g.s.Player_status(PS::id);
    f.serial = g.s.Player_status(PS::trade_serial);
    return made(g, f, Password::request);
}

TradeBlock Trade_make_block2(GameCore& g, int item, int count, i32 giver_id, i32 receiver_id, i32 serial)
{
    return made(g, {giver_id, receiver_id, serial, item, count}, Password::answer);
}

QString Trade_encode(const TradeBlock& block)
{
    QString text;
    for (int k = 1; k <= kPasswordLength; ++k) text += Trade_kanji_table()[block(k)];
    return text;
}

std::optional<TradeBlock> Trade_decode(const QString& text)
{
    if (text.size() != kPasswordLength) return std::nullopt;
    TradeBlock b;
    for (int k = 1; k <= kPasswordLength; ++k) {
        const qsizetype n = Trade_kanji_table().indexOf(text[k - 1]);
        if (n < 0 || n >= kKanjiValues) return std::nullopt;
        b(k) = static_cast<u8>(n);
    }
    return b;
}

std::optional<TradeFields> Trade_read_block(const TradeBlock& block, Password which)
{
    Number n;
    for (int k = 1; k <= kDataSymbols; ++k) n[k - 1] = block(k);
    TradeFields f;
    for (const Place& p : places(which)) f.*(p.field) = static_cast<i32>(divide(n, p.radix)) + p.first;
    divide(n, filler_values(which));
    for (i64 digit : n)
        if (digit != 0) return std::nullopt;  // beyond the filler's room
    return f;
}

std::optional<TradeFields> Trade_read_password(const QString& typed, Password which)
{
    const std::optional<TradeBlock> b = Trade_decode(unwrapped(typed));
    if (!b || !Trade_checks_hold(*b, which)) return std::nullopt;
    return Trade_read_block(*b, which);
}

PasswordReading Trade_read_request(const QString& typed, i32 own_id)
{
    const std::optional<TradeFields> f = Trade_read_password(typed, Password::request);
    PasswordReading r;
    // A receiver ID that no game makes is a mistyped password: its items would go to nobody.
    if (!f || !Player_id_checks(QString::number(f->receiver_id)))
        r.refusal = QStringLiteral("パスワードが間違っています");
    else if (f->giver_id != own_id) r.refusal = QStringLiteral("他の人へのパスワードです");
    else if (f->receiver_id == own_id) r.refusal = QStringLiteral("自分と同じIDの人にはあげれません");
    if (f) r.fields = *f;
    return r;
}

PasswordReading Trade_read_answer(const QString& typed, i32 own_id, i32 awaited_giver, i32 serial)
{
    const std::optional<TradeFields> f = Trade_read_password(typed, Password::answer);
    PasswordReading r;
    if (!f) r.refusal = QStringLiteral("パスワードが間違っています");
    else if (f->receiver_id != own_id) r.refusal = QStringLiteral("他の人へのパスワードです");
    else if (f->giver_id != awaited_giver) r.refusal = QStringLiteral("現在待っている人とは異なるIDの人からです");
    else if (f->serial != serial) r.refusal = QStringLiteral("パスワードが間違っています");
    if (f) r.fields = *f;
    return r;
}
