/*
 * Keeps one bit for each pixel of an area, in rows of 64-bit words padded to whole words. Both add
 * and hides clip the rectangle to the area, work out the first and last word of its columns and
 * their edge masks once, then walk its rows, setting or testing every bit between.
 */
#include "qt/cover.h"

#include <algorithm>

namespace {
// The bits of word `w` that lie in columns [a, b) of a row.
quint64 mask(int w, int a, int b)
{
    // For word 1 and columns [70, 200): lo = 6, hi = 64, so bits 6 to 63. A shift by 64 is
    // undefined, hence the full word for hi = 64.
    const int lo = std::max(a - w * 64, 0), hi = std::min(b - w * 64, 64);
    const quint64 upto = hi == 64 ? ~quint64(0) : (quint64(1) << hi) - 1;
    return upto & (~quint64(0) << lo);
}
}

Cover::Cover(const QRect& area) { reset(area); }

void Cover::reset(const QRect& area)
{
    area_ = area;
    // A width of 100 takes two words; a negative width or height leaves no bits.
    words_per_row_ = (std::max(area.width(), 0) + 63) / 64;
    bits_.assign(static_cast<std::size_t>(words_per_row_) * std::max(area.height(), 0), 0);
}

bool Cover::hides(const QRect& r) const
{
    const QRect c = r & area_;
    // A rectangle wholly outside the area counts as hidden.
    if (c.isEmpty()) return true;
    const int a = c.left() - area_.left(), b = a + c.width();
    // The words of a row that the columns touch, and their masks: the same for every row.
    const int first = a / 64, last = (b - 1) / 64;
    const quint64 first_mask = mask(first, a, b), last_mask = mask(last, a, b);
    const quint64* row = bits_.data() + static_cast<std::size_t>(c.top() - area_.top()) * words_per_row_;
    for (int y = c.top(); y <= c.bottom(); ++y, row += words_per_row_) {
        if ((row[first] & first_mask) != first_mask || (row[last] & last_mask) != last_mask) return false;
        for (int w = first + 1; w < last; ++w)
            if (row[w] != ~quint64(0)) return false;
    }
    return true;
}

void Cover::add(const QRect& r)
{
    const QRect c = r & area_;
    if (c.isEmpty()) return;
    const int a = c.left() - area_.left(), b = a + c.width();
    const int first = a / 64, last = (b - 1) / 64;
    const quint64 first_mask = mask(first, a, b), last_mask = mask(last, a, b);
    quint64* row = bits_.data() + static_cast<std::size_t>(c.top() - area_.top()) * words_per_row_;
    for (int y = c.top(); y <= c.bottom(); ++y, row += words_per_row_) {
        row[first] |= first_mask;
        row[last] |= last_mask;
        for (int w = first + 1; w < last; ++w) row[w] = ~quint64(0);
    }
}
