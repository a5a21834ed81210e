#include "core/cp932.h"

#include <array>
#include <memory>

namespace {
constexpr const char* kName = "Shift_JIS";
constexpr auto kFlags = QStringConverter::Flag::Stateless;
}  // namespace

bool Cp932::append(QByteArray& out, QStringView text)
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

std::optional<QString> Cp932::decode(QByteArrayView bytes)
{
    if (!valid()) return std::nullopt;
    QString t = decoder_->decode(bytes);
    if (!decoder_->hasError()) return t;
    make();
    return std::nullopt;
}

void Cp932::make()
{
    encoder_.emplace(kName, kFlags);
    decoder_.emplace(kName, kFlags);
}

bool Cp932::reads_back(QByteArrayView bytes, QStringView text)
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
