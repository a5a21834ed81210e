#include "qt/window_placement.h"

#include "qt/beside_place.h"
#include "qt/zoom.h"
#include "windows/controls.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace {
// The screen's area for windows: that of the window shown, or the primary screen's.
QRect available_area(const QWidget* shown)
{
    const QScreen* screen = shown ? shown->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
}

WindowPlacement::WindowPlacement(BoundWindows& windows, std::function<void(BoundWindow&, int percent)> redraw_at)
    : windows_(windows), redraw_at_(std::move(redraw_at))
{
}

void WindowPlacement::place(BoundWindow& w)
{
    keep_on_screen(w);
    if (w.widget->pos() != QPoint(w.model->left, w.model->top)) w.widget->move(w.model->left, w.model->top);
}

void WindowPlacement::place_beside(BoundWindow& w)
{
    const BoundWindow* o = windows_.owner_of(w);
    if (!o || !o->widget || !w.widget) return;
    const QRect room = available_area(o->widget.get());
    if (!room.isValid()) return;
    // A window that follows the screen shown stands clear of the windows beside that screen
    // too (the log beyond the map): they count as part of the owner.
    QRect owner = o->widget->frameGeometry();
    if (w.beside_screen)
        for (const BoundWindow& other : windows_)
            if (other.owner == o && windows_.shown(other) && other.widget && other.widget->isVisible())
                owner = owner.united(other.widget->frameGeometry());
    // Level with the owner's inner area. Until the window manager has framed the window
    // its frame is not known: it will be as the owner's, both being framed alike.
    const bool framed = w.widget->frameGeometry() != w.widget->geometry();
    const QWidget* frame_like = framed ? w.widget.get() : o->widget.get();
    const QMargins frame = Window_frame(frame_like);
    const int title = frame_like->geometry().top() - frame_like->frameGeometry().top();
    const BesidePlace place =
        Place_beside(room, owner, o->widget->geometry().top() - title, Zoom_percent(),
                     [&](int percent) { return Window_room(*w.model, percent, frame); }, kBesideGap,
                     {.left_first = w.model->window->left_first, .may_move_owner = !w.beside_screen});
    if (place.owner != owner) {
        // Its move places this window again, as any move of the owner does.
        const QPoint to = o->widget->pos() + place.owner.topLeft() - owner.topLeft();
        o->model->left = to.x();
        o->model->top = to.y();
        o->widget->move(to);
    }
    if (place.percent != w.percent) redraw_at_(w, place.percent);
    if (w.widget->pos() != place.frame.topLeft()) w.widget->move(place.frame.topLeft());
}

void WindowPlacement::owner_moved(const QWidget* window)
{
    const BoundWindow* source = windows_.window_of(window);
    if (!source) return;
    for (BoundWindow& w : windows_) {
        const BoundWindow* o = windows_.owner_of(w);
        if (!o || &w == source || !windows_.shown(w)) continue;
        // Beside the window that moved, or following the screen beside which that one stands.
        if (o == source || (w.beside_screen && source->owner == o)) place_beside(w);
    }
}

void WindowPlacement::keep_on_screen(BoundWindow& w)
{
    // The whole frame within the screen's available area, as far as it fits at all.
    // A window's place (its model's, as QWidget::pos) is its frame's.
    const QScreen* screen = w.widget->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QSize frame = w.widget->frameGeometry().size();
    w.model->left = std::max(room.left(), std::min(w.model->left, room.right() + 1 - frame.width()));
    w.model->top = std::max(room.top(), std::min(w.model->top, room.bottom() + 1 - frame.height()));
}

void WindowPlacement::take_positions()
{
    for (BoundWindow& w : windows_)
        if (w.widget && w.widget->isVisible()) {
            w.model->left = w.widget->x();
            w.model->top = w.widget->y();
        }
}

bool WindowPlacement::fits(int percent) const
{
    const QWidget* shown = windows_.shown_window();
    const QRect room = available_area(shown);
    if (!room.isValid()) return true;
    const QMargins frame = Window_frame(shown);
    return std::all_of(windows_.begin(), windows_.end(), [&](const BoundWindow& w) {
        const QSize need = Window_room(*w.model, percent, frame);
        if (need.width() > room.width() || need.height() > room.height()) return false;
        if (!w.owner) return true;
        const QSize owner = Window_room(*w.owner->model, percent, frame);
        return owner.width() + kBesideGap + Window_room(*w.model, kBesideSmallestPercent, frame).width() <=
               room.width();
    });
}

bool WindowPlacement::fits_side_by_side(int percent) const
{
    constexpr int kMargin = 16;
    const QWidget* shown = windows_.shown_window();
    const QRect room = available_area(shown).marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
    if (!room.isValid()) return true;
    const QMargins frame = Window_frame(shown);
    return fits(percent) && std::all_of(windows_.begin(), windows_.end(), [&](const BoundWindow& w) {
               const BoundWindow* o = windows_.owner_of(w);
               if (!BoundWindows::stands_beside(w) || !o) return true;
               const QSize a = Window_room(*o->model, percent, frame), b = Window_room(*w.model, percent, frame);
               return a.width() + kBesideGap + b.width() <= room.width() &&
                      std::max(a.height(), b.height()) <= room.height();
           });
}
