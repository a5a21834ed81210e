#pragma once
// Keeps real Qt windows equal to the game's window models, and turns clicks
// and key presses into the game's event handlers.
#include "platform/controls.h"
#include "platform/qt/pictures.h"
#include "screens/events.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct Game;

class Binder : public QObject {
public:
    Binder(Game& g, Pictures& pictures);
    ~Binder() override;

    // Brings every window and widget up to date with its model.
    void sync();
    // The real window and widget of a model, for dialogs and tests.
    QWidget* window(const FormModel& form) const;
    QWidget* widget(const Control& control) const;
    // The window the player sees now (parent of dialogs), or null.
    QWidget* shown_window() const;
    // Runs a handler the way a player's input does: never inside another one.
    void dispatch(const std::function<void()>& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound {
        Control* model;
        QWidget* widget;
        void (*on_key)(Game&, int) = nullptr;
    };
    struct Window {
        FormModel* model;
        std::unique_ptr<QWidget> widget;
        std::vector<Bound> controls;
        int focus_applied = 0;
    };

    void build(FormModel& form, const std::vector<ClickHook>& clicks, const std::vector<KeyHook>& keys = {});
    QWidget* make_widget(Control& c, QWidget* parent, const std::vector<ClickHook>& clicks);
    void sync_control(const Bound& b);
    void take_positions();
    bool owns(const QWidget* widget) const;
    const Bound* bound(const QObject* widget) const;

    Game& g_;
    Pictures& pictures_;
    std::vector<Window> windows_;
    bool busy_ = false;
    quint64 key_busy_until_ = 0;  // event time at which the last key's handler ended
    std::pair<int, quint64> last_release_{0, 0};  // key and time of the last key release
};
