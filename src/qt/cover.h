#pragma once
// The device pixels of one paint's area that are already hidden under opaque
// tiles drawn over them, one bit each, so that a paint going from the front
// drawing to the back one can leave out what would not show.
#include <QRect>
#include <QtGlobal>
#include <vector>

class Cover {
public:
    // Nothing of `area` (device pixels) hidden yet.
    explicit Cover(const QRect& area = {});
    // Starts afresh on a new area, keeping the memory it has: a paint of a large
    // canvas would otherwise map, fault in and give back its bits every time.
    void reset(const QRect& area);

    const QRect& area() const { return area_; }
    // Whether every pixel of `r` inside the area is hidden.
    bool hides(const QRect& r) const;
    // Marks the pixels of `r` inside the area as hidden.
    void add(const QRect& r);

private:
    QRect area_;
    int words_per_row_;
    std::vector<quint64> bits_;
};
