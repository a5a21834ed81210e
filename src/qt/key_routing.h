#pragma once
// The front end's look at every event before the widgets get it: keys pressed on the
// game's windows go to the game's key handlers (the zoom's keys first, then the keys
// typed ahead, the keys every window shares, Escape for the window's キャンセル, the
// window's own and its focused control's); a window beside another moves with it;
// a dialog that comes up drops the keys typed ahead.
#include "qt/bound_windows.h"

#include <QObject>
#include <functional>

class InputGate;
class KeysAhead;
class QKeyEvent;
class WindowPlacement;
struct Game;

class KeyRouter : public QObject {
public:
    // `zoom_by` takes a step of the zoom (+1, -1, or 0 back to 100 %).
    KeyRouter(Game& g, const BoundWindows& windows, InputGate& gate, KeysAhead& ahead, WindowPlacement& placement,
              std::function<void(int direction)> zoom_by);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key pressed on one of the game's windows; true when it is used up here.
    bool route_key(QWidget* watched, QKeyEvent* key);
    // Ctrl with plus, minus or 0: a zoom step, taken from the event loop.
    bool zoom_key(const QKeyEvent* key);
    // While a handler runs, or keys typed ahead still wait, the next ones queue behind them.
    bool keep_ahead(const BoundWindow& win, const QKeyEvent* key, int code);
    // The key where it first lands (the window's focused control): the game's handlers for it.
    bool handle_landed(const BoundWindow& win, QWidget* watched, int code);
    // Keys that act alike on every window (F1, the help).
    bool global_key(int code);
    // Escape presses the window's キャンセル where one is shown.
    bool cancel_key(const BoundWindow& win, int code);
    // A window that sees keys before its controls, then the focused control's own handler.
    bool own_keys(const BoundWindow& win, QWidget* watched, int code);
    // Enter on a focused button presses it, as Space does.
    static bool press_button(QWidget* watched, int code);

    Game& g_;
    const BoundWindows& windows_;
    InputGate& gate_;
    KeysAhead& ahead_;
    WindowPlacement& placement_;
    std::function<void(int direction)> zoom_by_;
};
