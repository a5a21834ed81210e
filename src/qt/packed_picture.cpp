#include "qt/packed_picture.h"

#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <lz4.h>

namespace {
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kStrip = 64;  // pixels wide
using Buffer = std::vector<quint32>;

// A packed picture is made by this program from its own pixels: one that does
// not unpack whole is a fault of the program, not of any file.
[[noreturn]] void damaged()
{
    std::fputs("packed picture damaged\n", stderr);
    std::abort();
}

int bytes_of(const QRect& r) { return r.width() * r.height() * 4; }

void unpack(const QByteArray& packed, const QRect& r, Buffer& buffer)
{
    buffer.resize(static_cast<std::size_t>(r.width()) * r.height());
    const int bytes = bytes_of(r);
    if (LZ4_decompress_safe(packed.constData(), reinterpret_cast<char*>(buffer.data()),
                            static_cast<int>(packed.size()), bytes) != bytes)
        damaged();
}
}

PackedPicture::PackedPicture(const QImage& image) : size_(image.size()), dpr_(image.devicePixelRatio())
{
    if (image.isNull()) return;
    const QImage pixels = image.format() == kFormat ? image : image.convertToFormat(kFormat);
    if (size_.width() <= kStrip) {
        plain_ = pixels;
        return;
    }
    Buffer buffer;
    std::vector<char> out;
    const auto empty_row = [&](int x, int width, int y) {
        const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y)) + x;
        return std::all_of(row, row + width, [](quint32 p) { return p == 0; });
    };
    for (int x = 0; x < size_.width(); x += kStrip) {
        // Only the rows from the strip's first drawn pixel to its last are kept.
        const int width = std::min(kStrip, size_.width() - x);
        int top = 0, bottom = size_.height();
        while (top < bottom && empty_row(x, width, top)) ++top;
        while (bottom > top && empty_row(x, width, bottom - 1)) --bottom;
        if (top == bottom) continue;  // nothing there
        const QRect r(x, top, width, bottom - top);
        buffer.resize(static_cast<std::size_t>(r.width()) * r.height());
        for (int y = 0; y < r.height(); ++y)
            std::memcpy(buffer.data() + y * r.width(), pixels.constScanLine(r.y() + y) + x * 4, r.width() * 4);
        out.resize(LZ4_compressBound(bytes_of(r)));
        const int n = LZ4_compress_default(reinterpret_cast<const char*>(buffer.data()), out.data(), bytes_of(r),
                                           static_cast<int>(out.size()));
        if (n <= 0) damaged();
        strips_.push_back({r, QByteArray(out.data(), n)});
    }
    strips_.shrink_to_fit();
}

std::size_t PackedPicture::kept_bytes() const
{
    if (!plain_.isNull()) return static_cast<std::size_t>(plain_.sizeInBytes());
    std::size_t bytes = strips_.capacity() * sizeof(Strip);
    for (const Strip& s : strips_) bytes += static_cast<std::size_t>(s.packed.size());
    return bytes;
}

QImage PackedPicture::image() const
{
    if (isNull() || !plain_.isNull()) return plain_;
    QImage out(size_, kFormat);
    out.setDevicePixelRatio(dpr_);
    out.fill(Qt::transparent);  // where no strip is kept
    Buffer buffer;
    for (const Strip& s : strips_) {
        unpack(s.packed, s.rect, buffer);
        for (int y = 0; y < s.rect.height(); ++y)
            std::memcpy(out.scanLine(s.rect.y() + y) + s.rect.x() * 4, buffer.data() + y * s.rect.width(),
                        s.rect.width() * 4);
    }
    return out;
}

void PackedPicture::draw(QPainter& painter, QPointF at, const QRectF& shown) const
{
    if (!plain_.isNull()) {
        painter.drawImage(at, plain_);
        return;
    }
    Buffer buffer;
    for (const Strip& s : strips_) {
        const QPointF place = at + QPointF(s.rect.topLeft()) / dpr_;
        if (!shown.intersects(QRectF(place, QSizeF(s.rect.size()) / dpr_))) continue;
        unpack(s.packed, s.rect, buffer);
        QImage strip(reinterpret_cast<uchar*>(buffer.data()), s.rect.width(), s.rect.height(), s.rect.width() * 4,
                     kFormat);
        strip.setDevicePixelRatio(dpr_);
        painter.drawImage(place, strip);
    }
}
