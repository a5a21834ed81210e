#include "qt/bound_windows.h"

#include "events/window_table.h"

#include <cstring>

BoundWindows::BoundWindows(Game& g)
{
    // None is built here: each window's widgets are made when it is first shown (or asked
    // for), so start-up pays only for the title screen.
    windows_.reserve(Game_windows().size());
    for (const WindowEntry& entry : Game_windows()) {
        BoundWindow& w = windows_.emplace_back();
        w.model = &entry.model(g);
        w.beside_screen = std::strcmp(w.model->window->beside, kBesideScreen) == 0;
    }
    // A window that stands beside another finds it once, by name.
    for (BoundWindow& w : windows_)
        for (const BoundWindow& o : windows_)
            if (w.model->window->beside[0] != '\0' && std::strcmp(o.model->window->name, w.model->window->beside) == 0)
                w.owner = &o;
}

const BoundWindow* BoundWindows::owner_of(const BoundWindow& w) const
{
    if (!w.beside_screen) return w.owner;
    // The screens come first in the window table: the first window of its own that is shown.
    for (const BoundWindow& o : windows_)
        if (!stands_beside(o) && o.model->visible) return &o;
    return nullptr;
}

bool BoundWindows::shown(const BoundWindow& w) const
{
    if (!stands_beside(w)) return w.model->visible;
    const BoundWindow* o = owner_of(w);
    return w.model->visible && o && o->model->visible;
}

QWidget* BoundWindows::shown_window() const
{
    for (const BoundWindow& w : windows_)
        if (shown(w) && !stands_beside(w)) return w.widget.get();
    return nullptr;
}

BoundWindow* BoundWindows::of_model(const FormModel& form)
{
    for (BoundWindow& w : windows_)
        if (w.model == &form) return &w;
    return nullptr;
}

const BoundWindow* BoundWindows::window_of(const QWidget* widget) const
{
    if (!widget) return nullptr;
    for (const BoundWindow& w : windows_)
        if (w.widget && widget->window() == w.widget.get()) return &w;
    return nullptr;
}

const BoundControl* BoundWindows::bound(const QObject* widget) const
{
    for (const BoundWindow& w : windows_)
        for (const BoundControl& b : w.controls)
            if (b.widget && b.widget == widget) return &b;
    return nullptr;
}

QWidget* BoundWindows::widget(const Control& control) const
{
    for (const BoundWindow& w : windows_)
        for (const BoundControl& b : w.controls)
            if (b.model == &control) return b.widget;
    return nullptr;
}

QAction* BoundWindows::action(const Control& menu_item) const
{
    for (const BoundWindow& w : windows_)
        for (const BoundControl& b : w.controls)
            if (b.model == &menu_item) return b.action;
    return nullptr;
}
