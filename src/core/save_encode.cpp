// Writing a record of data.dat.
#include "core/cp932.h"
#include "core/save_file.h"
#include "core/save_record.h"

#include <algorithm>
#include <charconv>

namespace {

// Appends the code page 932 bytes of text when it can be stored and read back
// exactly; otherwise leaves out as it was and returns false.
bool Append_storable(Cp932& cp932, QByteArray& out, QStringView text)
{
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return Is_control(c) || c == u'"'; })) return false;
    return text.isEmpty() || cp932.append(out, text);
}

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
        // Printable ASCII other than " is the same in code page 932.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E && c != u'"'; })) {
            const qsizetype start = out_.size();
            out_.resize(start + text.size());
            char* to = out_.data() + start;
            for (QChar c : text) *to++ = static_cast<char>(c.unicode());
            return;
        }
        if (Append_storable(cp932_, out_, text)) return;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            if (!Append_storable(cp932_, out_, text.sliced(i, n))) out_.append("\x81\x48", 2);  // ？
            i += n;
        }
    }

    QByteArray out_;
    bool first_ = true;
    Cp932 cp932_;
};

}  // namespace

QByteArray Save_encode(const GameState& s)
{
    qsizetype text_units = s.Player_name.size();
    for (const QString& t : s.Clerk_memory.a) text_units += t.size();
    Writer w(kSaveLines * 4 + 16 + 2 * text_units);
    Save_layout(s, w);
    return w.take();
}

bool Text_storable(const QString& text)
{
    Cp932 cp932;
    QByteArray bytes;
    return Append_storable(cp932, bytes, text);
}
