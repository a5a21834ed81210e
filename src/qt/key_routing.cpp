#include "qt/key_routing.h"

#include "core/game_state.h"
#include "events/window_table.h"
#include "qt/input_gate.h"
#include "qt/keys_ahead.h"
#include "qt/window_placement.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <utility>

namespace {
// The key code the game's handlers expect: letters as their capital's code, Enter,
// Escape and the arrows as the desktop's virtual keys.
int key_code(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::enter;
    case Qt::Key_Escape:
        return Key::escape;
    case Qt::Key_Left:
        return Key::left;
    case Qt::Key_Up:
        return Key::up;
    case Qt::Key_Right:
        return Key::right;
    case Qt::Key_Down:
        return Key::down;
    case Qt::Key_F1:
        return Key::f1;
    case Qt::Key_F2:
        return Key::f2;
    default:
        return e->key() < KeysAhead::kKeyCodes ? e->key() : 0;
    }
}

// The zoom's keys, as browsers have them: Ctrl with plus (or = or ;, the keys that
// bear plus unshifted) makes every window larger (+1), with minus smaller (-1), with 0 as laid out (0).
std::optional<int> zoom_direction(const QKeyEvent* e)
{
    if (!(e->modifiers() & Qt::ControlModifier)) return std::nullopt;
    switch (e->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Semicolon:
        return 1;
    case Qt::Key_Minus:
        return -1;
    case Qt::Key_0:
        return 0;
    default:
        return std::nullopt;
    }
}
}

KeyRouter::KeyRouter(Game& g, const BoundWindows& windows, InputGate& gate, KeysAhead& ahead,
                     WindowPlacement& placement, std::function<void(int direction)> zoom_by)
    : g_(g), windows_(windows), gate_(gate), ahead_(ahead), placement_(placement), zoom_by_(std::move(zoom_by))
{
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (widget->isWindow()) placement_.owner_moved(widget);
        return false;
    case QEvent::Show:
        if (qobject_cast<QDialog*>(widget)) ahead_.dialog_shown();
        return false;
    case QEvent::KeyPress:
        return route_key(widget, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool KeyRouter::route_key(QWidget* watched, QKeyEvent* key)
{
    const BoundWindow* win = windows_.window_of(watched);
    if (!win) return false;  // dialogs and menus of their own
    if (zoom_key(key)) return true;
    const int code = key_code(key);
    if (keep_ahead(*win, key, code)) return true;
    // Other input while a handler runs is discarded by the gate.
    if (gate_.busy()) return false;
    if (handle_landed(*win, watched, code)) return true;
    return press_button(watched, code);
}

bool KeyRouter::zoom_key(const QKeyEvent* key)
{
    const std::optional<int> direction = zoom_direction(key);
    if (!direction) return false;
    // From the event loop: the widget that has this key is made again.
    QTimer::singleShot(0, this, [this, d = *direction] { zoom_by_(d); });
    return true;
}

bool KeyRouter::keep_ahead(const BoundWindow& win, const QKeyEvent* key, int code)
{
    return (gate_.busy() || ahead_.waiting()) && !key->isAutoRepeat() && ahead_.keep(*win.model, code);
}

bool KeyRouter::handle_landed(const BoundWindow& win, QWidget* watched, int code)
{
    // A key climbs from the focused control to its parents: act on it where it first lands.
    // The window's own focus child is asked, not the application's: a dialog shown by
    // the handler may leave no window active while the key climbs on.
    const QWidget* first = win.widget->focusWidget() ? win.widget->focusWidget() : win.widget.get();
    if (watched != first || !win.widget->isVisible()) return false;
    return global_key(code) || cancel_key(win, code) || own_keys(win, watched, code);
}

bool KeyRouter::global_key(int code)
{
    for (const GlobalKey& global : Game_global_keys())
        if (code == global.key_code) {
            gate_.run([this, handler = global.handler] { handler(g_); });
            return true;
        }
    return false;
}

bool KeyRouter::cancel_key(const BoundWindow& win, int code)
{
    if (code != Key::escape) return false;
    Control* cancel = Form_cancel_button(*win.model);
    if (!cancel) return false;
    gate_.run([cancel] { cancel->on_click(); });
    return true;
}

bool KeyRouter::own_keys(const BoundWindow& win, QWidget* watched, int code)
{
    if (win.model->on_key) gate_.run([model = win.model, code] { model->on_key(code); });
    // Looked up only now: the window's handler may have made its controls afresh.
    const BoundControl* b = windows_.bound(watched);
    if (!b || !b->model->on_key || !b->widget->isVisible()) return false;
    gate_.run([b, code] { b->model->on_key(code); });
    return code == Key::enter;
}

bool KeyRouter::press_button(QWidget* watched, int code)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || code != Key::enter || !button->isEnabled()) return false;
    button->click();
    return true;
}
