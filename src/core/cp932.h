#pragma once
// Code page 932 (Microsoft's Shift_JIS) both ways. An incomplete character is an
// error. A Qt converter keeps its error flag once set and must stay where it was
// made, so after an error a fresh one is made in place. The code page has no
// state and each character is one or two bytes, so a text converts character by
// character; what Qt makes of each character or byte pair is asked once per
// thread and kept, as a save holds thousands of short texts.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

class Cp932 {
public:
    Cp932() { make(); }
    Cp932(const Cp932&) = delete;
    Cp932& operator=(const Cp932&) = delete;

    // False when this Qt has no Shift_JIS.
    bool valid() const { return encoder_->isValid() && decoder_->isValid(); }

    // Appends the bytes of text to out when they read back as exactly text;
    // otherwise leaves out as it was and returns false.
    bool append(QByteArray& out, QStringView text);
    // The same into a buffer with room for two bytes a character: the end of
    // what was written, or null when the text does not read back as itself.
    char* write(char* to, QStringView text);

    // The text of bytes, or nothing when they are not code page 932.
    std::optional<QString> decode(QByteArrayView bytes);

private:
    // The bytes of one character (none when it does not read back as itself), and
    // the character of one byte or pair of bytes (none when they are not one), from Qt.
    QByteArray encode_one(QChar c);
    std::optional<QChar> decode_one(QByteArrayView bytes);
    void make();

    std::optional<QStringEncoder> encoder_;
    std::optional<QStringDecoder> decoder_;
};
