#include "trade/trade_codes.h"

#include "core/game_core.h"
#include "core/player_id.h"

#include <array>

namespace {
// Where each field lies in the block, cells 1..26, fields interleaved. Every
// cell is used once: giver 7, receiver 7, serial 3, item 2, count 1, filler 3,
// checks 3. In password 1 the item and count cells hold filler too.
//
//  cell  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26
//  field G  N  C  f  I  G  C  G  R  S  G  f  R  S  G  R  I  R  G  S  R  G  f  R  C  R
//  (G giver ID, R receiver ID, S serial, I item, N count, f filler, C check)
//
// The checks sum the nine serial, filler, item and count cells, three each, so
// that no two cells of one kanji, and no pair of cells a swap of two neighbouring
// kanji moves, fall in the same sum: together with the exact IDs (and the receiver
// ID's own check digits in password 1), every mistyped kanji and every swap of two
// neighbours is refused before any item moves.
struct Check {
    int cell;
    std::array<int, 3> sums;
};

struct Layout {
    std::array<int, 7> giver{1, 6, 8, 11, 15, 19, 22};
    std::array<int, 7> receiver{9, 13, 16, 18, 21, 24, 26};
    std::array<int, 3> serial{10, 14, 20};
    std::array<int, 2> item{5, 17};
    int count = 2;
    std::array<int, 3> filler{4, 12, 23};
    std::array<Check, 3> checks{{{3, {2, 10, 14}}, {7, {4, 20, 23}}, {25, {5, 12, 17}}}};
};
constexpr Layout kLayout;

// Password 2's check digits are its sums plus this, so that neither password
// can ever pass as the other (a password 1 read as password 2 would turn its
// filler into an item from nothing).
int check_offset(Password which) { return which == Password::answer ? 5 : 0; }

int check_digit(const TradeBlock& b, const Check& c, Password which)
{
    return (b(c.sums[0]) + b(c.sums[1]) + b(c.sums[2]) + check_offset(which)) % 10;
}

// Writes value as digits, most significant first, into cells (with leading zeros).
template <std::size_t N>
void put(TradeBlock& b, const std::array<int, N>& cells, i32 value)
{
    for (std::size_t k = N; k-- > 0;) {
        b(cells[k]) = static_cast<u8>(value % 10);
        value /= 10;
    }
}

template <std::size_t N>
i32 get(const TradeBlock& b, const std::array<int, N>& cells)
{
    i32 value = 0;
    for (int cell : cells) value = value * 10 + b(cell);
    return value;
}

TradeBlock from_digits(const QString& digits)
{
    TradeBlock b;
    for (int k = 1; k <= kTradeCells; ++k) b(k) = static_cast<u8>(digits[k - 1].unicode() - '0');
    return b;
}

void put_checks(TradeBlock& b, Password which)
{
    for (const Check& c : kLayout.checks) b(c.cell) = static_cast<u8>(check_digit(b, c, which));
}

u8 filler(GameCore& g) { return static_cast<u8>(g.p.draw0(9) + 1); }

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
    static const QString table = QStringLiteral(
        "山川花鳥魚犬猫馬牛虫"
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
    TradeBlock b;
    for (int cell : kLayout.filler) b(cell) = filler(g);
    for (int cell : kLayout.item) b(cell) = filler(g);
    b(kLayout.count) = filler(g);
    put(b, kLayout.giver, giver_id_text.toInt());
    put(b, kLayout.receiver, g.s.Player_status(PS::id));
    put(b, kLayout.serial, g.s.Player_status(PS::trade_serial));
    put_checks(b, Password::request);
    return b;
}

TradeBlock Trade_make_block2(GameCore& g, int item, int count, i32 giver_id, i32 receiver_id, i32 serial)
{
    TradeBlock b;
    for (int cell : kLayout.filler) b(cell) = filler(g);
    put(b, kLayout.giver, giver_id);
    put(b, kLayout.receiver, receiver_id);
    put(b, kLayout.serial, serial);
    put(b, kLayout.item, item);
    b(kLayout.count) = static_cast<u8>(count);
    put_checks(b, Password::answer);
    return b;
}

QString Trade_encode(const TradeBlock& block)
{
    QString text;
    for (int k = 1; k <= kPasswordLength; ++k) text += Trade_kanji_table()[block(2 * k - 1) * 10 + block(2 * k)];
    return text;
}

bool Trade_check_kanji(const QString& text, int n)
{
    for (int h = 0; h < n; ++h)
        if (h >= text.size() || !Trade_kanji_table().contains(text[h])) return false;
    return true;
}

QString Trade_decode(const QString& text)
{
    QString digits;
    for (QChar c : text) digits += QStringLiteral("%1").arg(Trade_kanji_table().indexOf(c), 2, 10, QLatin1Char('0'));
    return digits;
}

bool Trade_check_digits(const QString& digits, Password which)
{
    const TradeBlock b = from_digits(digits);
    for (const Check& c : kLayout.checks)
        if (b(c.cell) != check_digit(b, c, which)) return false;
    return true;
}

TradeFields Trade_read_block(const QString& digits, Password which)
{
    const TradeBlock b = from_digits(digits);
    TradeFields f;
    f.giver_id = get(b, kLayout.giver);
    f.receiver_id = get(b, kLayout.receiver);
    f.serial = get(b, kLayout.serial);
    if (which == Password::answer) {
        f.item = get(b, kLayout.item);
        f.count = b(kLayout.count);
    }
    return f;
}

std::optional<TradeFields> Trade_read_password(const QString& typed, Password which)
{
    const QString text = unwrapped(typed);
    if (text.size() != kPasswordLength || !Trade_check_kanji(text, kPasswordLength)) return std::nullopt;
    const QString digits = Trade_decode(text);
    if (!Trade_check_digits(digits, which)) return std::nullopt;
    const TradeFields f = Trade_read_block(digits, which);
    // An item or count that no password 2 of this game carries is never looked up.
    if (which == Password::answer && (f.item < 1 || f.item > kItemCount || f.count < 1 || f.count > kMaxCount))
        return std::nullopt;
    return f;
}

PasswordReading Trade_read_request(const QString& typed, i32 own_id)
{
    const std::optional<TradeFields> f = Trade_read_password(typed, Password::request);
    PasswordReading r;
    // A receiver ID that no game makes is a mistyped password: its items would go to nobody.
    if (!f || !Player_id_checks(QString::number(f->receiver_id))) r.refusal = QStringLiteral("パスワードが間違っています");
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
