#include "core/cp932.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {
constexpr const char* kName = "Shift_JIS";
constexpr auto kFlags = QStringConverter::Flag::Stateless;

// What each character or byte sequence met so far converts to, by a 16-bit key,
// in pages of 256 made when first needed.
template <class T>
struct Pages {
    explicit Pages(T not_asked) : blank(not_asked) {}
    T blank;
    std::array<std::unique_ptr<std::array<T, 256>>, 256> page;
    T& operator[](quint16 key)
    {
        auto& p = page[key >> 8];
        if (!p) {
            p = std::make_unique<std::array<T, 256>>();
            p->fill(blank);
        }
        return (*p)[key & 0xFF];
    }
};
struct Bytes {
    quint8 size = 0xFF;  // 0xFF: not asked yet; 0: cannot be stored
    char b[2] = {};
};
constexpr char16_t kUnknown = 0xFFFF, kInvalid = 0xFFFE;  // neither is ever read from the code page
struct Kept {
    Pages<Bytes> bytes{Bytes{}};      // by character
    Pages<char16_t> chars{kUnknown};  // by byte, or lead byte and the byte after it
};
thread_local Kept t_kept;

bool lead_byte(uchar b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
}  // namespace

bool Cp932::append(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + 2 * text.size());
    char* end = write(out.data() + start, text);
    out.resize(end ? end - out.constData() : start);
    return end != nullptr;
}

char* Cp932::write(char* to, QStringView text)
{
    if (!valid()) return nullptr;
    for (QChar c : text) {
        // A character outside the first plane comes as two halves: the code page has none of them.
        if (c.isSurrogate()) return nullptr;
        Bytes& b = t_kept.bytes[c.unicode()];
        if (b.size == 0xFF) {
            const QByteArray encoded = encode_one(c);
            b.size = quint8(encoded.size());
            std::copy(encoded.begin(), encoded.end(), b.b);
        }
        if (b.size == 0) return nullptr;
        to = std::copy(b.b, b.b + b.size, to);
    }
    return to;
}

std::optional<QString> Cp932::decode(QByteArrayView bytes)
{
    if (!valid()) return std::nullopt;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* to = text.data();
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = lead_byte(uchar(bytes[i])) ? 2 : 1;
        if (i + n > bytes.size()) return std::nullopt;  // a lead byte at the end
        char16_t& c = t_kept.chars[n == 2 ? quint16(uchar(bytes[i]) << 8 | uchar(bytes[i + 1])) : uchar(bytes[i])];
        if (c == kUnknown) c = decode_one(bytes.sliced(i, n)).value_or(QChar(kInvalid)).unicode();
        if (c == kInvalid) return std::nullopt;
        *to++ = QChar(c);
        i += n;
    }
    text.resize(to - text.constData());
    return text;
}

QByteArray Cp932::encode_one(QChar c)
{
    QByteArray bytes = encoder_->encode(QStringView(&c, 1));
    if (encoder_->hasError()) {
        make();
        return {};
    }
    if (bytes.size() > 2) return {};  // not one character of the code page
    // Some characters map to bytes that read back as another one, without an error.
    if (decode_one(bytes) != c) return {};
    return bytes;
}

std::optional<QChar> Cp932::decode_one(QByteArrayView bytes)
{
    const QString t = decoder_->decode(bytes);
    if (decoder_->hasError()) {
        make();
        return std::nullopt;
    }
    if (t.size() != 1 || t[0] == QChar(kUnknown) || t[0] == QChar(kInvalid)) return std::nullopt;
    return t[0];
}

void Cp932::make()
{
    encoder_.emplace(kName, kFlags);
    decoder_.emplace(kName, kFlags);
}
