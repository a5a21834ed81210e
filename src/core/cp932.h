#pragma once
// Code page 932 (Microsoft's Shift_JIS) both ways. An incomplete character is an
// error. A Qt converter keeps its error flag once set and must stay where it was
// made, so after an error a fresh one is made in place.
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

    // The text of bytes, or nothing when they are not code page 932.
    std::optional<QString> decode(QByteArrayView bytes);

private:
    void make();
    bool reads_back(QByteArrayView bytes, QStringView text);

    std::optional<QStringEncoder> encoder_;
    std::optional<QStringDecoder> decoder_;
};
