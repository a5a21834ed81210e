#pragma once
// Each kind of control as a Qt widget: how it is made from its layout row and
// how it is brought up to date with its model, side by side for every kind.
#include "qt/pictures.h"
#include "windows/controls.h"

#include <functional>

class QAction;
class QWidget;

struct BoundControl {
    Control* model;
    QWidget* widget;            // null for a menu item
    QAction* action = nullptr;  // a menu item's action
};

// What the widgets need from the binder: running a handler as a player's input
// does, and the pictures for picture boxes.
struct KindContext {
    std::function<void(const std::function<void()>&)> run;
    Pictures& pictures;
};

// Makes the widget of control `c` of `form` inside `parent`; `client` is the
// window's client area (a child of a frame sits inside the frame's border).
BoundControl Make_control(const KindContext& k, FormModel& form, Control& c, QWidget* parent, QWidget* client);
// Brings the widget up to date with its model; a picture is composed only when its window is shown.
void Sync_control(const BoundControl& b, bool shown);
