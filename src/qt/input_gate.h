#pragma once
// Runs the game's handlers one at a time, as a player's input does: never one
// inside another, and input that arrives while one runs (during its pauses) is
// discarded (KeysAhead, keys_ahead.h, keeps the few keys that may be typed ahead
// before they get here). A close request that comes meanwhile is held and answered
// once the handler is over.
#include <QObject>
#include <functional>

class InputGate : public QObject {
public:
    // `is_game_window` tells whether input to a widget belongs to the game's windows
    // (dialogs and menus of their own are never held back).
    explicit InputGate(std::function<bool(const QWidget*)> is_game_window);
    ~InputGate() override;

    // Runs the handler unless one runs already; `before` and `after` frame it
    // (taking the windows' places, bringing the widgets up to date).
    void run(const std::function<void()>& handler);
    // Runs `answer` now, or after the running handler when one runs.
    void when_free(std::function<void()> answer);
    bool busy() const { return busy_; }

    std::function<void()> before;
    std::function<void()> after;
    // Runs once the gate is free again after a handler (and a close request held for it).
    std::function<void()> idle;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QWidget*)> is_game_window_;
    std::function<void()> pending_;
    bool busy_ = false;
};
