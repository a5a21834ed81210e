#pragma once
// Keeps real Qt windows equal to the game's window models, and turns clicks
// and key presses into the game's event handlers. Every window of the game's
// window table is built here.
#include "windows/controls.h"
#include "qt/pictures.h"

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound {
        Control* model;
        QWidget* widget;           // null for a menu item
        QAction* action = nullptr;  // a menu item's action
    };
    struct Window {
        FormModel* model;
        std::unique_ptr<QWidget> widget;
        std::vector<Bound> controls;
        int focus_applied = 0;
    };

    void build(Window& w);
    Bound make_widget(FormModel& form, Control& c, QWidget* parent, QWidget* client);
    void sync_control(const Bound& b, bool shown);
    void take_positions();
    const Window* window_of(const QWidget* widget) const;
    const Bound* bound(const QObject* widget) const;

    Game& g_;
    Pictures& pictures_;
    std::vector<Window> windows_;
    bool busy_ = false;
    FormModel* close_pending_ = nullptr;  // a close request that came during a handler
    bool pressed_new_row_ = false;  // a mouse press has just chosen another row of a list
};
