#pragma once
// Keeps real Qt windows equal to the game's window models. Every window of the
// game's window table is built here, when it is first shown, and built again when
// the zoom changes; its parts place the windows (window_placement.h), route the
// keys (key_routing.h) and keep the keys typed ahead (keys_ahead.h).
#include "qt/bound_windows.h"
#include "qt/control_kinds.h"
#include "qt/input_gate.h"
#include "qt/key_routing.h"
#include "qt/keys_ahead.h"
#include "qt/pictures.h"
#include "qt/window_placement.h"
#include "windows/controls.h"

#include <QWidget>
#include <functional>

class QAction;
struct Game;

class Binder {
public:
    Binder(Game& g, Pictures& pictures);
    ~Binder();
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // Brings every window and widget up to date with its model.
    void sync();
    // The real window and widget of a model, for dialogs and tests.
    QWidget* window(const FormModel& form);
    QWidget* widget(const Control& control) const { return windows_.widget(control); }
    QAction* action(const Control& menu_item) const { return windows_.action(menu_item); }
    // The window the player sees now (parent of dialogs), or null.
    QWidget* shown_window() const { return windows_.shown_window(); }
    // Runs a handler the way a player's input does: never inside another one.
    // Input that arrives while it runs is discarded, but for the keys a window
    // lets the player type ahead (see KeysAhead).
    void dispatch(const std::function<void()>& handler) { gate_.run(handler); }
    // Sets the zoom a run starts at (see Start_zoom), for a screen of `device_ratio`.
    void start_zoom(qreal device_ratio);
    // The zoom's keys: one step larger (+1) or smaller (-1), or back to 100 % (0);
    // a step at which a window would not fit on the screen is not taken, and a step
    // not taken is told in a notice over the window shown. Kept for the next run.
    void zoom_by(int direction);
    // Builds every window's inside again at `percent`, each as its model stands,
    // the focus where it was.
    void apply_zoom(int percent);
    // Whether the windows fit the screen at `percent` (see WindowPlacement::fits).
    bool zoom_fits(int percent) const { return placement_.fits(percent); }
    bool zoom_fits_side_by_side(int percent) const { return placement_.fits_side_by_side(percent); }
    // A close request from the window system: answered by the game now, or
    // after the running handler when one runs.
    void close_request(FormModel& form);

private:
    void build(BoundWindow& w);
    // Makes a window's inside afresh at `percent`, from its model.
    void rebuild(BoundWindow& w, int percent);
    void make_controls(BoundWindow& w, const KindContext& kinds);
    void sync_controls(const BoundWindow& w);
    // Shows the windows of their own that are to be shown, at their places.
    void show_windows();
    // Shows the windows that stand beside another, beside it, leaving the focus where it is.
    void show_beside();
    // Gives each window shown the focus its model asks for, once for each request.
    void apply_focus();

    Pictures& pictures_;
    BoundWindows windows_;
    InputGate gate_;
    KeysAhead keys_ahead_;
    WindowPlacement placement_;
    KeyRouter router_;
    KindContext kinds_;
    // The pictures of a window drawn at a zoom of its own (the map, made smaller beside the field).
    Pictures side_pictures_;
    KindContext side_kinds_;
};
