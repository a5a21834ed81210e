#include "core/save_file.h"

#include "core/game.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>

namespace {

// Code page 932 (Microsoft's Shift_JIS) both ways. An incomplete character is an
// error. A Qt converter keeps its error flag once set and must stay where it was
// made, so after an error a fresh one is made in place.
class Cp932 {
public:
    Cp932() { make(); }
    Cp932(const Cp932&) = delete;
    Cp932& operator=(const Cp932&) = delete;

    bool valid() const { return encoder_->isValid() && decoder_->isValid(); }

    // Appends the bytes of text to out when they read back as exactly text;
    // otherwise leaves out as it was and returns false.
    bool append(QByteArray& out, QStringView text)
    {
        if (!valid()) return false;
        const qsizetype start = out.size();
        out.resize(start + encoder_->requiredSpace(text.size()));
        char* end = encoder_->appendToBuffer(out.data() + start, text);
        out.resize(end - out.constData());
        bool ok = !encoder_->hasError();
        if (!ok) make();
        // Some characters map to bytes that read back as another one, without an error.
        if (ok) ok = reads_back(QByteArrayView(out).sliced(start), text);
        if (!ok) out.resize(start);
        return ok;
    }

    // The text of bytes, or nothing when they are not code page 932.
    std::optional<QString> decode(QByteArrayView bytes)
    {
        if (!valid()) return std::nullopt;
        QString t = decoder_->decode(bytes);
        if (!decoder_->hasError()) return t;
        make();
        return std::nullopt;
    }

private:
    static constexpr const char* kName = "Shift_JIS";
    static constexpr auto kFlags = QStringConverter::Flag::Stateless;

    void make()
    {
        encoder_.emplace(kName, kFlags);
        decoder_.emplace(kName, kFlags);
    }

    bool reads_back(QByteArrayView bytes, QStringView text)
    {
        std::array<QChar, 256> local;
        std::unique_ptr<QChar[]> heap;
        const qsizetype need = decoder_->requiredSpace(bytes.size());
        QChar* buf = local.data();
        if (need > qsizetype(local.size())) {
            heap.reset(new QChar[need]);
            buf = heap.get();
        }
        QChar* end = decoder_->appendToBuffer(buf, bytes);
        if (decoder_->hasError()) {
            make();
            return false;
        }
        return QStringView(buf, end - buf) == text;
    }

    std::optional<QStringEncoder> encoder_;
    std::optional<QStringDecoder> decoder_;
};

bool Is_control(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

// First lines of the blocks that are checked against each other after reading.
constexpr int kLineItemSlots = 6814;   // Item_slot(1, 1)
constexpr int kLineStatus = 6890;      // Player_status(1)

struct StatusBounds {
    long long lo, hi;
    const char* what;
};
// Player_status(1..17). Hit points are also checked against their maximum, the
// awaited giver against the ID form, once the whole record is read.
constexpr std::array<StatusBounds, 17> kStatusBounds = {{
    {1000000, 9999999, "プレイヤーID"},
    {1, 99, "レベル"},
    {0, 999, "HP"},
    {1, 999, "最大HP"},
    {0, 999, "素の攻撃力"},
    {0, 999, "攻撃力"},
    {0, 999, "防御力"},
    {1, 15, "装備している武器の番号"},
    {0, 99999, "お金"},
    {0, 99999, "経験値"},
    {0, 1, "毒の印"},
    {0, 1, "ハイパーシューズの印"},
    {0, 38, "使っている持ち物の枠の数"},
    {1, 4, "向いている方角"},
    {0, 999, "交換の通し番号"},
    {0, 9999999, "受け取りを待っている相手のID"},
    {0, 0, "戦闘中の印"},
}};

// The saved record, value by value in file order. V is the writer or the reader;
// State is const for writing.
template <class State, class V>
void Save_layout(State& s, V& v)
{
    auto number_line = [&v](auto& field, long long lo, long long hi, const char* what) {
        v.begin_line();
        v.number(field, lo, hi, what);
        v.end_line();
    };

    v.begin_line();
    v.number(s.Boss_area, 0, 4, "ボスのいる方角");
    v.number(s.Message_speed, 1, 5, "メッセージの速さ");
    v.flag(s.Data_exists, "続きから遊べるかの印");
    v.text(s.Player_name, "主人公の名前");
    v.number(s.Clerk_memory_count, 0, 997, "店員が覚えた言葉の数");
    v.end_line();
    for (int d = 1; d <= 4; ++d) {
        v.begin_line();
        v.flag(s.Boss_defeated(d), "ボスを倒したかの印");
        v.end_line();
    }
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) number_line(s.Map_tile(r, c), 0, 6, "地形の番号");
    for (int d = 1; d <= 4; ++d) number_line(s.Area_count(d), -10, 10, "エリアの番号");
    for (int d = 1; d <= 4; ++d) number_line(s.Area_count2(d), -514, 514, "エリアの歩数");
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) number_line(s.Map_item(r, c), 0, kItemCount, "落ちているアイテムの番号");
    for (int i = 1; i <= kClerkRows; ++i)
        for (int k = 1; k <= 2; ++k) {
            v.begin_line();
            v.text(s.Clerk_memory(i, k), "店員が覚えた言葉");
            v.end_line();
        }
    // Rows after the used slots may hold any leftovers; the used ones are checked later.
    for (int i = 1; i <= kItemCount; ++i) {
        number_line(s.Item_slot(i, 1), 0, 255, "持ち物のアイテム番号");
        number_line(s.Item_slot(i, 2), 0, 255, "持ち物の個数");
    }
    for (int i = 1; i <= 17; ++i) {
        const StatusBounds& b = kStatusBounds[i - 1];
        number_line(s.Player_status(i), b.lo, b.hi, b.what);
    }
}

QString Range_text(long long lo, long long hi)
{
    if (lo == hi) return QStringLiteral("使えるのは %1 だけです").arg(lo);
    return QStringLiteral("使えるのは %1～%2 です").arg(lo).arg(hi);
}

// ---------------------------------------------------------------- writing

class Writer {
public:
    explicit Writer(qsizetype reserve) { out_.reserve(reserve); }
    QByteArray take() { return std::move(out_); }

    void begin_line() { first_ = true; }
    void end_line() { out_.append("\r\n", 2); }

    template <class T>
    void number(const T& value, long long, long long, const char*)
    {
        separate();
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
        out_.append(buf, r.ptr - buf);
    }
    void flag(bool value, const char*)
    {
        separate();
        if (value)
            out_.append("#TRUE#", 6);
        else
            out_.append("#FALSE#", 7);
    }
    void text(const QString& value, const char*)
    {
        separate();
        out_.append('"');
        append_text(value);
        out_.append('"');
    }

private:
    void separate()
    {
        if (!first_) out_.append(',');
        first_ = false;
    }

    // Appends the code page 932 bytes of text, writing a character that would
    // not read back as itself as ？.
    void append_text(QStringView text)
    {
        if (text.isEmpty()) return;
        bool ok = true, plain = true;
        for (QChar c : text) {
            if (Is_control(c) || c == u'"') ok = false;
            if (c.unicode() > 0x7E) plain = false;
        }
        if (ok && plain) {  // printable ASCII is the same in code page 932
            const qsizetype start = out_.size();
            out_.resize(start + text.size());
            char* to = out_.data() + start;
            for (QChar c : text) *to++ = static_cast<char>(c.unicode());
            return;
        }
        if (ok && cp932_.append(out_, text)) return;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            const QStringView one = text.sliced(i, n);
            const bool storable = !(n == 1 && (Is_control(one[0]) || one[0] == u'"')) && cp932_.append(out_, one);
            if (!storable) out_.append("\x81\x48", 2);  // ？
            i += n;
        }
    }

    QByteArray out_;
    bool first_ = true;
    Cp932 cp932_;
};

// ---------------------------------------------------------------- reading

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : p_(bytes.constData()), end_(p_ + bytes.size()) {}

    bool at_end() const { return p_ == end_; }
    bool failed() const { return error_.has_value(); }
    std::optional<QString> take_error() { return std::move(error_); }

    void begin_line()
    {
        if (failed()) return;
        ++line_;
        first_ = true;
        if (p_ == end_) return fail(QStringLiteral("data.dat の %1 行目がありません。ファイルが途中で切れています。").arg(line_));
        const char* lf = static_cast<const char*>(std::memchr(p_, '\n', end_ - p_));
        if (!lf)
            return fail(QStringLiteral("data.dat の %1 行目が途中で切れています（行の終わりがありません）。").arg(line_));
        cur_ = p_;
        line_end_ = lf;
        if (line_end_ > cur_ && line_end_[-1] == '\r') --line_end_;
        p_ = lf + 1;
    }

    void end_line()
    {
        if (failed() || cur_ == line_end_) return;
        fail(QStringLiteral("data.dat の %1 行目の終わりに、余分なもの%2があります。")
                 .arg(line_)
                 .arg(shown(QByteArrayView(cur_, line_end_ - cur_))));
    }

    template <class T>
    void number(T& field, long long lo, long long hi, const char* what)
    {
        if (!next_value(what)) return;
        const QByteArrayView tok = token();
        const char* i = tok.begin();
        const bool negative = i != tok.end() && *i == '-';
        if (negative) ++i;
        bool ok = i != tok.end();
        long long v = 0;
        for (; ok && i != tok.end(); ++i) {
            if (*i < '0' || *i > '9') ok = false;
            else if (v < 1'000'000'000'000LL) v = v * 10 + (*i - '0');  // larger ones are out of range anyway
        }
        if (!ok) return bad_form(tok, what, QStringLiteral("数ではありません"));
        if (negative) v = -v;
        if (v < lo || v > hi)
            return fail(QStringLiteral("data.dat の %1 行目の値%2は%3として使えません（%4）。")
                            .arg(line_)
                            .arg(shown(tok), QString::fromUtf8(what), Range_text(lo, hi)));
        field = static_cast<T>(v);
    }

    void flag(bool& field, const char* what)
    {
        if (!next_value(what)) return;
        const QByteArrayView tok = token();
        if (tok == "#TRUE#")
            field = true;
        else if (tok == "#FALSE#")
            field = false;
        else
            bad_form(tok, what, QStringLiteral("#TRUE# か #FALSE# のはずです"));
    }

    void text(QString& field, const char* what)
    {
        if (!next_value(what)) return;
        if (cur_ == line_end_ || *cur_ != '"')
            return bad_form(token(), what, QStringLiteral("文字列は \" で囲みます"));
        // 0x22 is never the second byte of a code page 932 character.
        const char* open = cur_ + 1;
        const char* close = static_cast<const char*>(std::memchr(open, '"', line_end_ - open));
        if (!close)
            return fail(QStringLiteral("data.dat の %1 行目の%2に、閉じる \" がありません。").arg(line_).arg(QString::fromUtf8(what)));
        cur_ = close + 1;
        if (cur_ != line_end_ && *cur_ != ',')
            return fail(QStringLiteral("data.dat の %1 行目の%2の閉じる \" の後ろに、余分なもの%3があります。")
                            .arg(line_)
                            .arg(QString::fromUtf8(what), shown(token())));
        const QByteArrayView bytes(open, close - open);
        bool plain = true;
        for (char c : bytes)
            if (c < 0x20 || c > 0x7E) plain = false;
        if (plain) {  // printable ASCII is the same in code page 932
            field = QString::fromLatin1(bytes);
            return;
        }
        if (!cp932_.valid())
            return fail(QStringLiteral("data.dat の %1 行目の%2を読めません。この環境ではシフトJIS（コードページ932）を扱えません。")
                            .arg(line_)
                            .arg(QString::fromUtf8(what)));
        std::optional<QString> t = cp932_.decode(bytes);
        if (!t) return not_code_page(bytes);
        for (QChar c : *t)
            if (Is_control(c))
                return fail(QStringLiteral("data.dat の %1 行目の%2に、使えない制御文字（U+%3）が入っています。")
                                .arg(line_)
                                .arg(QString::fromUtf8(what))
                                .arg(c.unicode(), 4, 16, QLatin1Char('0')));
        field = std::move(*t);
    }

private:
    void fail(QString message) { error_ = std::move(message); }

    // Moves past the comma before every value but the first of a line.
    bool next_value(const char* what)
    {
        if (failed()) return false;
        if (!first_) {
            if (cur_ == line_end_) {
                fail(QStringLiteral("data.dat の %1 行目の値が足りません（%2がありません）。").arg(line_).arg(QString::fromUtf8(what)));
                return false;
            }
            ++cur_;  // the comma that ended the previous value
        }
        first_ = false;
        return true;
    }

    // The bytes up to the next comma or the line end.
    QByteArrayView token()
    {
        const char* start = cur_;
        const char* comma = static_cast<const char*>(std::memchr(cur_, ',', line_end_ - cur_));
        cur_ = comma ? comma : line_end_;
        return QByteArrayView(start, cur_ - start);
    }

    void bad_form(QByteArrayView tok, const char* what, const QString& why)
    {
        if (tok.isEmpty())
            return fail(QStringLiteral("data.dat の %1 行目に%2の値がありません。").arg(line_).arg(QString::fromUtf8(what)));
        if (!decodes(tok)) return not_code_page(tok);
        fail(QStringLiteral("data.dat の %1 行目の値%2は%3として読めません（%4）。")
                 .arg(line_)
                 .arg(shown(tok), QString::fromUtf8(what), why));
    }

    void not_code_page(QByteArrayView bytes)
    {
        fail(QStringLiteral("data.dat の %1 行目に、シフトJIS（コードページ932）の文字として読めないバイトがあります"
                            "（その値のバイト列: %2）。")
                 .arg(line_)
                 .arg(hex(bytes)));
    }

    bool decodes(QByteArrayView bytes) { return cp932_.decode(bytes).has_value(); }

    // A value as the message shows it: 「text」, or its bytes when it does not read as text.
    QString shown(QByteArrayView bytes)
    {
        constexpr qsizetype kLongest = 24;
        std::optional<QString> decoded = cp932_.decode(bytes);
        if (!decoded || std::any_of(decoded->cbegin(), decoded->cend(), Is_control))
            return QStringLiteral("（バイト列 %1）").arg(hex(bytes));
        QString t = std::move(*decoded);
        if (t.size() > kLongest) t = t.left(kLongest) + QStringLiteral("…");
        return QStringLiteral("「%1」").arg(t);
    }

    static QString hex(QByteArrayView bytes)
    {
        constexpr qsizetype kMost = 16;
        QString h = QString::fromLatin1(bytes.first(std::min(bytes.size(), kMost)).toByteArray().toHex(' ').toUpper());
        if (bytes.size() > kMost) h += QStringLiteral(" …");
        return h;
    }

    const char* p_;
    const char* end_;
    const char* cur_ = nullptr;
    const char* line_end_ = nullptr;
    int line_ = 0;
    bool first_ = true;
    std::optional<QString> error_;
    Cp932 cp932_;
};

// What one value can hold depends on others: the name on the flag, the used
// slots on their count, the hit points on their maximum. base is the line
// before the record.
std::optional<QString> Check_record(const GameState& t, int base)
{
    if (t.Player_name.isEmpty()) {
        if (t.Data_exists)
            return QStringLiteral("data.dat の %1 行目の主人公の名前が空です。続きから遊べるデータには名前が要ります。").arg(base + 1);
    } else if (t.Player_name.size() > 7) {
        return QStringLiteral("data.dat の %1 行目の主人公の名前「%2」は長すぎます（7 文字までです）。").arg(base + 1).arg(t.Player_name);
    } else if (!Text_storable(t.Player_name)) {
        return QStringLiteral("data.dat の %1 行目の主人公の名前「%2」には、使えない文字が入っています。").arg(base + 1).arg(t.Player_name);
    }

    const int used = t.Player_status(PS::slots_used);
    std::array<int, kItemCount + 1> line_of_item{};
    for (int i = 1; i <= used; ++i) {
        const int line = base + kLineItemSlots + 2 * (i - 1);
        const int item = t.Item_slot(i, 1);
        const int count = t.Item_slot(i, 2);
        if (item < 1 || item > kItemCount)
            return QStringLiteral("data.dat の %1 行目の値「%2」は持ち物のアイテム番号として使えません（使っている %3 番目の枠なので、使えるのは 1～%4 です）。")
                .arg(line)
                .arg(item)
                .arg(i)
                .arg(kItemCount);
        if (line_of_item[item])
            return QStringLiteral("data.dat の %1 行目のアイテム番号「%2」は %3 行目と同じです（同じアイテムは一つの枠にまとめます）。")
                .arg(line)
                .arg(item)
                .arg(line_of_item[item]);
        line_of_item[item] = line;
        if (count < 1 || count > 9)
            return QStringLiteral("data.dat の %1 行目の値「%2」は持ち物の個数として使えません（使っている %3 番目の枠なので、使えるのは 1～9 です）。")
                .arg(line + 1)
                .arg(count)
                .arg(i);
    }

    const int hp = t.Player_status(PS::hp), hp_max = t.Player_status(PS::hp_max);
    if (hp > hp_max)
        return QStringLiteral("data.dat の %1 行目の値「%2」はHPとして使えません（最大HPが %3 なので、使えるのは 0～%3 です）。")
            .arg(base + kLineStatus + PS::hp - 1)
            .arg(hp)
            .arg(hp_max);

    const int giver = t.Player_status(PS::awaited_giver);
    if (giver != 0 && giver < 1000000)
        return QStringLiteral("data.dat の %1 行目の値「%2」は受け取りを待っている相手のIDとして使えません（使えるのは 0 か 1000000～9999999 です）。")
            .arg(base + kLineStatus + PS::awaited_giver - 1)
            .arg(giver);
    return std::nullopt;
}

void Copy_saved(GameState& to, GameState& from)
{
    to.Boss_area = from.Boss_area;
    to.Boss_defeated = from.Boss_defeated;
    to.Message_speed = from.Message_speed;
    to.Data_exists = from.Data_exists;
    to.Map_tile = from.Map_tile;
    to.Area_count = from.Area_count;
    to.Area_count2 = from.Area_count2;
    to.Map_item = from.Map_item;
    to.Player_name = std::move(from.Player_name);
    to.Clerk_memory = std::move(from.Clerk_memory);
    to.Clerk_memory_count = from.Clerk_memory_count;
    to.Item_slot = from.Item_slot;
    to.Player_status = from.Player_status;
}

// A larger file cannot be a saved game of ours; it is refused before it is read.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

std::optional<QString> Write_data_file(const QByteArray& bytes)
{
    // Never write a file that could not be read back: the game could not start again.
    {
        auto check = std::make_unique<GameState>();
        if (auto e = Save_decode(bytes, *check))
            return QStringLiteral("ゲームデータを保存できませんでした。今のゲームの内容に、保存できない値があります。\n%1").arg(*e);
    }
    QSaveFile file(QStringLiteral("data.dat"));
    file.setDirectWriteFallback(false);
    const auto failure = [&file] {
        return QStringLiteral("ゲームデータを data.dat に保存できませんでした（%1）。data.dat は保存する前のまま残っています。")
            .arg(file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly)) return failure();
    if (file.write(bytes) != bytes.size()) return failure();
    if (!file.flush()) return failure();
    if (!file.commit()) return failure();
    return std::nullopt;
}

std::optional<QString> Read_data_file(GameState& s)
{
    QFile file(QStringLiteral("data.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("data.dat を開けませんでした（%1）。ゲームのフォルダに data.dat があるか確かめてください。").arg(file.errorString());
    if (file.size() > kLargestFile)
        return QStringLiteral("data.dat が大きすぎます（%1 バイト）。ゲームのデータではないようです。").arg(file.size());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("data.dat を読めませんでした（%1）。").arg(file.errorString());
    if (auto e = Save_decode(bytes, s)) return QStringLiteral("ゲームデータを読み込めませんでした。\n%1").arg(*e);
    return std::nullopt;
}

}  // namespace

QByteArray Save_encode(const GameState& s)
{
    qsizetype text_units = s.Player_name.size();
    for (const QString& t : s.Clerk_memory.a) text_units += t.size();
    Writer w(kSaveLines * 4 + 16 + 2 * text_units);
    Save_layout(s, w);
    return w.take();
}

std::optional<QString> Save_decode(const QByteArray& bytes, GameState& s)
{
    if (bytes.isEmpty()) return QStringLiteral("data.dat が空です。ゲームのデータが入っていません。");
    // Records follow one another until the end of the file; the last one counts.
    auto t = std::make_unique<GameState>();
    Reader r(bytes);
    for (int base = 0; !r.at_end(); base += kSaveLines) {
        Save_layout(*t, r);
        if (r.failed()) return r.take_error();
        if (auto e = Check_record(*t, base)) return e;
    }
    Copy_saved(s, *t);
    return std::nullopt;
}

bool Text_storable(const QString& text)
{
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return Is_control(c) || c == u'"'; })) return false;
    if (text.isEmpty()) return true;
    QByteArray bytes;
    return Cp932().append(bytes, text);
}

void Data_save(Game& g)
{
    if (auto e = Write_data_file(Save_encode(g.s))) {
        g.p.message_box(*e, QStringLiteral("エラー"), Buttons::Ok);
        g.p.end(1);
    }
}

void Data_load(Game& g)
{
    if (auto e = Read_data_file(g.s)) {
        g.p.message_box(*e, QStringLiteral("エラー"), Buttons::Ok);
        g.p.end(1);
    }
}
