#pragma once
// Keeps real Qt windows equal to the game's window models, and turns clicks
// and key presses into the game's event handlers. Every window of the game's
// window table is built here, when it is first shown.
#include "qt/control_kinds.h"
#include "qt/input_gate.h"
#include "qt/pictures.h"
#include "windows/controls.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
struct Game;

class Binder : public QObject {
public:
    Binder(Game& g, Pictures& pictures);
    ~Binder() override;

    // Brings every window and widget up to date with its model.
    void sync();
    // The real window and widget of a model, for dialogs and tests.
    QWidget* window(const FormModel& form);
    QWidget* widget(const Control& control) const;
    QAction* action(const Control& menu_item) const;
    // The window the player sees now (parent of dialogs), or null.
    QWidget* shown_window() const;
    // Runs a handler the way a player's input does: never inside another one.
    // Input that arrives while it runs is discarded, never replayed afterwards.
    void dispatch(const std::function<void()>& handler);
    // A close request from the window system: answered by the game now, or
    // after the running handler when one runs.
    void close_request(FormModel& form);

protected:
    // Routes key presses to the window's and the focused control's key handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window {
        FormModel* model;
        std::unique_ptr<QWidget> widget;
        std::vector<BoundControl> controls;
        int focus_applied = 0;
        const Window* owner;  // the window it stands beside, or null; it is shown only while that one is
    };

    void build(Window& w);
    bool shown(const Window& w) const;
    void place_beside(Window& w);
    void take_positions();
    const Window* window_of(const QWidget* widget) const;
    const BoundControl* bound(const QObject* widget) const;

    Pictures& pictures_;
    std::vector<Window> windows_;
    InputGate gate_;
    KindContext kinds_;
};
