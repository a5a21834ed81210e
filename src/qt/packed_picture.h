#pragma once
// A rendered picture kept packed: cut into strips 64 pixels wide, each packed
// with LZ4, so that it costs a tenth of its pixels' size or less. Drawing
// unpacks only the strips that show and have anything in them, each into a
// buffer that stays in the processor's cache (the view's edges cut off most of
// its nearest side pictures); a strip keeps only the rows from its first drawn
// pixel to its last, and wholly transparent strips are not kept. A picture
// of one strip or less (the map's marks) is drawn often and gains little, so
// it is kept as it is.
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <vector>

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
    // Draws the picture at a logical point; strips wholly outside `shown` (logical) are skipped.
    void draw(QPainter& painter, QPointF at, const QRectF& shown) const;

private:
    struct Strip {
        QRect rect;         // in pixels of the picture
        QByteArray packed;  // the strip's rows, one after another
    };
    QSize size_;
    qreal dpr_ = 1.0;
    QImage plain_;             // a small picture as it is
    std::vector<Strip> strips_;  // or a larger one's strips with something in them
};
