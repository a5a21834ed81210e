#include "qt/packed_picture.h"

#include "qt/cover.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <lz4.h>
#include <lz4hc.h>

namespace {
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kTile = 64;  // pixels wide and high
using Buffer = std::vector<quint32>;
// One tile's pixels, unpacked: small enough for the stack and the processor's cache.
using TilePixels = std::array<quint32, kTile * kTile>;

// A packed picture is made by this program from its own pixels: one that does
// not unpack whole is a fault of the program, not of any file.
[[noreturn]] void damaged()
{
    std::fputs("packed picture damaged\n", stderr);
    std::abort();
}

int bytes_of(const QRect& r) { return r.width() * r.height() * 4; }

const quint32* pixel_at(const QImage& image, int x, int y)
{
    return reinterpret_cast<const quint32*>(image.constScanLine(y)) + x;
}

// The box of the drawn pixels of `r`; empty when none is.
QRect drawn_box(const QImage& image, const QRect& r)
{
    int left = r.right() + 1, right = r.left() - 1, top = r.bottom() + 1, bottom = r.top() - 1;
    const auto drawn = [](quint32 p) { return p != 0; };
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const quint32* row = pixel_at(image, r.left(), y);
        const quint32* first = std::find_if(row, row + r.width(), drawn);
        if (first == row + r.width()) continue;
        const auto last =
            std::find_if(std::make_reverse_iterator(row + r.width()), std::make_reverse_iterator(first), drawn);
        left = std::min(left, r.left() + int(first - row));
        right = std::max(right, r.left() + int(last.base() - row) - 1);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A large rectangle of `r` (at most a tile on each side) whose pixels are all
// fully opaque; empty when none is. It is the largest made of whole squares of
// 2 by 2 pixels (out of the box counting as opaque), so it may fall a pixel
// short of the largest one: row by row of squares, each column's run of opaque
// squares ending there is a bar, and the largest rectangle under the bars is
// found with a stack of rising bars.
QRect opaque_core(const QImage& image, const QRect& r)
{
    constexpr int kSquares = kTile / 2;
    const auto opaque_bits = [&](int y) {  // bit i: pixel i of the row opaque or out of the box
        if (y > r.bottom()) return ~quint64(0);
        const quint32* row = pixel_at(image, r.left(), y);
        quint64 bits = r.width() == 64 ? 0 : ~quint64(0) << r.width();
        for (int i = 0; i < r.width(); ++i) bits |= quint64(row[i] >= 0xFF000000u) << i;
        return bits;
    };
    std::array<int, kSquares + 1> height{};  // the last bar stays 0 and empties the stack
    std::array<int, kSquares + 1> rising;
    QRect best;
    int best_area = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        const quint64 both = opaque_bits(y) & opaque_bits(y + 1);
        const quint64 squares = both & (both >> 1);  // bit 2i: square i opaque
        for (int i = 0; i < kSquares; ++i) height[i] = (squares >> (2 * i)) & 1 ? height[i] + 1 : 0;
        int n = 0;
        for (int i = 0; i <= kSquares; ++i) {
            while (n > 0 && height[rising[n - 1]] >= height[i]) {
                const int h = height[rising[--n]];
                const int left = n > 0 ? rising[n - 1] + 1 : 0;
                if (h * (i - left) > best_area) {
                    best_area = h * (i - left);
                    best = QRect(r.left() + 2 * left, y + 2 - 2 * h, 2 * (i - left), 2 * h);
                }
            }
            rising[n++] = i;
        }
    }
    return best & r;
}

// A tile's place on a device that scales the picture, in device pixels.
QRectF scaled_rect(QPointF at, const QRect& tile, qreal dpr, qreal device_dpr)
{
    return QRectF(at * device_dpr + QPointF(tile.topLeft()) / dpr * device_dpr, QSizeF(tile.size()) / dpr * device_dpr);
}
}

PackedPicture::PackedPicture(const QImage& image) : size_(image.size()), dpr_(image.devicePixelRatio())
{
    if (image.isNull()) return;
    const QImage pixels = image.format() == kFormat ? image : image.convertToFormat(kFormat);
    // A pixel to spare on each side: at a fractional pixel ratio a picture lands on the nearest device pixel.
    const auto logical = [this](const QRect& r) {
        return QRectF(QPointF(r.topLeft()) / dpr_, QSizeF(r.size()) / dpr_).toAlignedRect().adjusted(-1, -1, 1, 1);
    };
    if (size_.width() <= kTile && size_.height() <= kTile) {
        plain_ = pixels;
        covered_ = logical(QRect(QPoint(), size_));
        return;
    }
    Buffer buffer;
    std::vector<char> out;
    // Packed hard (on the worker, once) for a smaller memory; unpacking is as quick.
    std::vector<char> state(static_cast<std::size_t>(LZ4_sizeofStateHC()));
    for (int ty = 0; ty < size_.height(); ty += kTile)
        for (int tx = 0; tx < size_.width(); tx += kTile) {
            Tile t;
            t.rect = drawn_box(pixels, QRect(tx, ty, kTile, kTile) & QRect(QPoint(), size_));
            if (t.rect.isEmpty()) continue;  // nothing there
            t.core = opaque_core(pixels, t.rect);
            buffer.resize(static_cast<std::size_t>(t.rect.width()) * t.rect.height());
            for (int y = 0; y < t.rect.height(); ++y)
                std::memcpy(buffer.data() + y * t.rect.width(), pixel_at(pixels, t.rect.x(), t.rect.y() + y),
                            t.rect.width() * 4);
            out.resize(LZ4_compressBound(bytes_of(t.rect)));
            t.bytes = LZ4_compress_HC_extStateHC(state.data(), reinterpret_cast<const char*>(buffer.data()), out.data(),
                                                 bytes_of(t.rect), static_cast<int>(out.size()), LZ4HC_CLEVEL_DEFAULT);
            if (t.bytes <= 0) damaged();
            t.offset = static_cast<int>(packed_.size());
            packed_.append(out.data(), t.bytes);
            tiles_.push_back(t);
            covered_ += logical(t.rect);
        }
    tiles_.shrink_to_fit();
    packed_.squeeze();
}

std::size_t PackedPicture::kept_bytes() const
{
    if (!plain_.isNull()) return static_cast<std::size_t>(plain_.sizeInBytes());
    return tiles_.capacity() * sizeof(Tile) + static_cast<std::size_t>(packed_.capacity());
}

namespace {
void unpack(const char* packed, int packed_bytes, const QRect& r, TilePixels& pixels)
{
    const int bytes = bytes_of(r);
    if (LZ4_decompress_safe(packed, reinterpret_cast<char*>(pixels.data()), packed_bytes, bytes) != bytes) damaged();
}
}

QImage PackedPicture::image() const
{
    if (isNull() || !plain_.isNull()) return plain_;
    QImage out(size_, kFormat);
    out.setDevicePixelRatio(dpr_);
    out.fill(Qt::transparent);  // where no tile is kept
    TilePixels buffer;
    for (const Tile& t : tiles_) {
        unpack(packed_.constData() + t.offset, t.bytes, t.rect, buffer);
        for (int y = 0; y < t.rect.height(); ++y)
            std::memcpy(out.scanLine(t.rect.y() + y) + t.rect.x() * 4, buffer.data() + y * t.rect.width(),
                        t.rect.width() * 4);
    }
    return out;
}

std::optional<QPoint> PackedPicture::device_origin(QPointF at, qreal device_dpr) const
{
    if (!qFuzzyCompare(device_dpr, dpr_)) return std::nullopt;
    return QPoint(qRound(at.x() * dpr_), qRound(at.y() * dpr_));
}

bool PackedPicture::covers(QPointF at, qreal device_dpr, const QRect& device_area) const
{
    const std::optional<QPoint> origin = device_origin(at, device_dpr);
    return origin && QRect(*origin, size_).contains(device_area);
}

void PackedPicture::find_shown(QPointF at, qreal device_dpr, Cover& cover, std::vector<bool>& shown) const
{
    shown.assign(tiles_.size(), false);
    const std::optional<QPoint> origin = device_origin(at, device_dpr);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const Tile& t = tiles_[i];
        if (!origin) {  // scaled: only what lies outside the area is left out
            shown[i] = scaled_rect(at, t.rect, dpr_, device_dpr).toAlignedRect().intersects(cover.area());
            continue;
        }
        const QRect pixels = t.rect.translated(*origin);
        shown[i] = pixels.intersects(cover.area()) && !cover.hides(pixels);
        // A picture's tiles do not overlap, so each can hide its pixels as soon as it is found.
        if (shown[i] && !t.core.isEmpty()) cover.add(t.core.translated(*origin));
    }
}

void PackedPicture::draw(QPainter& painter, QPointF at, qreal device_dpr, const std::vector<bool>& shown) const
{
    // The painter is not scaled: an image drawn pixel for pixel, its target the size of
    // its pixels on the device, takes the raster engine's plain blend (or copy), not its
    // scaling path, which costs several times as much.
    const qreal painter_dpr = painter.device()->devicePixelRatioF();
    const std::optional<QPoint> origin = device_origin(at, device_dpr);
    const auto put = [&](QPoint part_at, const QImage& image) {
        if (origin && image.devicePixelRatio() == painter_dpr) {  // the quickest call, for the map's many marks
            painter.drawImage(QPointF(*origin + part_at) / painter_dpr, image);
            return;
        }
        const QRectF device = origin ? QRectF(*origin + part_at, image.size())
                                     : scaled_rect(at, QRect(part_at, image.size()), dpr_, device_dpr);
        painter.drawImage(QRectF(device.topLeft() / painter_dpr, device.size() / painter_dpr), image, image.rect());
    };
    if (!plain_.isNull()) {
        put(QPoint(), plain_);
        return;
    }
    TilePixels buffer;
    for (std::size_t i = 0; i < tiles_.size() && i < shown.size(); ++i) {
        if (!shown[i]) continue;
        const Tile& t = tiles_[i];
        unpack(packed_.constData() + t.offset, t.bytes, t.rect, buffer);
        // An opaque tile is copied as it is rather than blended pixel by pixel.
        QImage tile(reinterpret_cast<const uchar*>(buffer.data()), t.rect.width(), t.rect.height(), t.rect.width() * 4,
                    t.core == t.rect ? QImage::Format_RGB32 : kFormat);
        tile.setDevicePixelRatio(painter_dpr);
        put(t.rect.topLeft(), tile);
    }
}
