#pragma once
// A rendered picture kept packed: cut into tiles of 64 by 64 pixels, each
// packed with LZ4, so that it costs a tenth of its pixels' size or less. A tile
// keeps only the box from its first drawn pixel to its last, and wholly
// transparent tiles are not kept. A paint unpacks only the tiles that show:
// inside the painted area and not wholly hidden under the opaque parts of
// tiles drawn over them. A picture of one tile or less (the map's marks) is drawn often and
// gains little, so it is kept as it is.
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <optional>
#include <vector>

class Cover;
class QPainter;

class PackedPicture {
public:
    PackedPicture() = default;
    // Packs an image, converting it to premultiplied ARGB32 first if need be.
    explicit PackedPicture(const QImage& image);

    bool isNull() const { return size_.isEmpty(); }
    qreal devicePixelRatio() const { return dpr_; }
    // The bytes kept for the pixels.
    std::size_t kept_bytes() const;

    // A fresh image of the pixels.
    QImage image() const;
    // The logical pixels its kept tiles cover when drawn at a whole logical
    // point (with a pixel to spare on each side): what a new drawing of it
    // changes; its wholly transparent tiles change nothing.
    QRegion covered(QPoint at) const { return covered_.translated(at); }
    // Where the picture's top left lands on a device of `device_dpr`, in device
    // pixels, when it is drawn pixel for pixel: on a whole pixel, so that its
    // tiles meet as they lie in the picture and their places are exact. None
    // when the device scales the picture.
    std::optional<QPoint> device_origin(QPointF at, qreal device_dpr) const;
    // Whether the picture drawn at a logical point covers every pixel of `device_area` (opaque or not).
    bool covers(QPointF at, qreal device_dpr, const QRect& device_area) const;
    // A paint's pass from the front drawing to the back one, for this picture at
    // a logical point on a device of `device_dpr`: sets `shown` to which of its
    // tiles lie in the cover's area and are not hidden, then hides what their
    // opaque parts cover (drawn pixel for pixel only).
    void find_shown(QPointF at, qreal device_dpr, Cover& cover, std::vector<bool>& shown) const;
    // Draws the picture at a logical point on a device of `device_dpr` pixels per logical
    // pixel: the tiles that find_shown() found showing. The painter must not be scaled: it
    // draws in its device's own coordinates.
    void draw(QPainter& painter, QPointF at, qreal device_dpr, const std::vector<bool>& shown) const;

private:
    struct Tile {
        QRect rect;      // in pixels of the picture
        int offset = 0;  // of its packed bytes in packed_
        int bytes = 0;
        QRect core;  // its largest wholly opaque part
    };
    QSize size_;
    qreal dpr_ = 1.0;
    QImage plain_;             // a small picture as it is
    std::vector<Tile> tiles_;  // or a larger one's tiles with something in them
    QByteArray packed_;
    QRegion covered_;  // at the origin
};
