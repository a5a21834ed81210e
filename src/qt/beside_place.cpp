#include "qt/beside_place.h"

#include <algorithm>

namespace {
// A frame of `size` with its left edge at `x`, its top at `top` as far as the screen lets it.
QRect placed(const QRect& room, int x, int top, QSize size)
{
    return QRect(QPoint(x, std::max(room.top(), std::min(top, room.bottom() + 1 - size.height()))), size);
}
}

BesidePlace Place_beside(const QRect& room, const QRect& owner, int top, int zoom,
                         const std::function<QSize(int)>& framed, int gap, BesideSides sides)
{
    // As large as one side has room for, the first side (the right, unless asked otherwise) first.
    for (int percent = zoom; percent >= kBesideSmallestPercent; percent -= kBesideStepPercent) {
        const QSize size = framed(percent);
        if (size.height() > room.height()) continue;
        const int right = owner.right() + 1 + gap, left = owner.left() - gap - size.width();
        const bool right_fits = right + size.width() <= room.right() + 1, left_fits = left >= room.left();
        for (const bool on_right : {!sides.left_first, sides.left_first})
            if (on_right ? right_fits : left_fits)
                return {owner, placed(room, on_right ? right : left, top, size), percent};
    }
    // At its smallest, beside an owner moved the shorter way: the player's place kept as far as it can be.
    const QSize size = framed(kBesideSmallestPercent);
    if (sides.may_move_owner && owner.width() + gap + size.width() <= room.width()) {
        const int leftward = owner.right() + 1 + gap + size.width() - (room.right() + 1);
        const int rightward = room.left() - (owner.left() - gap - size.width());
        if (leftward <= rightward) {
            const QRect moved = owner.translated(-leftward, 0);
            return {moved, placed(room, moved.right() + 1 + gap, top, size), kBesideSmallestPercent};
        }
        const QRect moved = owner.translated(rightward, 0);
        return {moved, placed(room, moved.left() - gap - size.width(), top, size), kBesideSmallestPercent};
    }
    // No room for both (a zoom set for scripts, larger than the screen): against the edge of the roomier side.
    const bool right = room.right() - owner.right() >= owner.left() - room.left();
    return {owner, placed(room, right ? room.right() + 1 - size.width() : room.left(), top, size),
            kBesideSmallestPercent};
}
