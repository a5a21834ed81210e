// Reading records of data.dat, strictly: every line as the writer lays it out,
// every value within its bounds. A file the game cannot use is refused with a
// message naming the line; what the values must agree on is save_checks.cpp's.
#include "core/save_decode.h"

#include "core/cp932.h"
#include "core/save_checks.h"
#include "core/save_file.h"
#include "core/save_record.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

QString Range_text(long long lo, long long hi)
{
    if (lo == hi) return QStringLiteral("使えるのは %1 だけです").arg(lo);
    return QStringLiteral("使えるのは %1～%2 です").arg(lo).arg(hi);
}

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
        if (p_ == end_)
            return fail(QStringLiteral("data.dat の %1 行目がありません。ファイルが途中で切れています。").arg(line_));
        const char* lf = static_cast<const char*>(std::memchr(p_, '\n', end_ - p_));
        if (!lf)
            return fail(
                QStringLiteral("data.dat の %1 行目が途中で切れています（行の終わりがありません）。").arg(line_));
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
        const qsizetype digits = tok.end() - i;
        // Only as the writer writes numbers: no leading zero, no "-0".
        const bool canonical = digits > 0 && !(*i == '0' && (digits > 1 || negative));
        bool ok = digits > 0;
        long long v = 0;
        for (; ok && i != tok.end(); ++i) {
            if (*i < '0' || *i > '9') ok = false;
            else if (v < 1'000'000'000'000LL) v = v * 10 + (*i - '0');  // larger ones are out of range anyway
        }
        if (!ok) return bad_form(tok, what, QStringLiteral("数ではありません"));
        if (!canonical) return bad_form(tok, what, QStringLiteral("数の先頭に 0 や -0 は書きません"));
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
        if (tok == "#TRUE#") field = true;
        else if (tok == "#FALSE#") field = false;
        else bad_form(tok, what, QStringLiteral("#TRUE# か #FALSE# のはずです"));
    }

    void text(QString& field, const char* what)
    {
        if (!next_value(what)) return;
        if (cur_ == line_end_ || *cur_ != '"') return bad_form(token(), what, QStringLiteral("文字列は \" で囲みます"));
        // 0x22 is never the second byte of a code page 932 character.
        const char* open = cur_ + 1;
        const char* close = static_cast<const char*>(std::memchr(open, '"', line_end_ - open));
        if (!close)
            return fail(QStringLiteral("data.dat の %1 行目の%2に、閉じる \" がありません。")
                            .arg(line_)
                            .arg(QString::fromUtf8(what)));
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
        if (!cp932().valid())
            return fail(
                QStringLiteral(
                    "data.dat の %1 行目の%2を読めません。この環境ではシフトJIS（コードページ932）を扱えません。")
                    .arg(line_)
                    .arg(QString::fromUtf8(what)));
        std::optional<QString> t = cp932().decode(bytes);
        if (!t) return not_code_page(bytes);
        for (QChar c : *t)
            if (Is_control(c))
                return fail(QStringLiteral("data.dat の %1 行目の%2に、使えない制御文字（U+%3）が入っています。")
                                .arg(line_)
                                .arg(QString::fromUtf8(what))
                                .arg(c.unicode(), 4, 16, QLatin1Char('0')));
        field = std::move(*t);
    }

    // A text that may end its line: absent, the field is empty; present, it is never empty,
    // since the writer leaves an empty one out.
    void optional_text(QString& field, const char* what)
    {
        if (failed()) return;
        if (cur_ == line_end_) {
            field.clear();
            return;
        }
        text(field, what);
        if (!failed() && field.isEmpty())
            fail(QStringLiteral("data.dat の %1 行目の%2が空です（ないときは書きません）。")
                     .arg(line_)
                     .arg(QString::fromUtf8(what)));
    }

private:
    void fail(QString message) { error_ = std::move(message); }

    // Moves past the comma before every value but the first of a line.
    bool next_value(const char* what)
    {
        if (failed()) return false;
        if (!first_) {
            if (cur_ == line_end_) {
                fail(QStringLiteral("data.dat の %1 行目の値が足りません（%2がありません）。")
                         .arg(line_)
                         .arg(QString::fromUtf8(what)));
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
            return fail(
                QStringLiteral("data.dat の %1 行目に%2の値がありません。").arg(line_).arg(QString::fromUtf8(what)));
        if (!cp932().decode(tok)) return not_code_page(tok);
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

    // A value as the message shows it: 「text」, or its bytes when it does not read as text.
    QString shown(QByteArrayView bytes)
    {
        constexpr qsizetype kLongest = 24;
        std::optional<QString> decoded = cp932().decode(bytes);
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
    // The converter is made only when a text is not plain ASCII, so a file of
    // ASCII texts never loads the code page tables.
    Cp932& cp932()
    {
        if (!cp932_) cp932_ = std::make_unique<Cp932>();
        return *cp932_;
    }
    std::unique_ptr<Cp932> cp932_;
};

}  // namespace

std::optional<QString> Save_decode(const QByteArray& bytes, GameState& s)
{
    if (bytes.isEmpty()) return QStringLiteral("data.dat が空です。ゲームのデータが入っていません。");
    // Records follow one another until the end of the file; the last one counts.
    // The copy keeps the fields the file does not hold.
    auto t = std::make_unique<GameState>(s);
    Reader r(bytes);
    for (int base = 0; !r.at_end(); base += kSaveLines) {
        Save_layout(*t, r);
        if (r.failed()) return r.take_error();
        if (auto e = Save_check_record(*t, base)) return e;
    }
    s = std::move(*t);
    return std::nullopt;
}
