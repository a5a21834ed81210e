// Writing a record of data.dat.
#include "core/save_encode.h"

#include "core/cp932.h"
#include "core/save_file.h"
#include "core/save_record.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Writes the code page 932 bytes of text at `to` (room for two bytes a
// character) when it can be stored and read back exactly: the end of what was
// written, or null.
char* Write_storable(Cp932& cp932, char* to, QStringView text)
{
    if (text.isEmpty()) return to;
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return Is_control(c) || c == u'"'; })) return nullptr;
    return cp932.write(to, text);
}

class Writer {
public:
    explicit Writer(qsizetype reserve) { out_.reserve(reserve); }
    QByteArray take() { return QByteArray(out_.data(), qsizetype(out_.size())); }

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
        if (value) out_.append("#TRUE#", 6);
        else out_.append("#FALSE#", 7);
    }
    void text(const QString& value, const char*)
    {
        separate();
        out_ += '"';
        append_text(value);
        out_ += '"';
    }

    void optional_text(const QString& value, const char* what)
    {
        if (!value.isEmpty()) text(value, what);
    }

private:
    void separate()
    {
        if (!first_) out_ += ',';
        first_ = false;
    }

    // Appends the code page 932 bytes of text, writing a character that would
    // not read back as itself as ？.
    void append_text(QStringView text)
    {
        const std::size_t start = out_.size();
        out_.resize(start + 2 * std::size_t(text.size()));
        // Printable ASCII other than " is the same in code page 932.
        if (std::all_of(text.begin(), text.end(),
                        [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E && c != u'"'; })) {
            char* to = out_.data() + start;
            for (QChar c : text) *to++ = static_cast<char>(c.unicode());
            out_.resize(to - out_.data());
            return;
        }
        if (char* end = Write_storable(cp932_, out_.data() + start, text)) {
            out_.resize(end - out_.data());
            return;
        }
        char* to = out_.data() + start;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype n =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            char* end = Write_storable(cp932_, to, text.sliced(i, n));
            to = end ? end : std::copy_n("\x81\x48", 2, to);  // ？
            i += n;
        }
        out_.resize(to - out_.data());
    }

    std::string out_;
    bool first_ = true;
    Cp932 cp932_;
};

}  // namespace

QByteArray Save_encode(const GameState& s)
{
    qsizetype text_units = s.Player_name.size() + s.Gift_password.size();
    for (const QString& t : s.Clerk_memory.a) text_units += t.size();
    Writer w(kSaveLines * 4 + 16 + 2 * text_units);
    Save_layout(s, w);
    return w.take();
}

bool Text_storable(const QString& text)
{
    Cp932 cp932;
    std::string bytes(2 * std::size_t(text.size()), '\0');
    return Write_storable(cp932, bytes.data(), text) != nullptr;
}
