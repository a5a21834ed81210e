#pragma once
// Where a window that stands beside another (the map beside the field) goes on the
// screen, worked out over rectangles alone: on the owner's right where the screen
// has room, else on its left; drawn smaller where neither side has room at the zoom;
// and only where even its smallest size has none, the owner moved along the screen
// as little as gives it room. Never over the owner, frames included, where the two fit the screen at all.
#include <QRect>
#include <functional>

// The smallest a window beside another is drawn at, and the steps it is made smaller in, in percent.
inline constexpr int kBesideSmallestPercent = 50;
inline constexpr int kBesideStepPercent = 25;
// Pixels between a window and the one it stands beside.
inline constexpr int kBesideGap = 8;

struct BesidePlace {
    QRect owner;  // the owner's frame: where it was, unless it had to move
    QRect frame;  // the window's frame
    int percent;  // the zoom the window is drawn at
};

// Which side is tried first, and whether the owner may be moved to make room (a window that
// follows whichever screen is shown leaves it where it is).
struct BesideSides {
    bool left_first = false;
    bool may_move_owner = true;
};

// `room`: the screen's area for windows; `owner`: the owner's frame; `top`: the window's frame
// top level with the owner; `framed`: the window's frame size at a zoom; `zoom`: the zoom now,
// the largest the window is drawn at; `gap`: pixels between the two.
BesidePlace Place_beside(const QRect& room, const QRect& owner, int top, int zoom,
                         const std::function<QSize(int percent)>& framed, int gap, BesideSides sides = {});
