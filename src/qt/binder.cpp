#include "qt/binder.h"

#include "events/window_table.h"
#include "qt/beside_place.h"
#include "qt/form_widget.h"
#include "qt/game_style.h"
#include "qt/notice.h"
#include "qt/widgets.h"
#include "qt/zoom.h"
#include "windows/game.h"

#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <optional>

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
        return e->key() < Binder::kKeyCodes ? e->key() : 0;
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

// The screen's area for windows: that of the window shown, or the primary screen's.
QRect available_area(const QWidget* shown)
{
    const QScreen* screen = shown ? shown->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
}

Binder::Binder(Game& g, Pictures& pictures)
    : g_(g),
      pictures_(pictures),
      gate_([this](const QWidget* w) { return window_of(w) != nullptr; }),
      kinds_{[this](const std::function<void()>& handler) { dispatch(handler); }, pictures_},
      side_pictures_(pictures.device_ratio()),
      side_kinds_{kinds_.run, side_pictures_}
{
    gate_.before = [this] {
        dialog_shown_ = false;
        for (Window& w : windows_)
            if (w.key_ahead)
                for (int code = 0; code < kKeyCodes; ++code) w.ahead_at_start[code] = w.key_ahead(g_, code);
        take_positions();
    };
    gate_.after = [this] { sync(); };
    gate_.idle = [this] {
        // From the event loop, not from inside the gate: one key at a time, however many follow.
        if (ahead_.empty() || take_scheduled_) return;
        take_scheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            take_scheduled_ = false;
            take_key_ahead();
        });
    };
    // Each window's widgets are made when it is first shown (or asked for), so
    // start-up pays only for the title screen.
    windows_.reserve(Game_windows().size());
    for (const WindowEntry& entry : Game_windows())
        windows_.push_back({&entry.model(g), nullptr, {}, 0, nullptr,
                            std::strcmp(entry.model(g).window->beside, kBesideScreen) == 0, entry.key_ahead, {}});
    // A window that stands beside another finds it once, by name.
    for (Window& w : windows_)
        for (const Window& o : windows_)
            if (w.model->window->beside[0] != '\0' && std::strcmp(o.model->window->name, w.model->window->beside) == 0)
                w.owner = &o;
    Use_game_style();
    qApp->installEventFilter(this);
    sync();
}

Binder::~Binder() { qApp->removeEventFilter(this); }

void Binder::build(Window& w)
{
    if (w.widget) return;
    FormModel& form = *w.model;
    auto* top = new FormWidget(*form.window, Form_has_menu(form), [this, &form] { close_request(form); });
    w.widget.reset(top);
    w.percent = Zoom_percent();
    if (form.window->beside[0] != '\0') top->setAttribute(Qt::WA_ShowWithoutActivating);
    make_controls(w, kinds_);
}

void Binder::rebuild(Window& w, int percent)
{
    // A window at a zoom of its own takes its pictures at that zoom, rendered as it is painted
    // (the map's few marks): it changes size as the player moves a window, not as he plays.
    const bool own = percent != Zoom_percent();
    const ZoomScope zoom(percent);
    if (own) side_pictures_.rezoom();
    w.percent = percent;
    w.controls.clear();
    static_cast<FormWidget*>(w.widget.get())->make_inside(*w.model->window, Form_has_menu(*w.model));
    make_controls(w, own ? side_kinds_ : kinds_);
}

void Binder::make_controls(Window& w, const KindContext& kinds)
{
    FormModel& form = *w.model;
    auto* top = static_cast<FormWidget*>(w.widget.get());
    const std::vector<Control*>& controls = form.controls;
    // The controls follow their layout table, where parents come before their children.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout& row = *controls[i]->layout;
        QWidget* parent = top->client();
        if (row.parent[0] != '\0')
            for (std::size_t j = 0; j < i; ++j)
                if (std::strcmp(controls[j]->layout->name, row.parent) == 0) parent = w.controls[j].widget;
        if (row.kind == Kind::Menu) parent = top->menu_bar();
        w.controls.push_back(Make_control(kinds, form, *controls[i], parent, top->client()));
    }
    top->place_client();
    // The table runs from front to back: raise from the back so the front ones end on top.
    for (std::size_t i = w.controls.size(); i-- > 0;)
        if (w.controls[i].widget && w.controls[i].model->layout->kind != Kind::Menu) w.controls[i].widget->raise();
    // Tab order by the layout's tab indices.
    std::vector<BoundControl> tabbed;
    for (const BoundControl& b : w.controls)
        if (b.widget && b.model->layout->tab_index >= 0) tabbed.push_back(b);
    std::sort(tabbed.begin(), tabbed.end(), [](const BoundControl& a, const BoundControl& b) {
        return a.model->layout->tab_index < b.model->layout->tab_index;
    });
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1].widget, tabbed[i].widget);
}

bool Binder::shown(const Window& w) const
{
    if (!stands_beside(w)) return w.model->visible;
    const Window* o = owner_of(w);
    return w.model->visible && o && o->model->visible;
}

const Binder::Window* Binder::owner_of(const Window& w) const
{
    if (!w.beside_screen) return w.owner;
    // The screens come first in the window table: the first window of its own that is shown.
    for (const Window& o : windows_)
        if (!stands_beside(o) && o.model->visible) return &o;
    return nullptr;
}

void Binder::place_beside(Window& w)
{
    const Window* o = owner_of(w);
    if (!o || !o->widget || !w.widget) return;
    const QRect room = available_area(o->widget.get());
    if (!room.isValid()) return;
    // A window that follows the screen shown stands clear of the windows beside that screen
    // too (the log beyond the map): they count as part of the owner.
    QRect owner = o->widget->frameGeometry();
    if (w.beside_screen)
        for (const Window& other : windows_)
            if (other.owner == o && shown(other) && other.widget && other.widget->isVisible())
                owner = owner.united(other.widget->frameGeometry());
    // Level with the owner's inner area. Until the window manager has framed the window
    // its frame is not known: it will be as the owner's, both being framed alike.
    const bool framed = w.widget->frameGeometry() != w.widget->geometry();
    const QWidget* frame_like = framed ? w.widget.get() : o->widget.get();
    const QMargins frame = Window_frame(frame_like);
    const int title = frame_like->geometry().top() - frame_like->frameGeometry().top();
    const BesidePlace place = Place_beside(
        room, owner, o->widget->geometry().top() - title, Zoom_percent(),
        [&](int percent) { return Window_room(*w.model, percent, frame); }, kBesideGap,
        {.left_first = w.model->window->left_first, .may_move_owner = !w.beside_screen});
    if (place.owner != owner) {
        // Its move places this window again, as any move of the owner does.
        const QPoint to = o->widget->pos() + place.owner.topLeft() - owner.topLeft();
        o->model->left = to.x();
        o->model->top = to.y();
        o->widget->move(to);
    }
    if (place.percent != w.percent) {
        rebuild(w, place.percent);
        sync_controls(w);
    }
    if (w.widget->pos() != place.frame.topLeft()) w.widget->move(place.frame.topLeft());
}

void Binder::keep_on_screen(Window& w)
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

void Binder::sync()
{
    for (Window& w : windows_)
        if (shown(w)) build(w);
    for (const Window& w : windows_) sync_controls(w);
    for (Window& w : windows_) {
        if (!shown(w) || stands_beside(w)) continue;
        const auto place = [&w, this] {
            keep_on_screen(w);
            if (w.widget->pos() != QPoint(w.model->left, w.model->top)) w.widget->move(w.model->left, w.model->top);
        };
        place();
        if (!w.widget->isVisible()) {
            w.widget->show();
            place();  // again, now that its frame may be known
            w.widget->raise();
            w.widget->activateWindow();
        }
    }
    // A window beside another follows it and leaves the focus where it is.
    for (Window& w : windows_) {
        if (!shown(w) || !stands_beside(w)) continue;
        place_beside(w);
        if (!w.widget->isVisible()) {
            w.widget->show();
            place_beside(w);  // again, now that its frame may be known
        }
    }
    for (Window& w : windows_)
        if (!shown(w) && w.widget && w.widget->isVisible()) w.widget->hide();
    for (Window& w : windows_) {
        if (!shown(w) || w.focus_applied == w.model->focus_requests || !w.model->focus) continue;
        w.focus_applied = w.model->focus_requests;
        if (QWidget* target = widget(*w.model->focus)) target->setFocus();
    }
}

void Binder::sync_controls(const Window& w)
{
    if (!w.widget) return;
    const ZoomScope zoom(w.percent);  // its own, where it is drawn smaller
    for (const BoundControl& b : w.controls) Sync_control(b, shown(w));
}

void Binder::take_positions()
{
    for (Window& w : windows_)
        if (w.widget && w.widget->isVisible()) {
            w.model->left = w.widget->x();
            w.model->top = w.widget->y();
        }
}

QWidget* Binder::window(const FormModel& form)
{
    for (Window& w : windows_)
        if (w.model == &form) {
            if (!w.widget) {
                build(w);
                sync_controls(w);
            }
            return w.widget.get();
        }
    return nullptr;
}

QWidget* Binder::widget(const Control& control) const
{
    for (const Window& w : windows_)
        for (const BoundControl& b : w.controls)
            if (b.model == &control) return b.widget;
    return nullptr;
}

QAction* Binder::action(const Control& menu_item) const
{
    for (const Window& w : windows_)
        for (const BoundControl& b : w.controls)
            if (b.model == &menu_item) return b.action;
    return nullptr;
}

QWidget* Binder::shown_window() const
{
    for (const Window& w : windows_)
        if (shown(w) && !stands_beside(w)) return w.widget.get();
    return nullptr;
}

bool Binder::zoom_fits(int percent) const
{
    const QWidget* shown = shown_window();
    const QRect room = available_area(shown);
    if (!room.isValid()) return true;
    const QMargins frame = Window_frame(shown);
    return std::all_of(windows_.begin(), windows_.end(), [&](const Window& w) {
        const QSize need = Window_room(*w.model, percent, frame);
        if (need.width() > room.width() || need.height() > room.height()) return false;
        if (!w.owner) return true;
        const QSize owner = Window_room(*w.owner->model, percent, frame);
        return owner.width() + kBesideGap + Window_room(*w.model, kBesideSmallestPercent, frame).width() <= room.width();
    });
}

bool Binder::zoom_fits_side_by_side(int percent) const
{
    constexpr int kMargin = 16;
    const QWidget* shown = shown_window();
    const QRect room = available_area(shown).marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
    if (!room.isValid()) return true;
    const QMargins frame = Window_frame(shown);
    return zoom_fits(percent) && std::all_of(windows_.begin(), windows_.end(), [&](const Window& w) {
               const Window* o = owner_of(w);
               if (!stands_beside(w) || !o) return true;
               const QSize a = Window_room(*o->model, percent, frame), b = Window_room(*w.model, percent, frame);
               return a.width() + kBesideGap + b.width() <= room.width() &&
                      std::max(a.height(), b.height()) <= room.height();
           });
}

void Binder::start_zoom(qreal device_ratio)
{
    apply_zoom(Start_zoom(device_ratio, [this](int p) { return zoom_fits(p); },
                          [this](int p) { return zoom_fits_side_by_side(p); }));
}

void Binder::zoom_by(int direction)
{
    if (gate_.busy()) return;  // the windows are not rebuilt under a handler or its dialog
    const int percent = Zoom_step(direction, [this](int p) { return zoom_fits(p); });
    if (percent == Zoom_percent()) {
        // Told over the window the key was pressed on, or the one it stands beside: the map may be too small for it.
        const Window* on = window_of(QApplication::activeWindow());
        if (on && on->owner) on = on->owner;
        const QString why = Zoom_refusal(direction);
        if (!why.isEmpty()) Show_notice(on ? on->widget.get() : shown_window(), why);
        return;
    }
    apply_zoom(percent);
    Keep_zoom(percent);
}

void Binder::apply_zoom(int percent)
{
    const bool same = percent == Zoom_percent();
    Set_zoom(percent);
    QApplication::setFont(game_font(12));  // dialogs speak in the game's font too
    if (same) return;
    take_positions();
    // The control each window has its focus on, given back once it is built again.
    std::vector<const Control*> focused(windows_.size(), nullptr);
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i].widget)
            if (const BoundControl* b = bound(windows_[i].widget->focusWidget())) focused[i] = b->model;
    ahead_.clear();
    pictures_.rezoom();
    // Every window's inside is made again from its model, which holds all its state; one
    // beside another is made smaller again where need be as it is placed.
    for (Window& w : windows_)
        if (w.widget) rebuild(w, percent);
    sync();
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (focused[i])
            if (QWidget* target = widget(*focused[i])) target->setFocus();
}

void Binder::dispatch(const std::function<void()>& handler) { gate_.run(handler); }

void Binder::close_request(FormModel& form)
{
    if (form.on_close) gate_.when_free(form.on_close);
}

bool Binder::eventFilter(QObject* watched, QEvent* event)
{
    // A window beside another moves with it; one that follows the screen also with the
    // windows beside that screen, as they move or change size.
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        const Window* source = window_of(static_cast<QWidget*>(watched));
        for (Window& w : windows_) {
            const Window* o = owner_of(w);
            if (!o || !shown(w) || !source || source == &w) continue;
            if (o == source || (w.beside_screen && source->owner == o)) place_beside(w);
        }
        return false;
    }
    // A dialog that comes up drops the keys typed ahead, and any typed after it in the
    // same handler: they were meant for the field.
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) {
        dialog_shown_ = true;
        ahead_.clear();
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const Window* win = window_of(static_cast<QWidget*>(watched));
    if (!win) return false;  // dialogs and menus of their own

    auto* key = static_cast<QKeyEvent*>(event);
    if (const std::optional<int> direction = zoom_direction(key)) {
        // From the event loop: the widget that has this key is made again.
        QTimer::singleShot(0, this, [this, d = *direction] { zoom_by(d); });
        return true;
    }
    const int code = key_code(key);
    // While a handler runs, or keys typed ahead still wait, the next ones queue behind them.
    if ((gate_.busy() || !ahead_.empty()) && !key->isAutoRepeat() && keep_ahead(*win, code)) return true;
    // Other input while a handler runs is discarded by the gate.
    if (gate_.busy()) return false;
    // A key climbs from the focused control to its parents: act on it where it first lands.
    // The window's own focus child is asked, not the application's: a dialog shown by
    // the handler may leave no window active while the key climbs on.
    QWidget* first = win->widget->focusWidget() ? win->widget->focusWidget() : win->widget.get();
    if (watched == first && win->widget->isVisible()) {
        // Keys that act alike on every window (F1, the help).
        for (const GlobalKey& global : Game_global_keys())
            if (code == global.key_code) {
                dispatch([this, handler = global.handler] { handler(g_); });
                return true;
            }
        // Escape presses the window's キャンセル where one is shown.
        if (code == Key::escape)
            if (Control* cancel = Form_cancel_button(*win->model)) {
                dispatch([cancel] { cancel->on_click(); });
                return true;
            }
        // A window that sees keys before its controls.
        if (win->model->on_key) dispatch([win, code] { win->model->on_key(code); });
        const BoundControl* b = bound(watched);
        if (b && b->model->on_key && b->widget->isVisible()) {
            dispatch([b, code] { b->model->on_key(code); });
            if (code == Key::enter) return true;
        }
    }
    // Enter on a focused button presses it, as Space does.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && code == Key::enter && button->isEnabled()) {
        button->click();
        return true;
    }
    return false;
}

bool Binder::keep_ahead(const Window& w, int code)
{
    if (!w.key_ahead || !w.key_ahead(g_, code) || dialog_shown_) return false;
    if (gate_.busy() && !w.ahead_at_start[code]) return false;
    if (ahead_.size() < kKeysAhead) ahead_.push_back({&w, code});
    return true;
}

void Binder::take_key_ahead()
{
    if (gate_.busy() || ahead_.empty()) return;
    const KeyAhead next = ahead_.front();
    ahead_.pop_front();
    // Still on the field, out of battle: otherwise what was typed ahead is dropped.
    if (!next.window->widget || !next.window->widget->isVisible() || !next.window->key_ahead(g_, next.code)) {
        ahead_.clear();
        return;
    }
    dispatch([win = next.window, code = next.code] { win->model->on_key(code); });
}

const Binder::Window* Binder::window_of(const QWidget* widget) const
{
    if (!widget) return nullptr;
    for (const Window& w : windows_)
        if (w.widget && widget->window() == w.widget.get()) return &w;
    return nullptr;
}

const BoundControl* Binder::bound(const QObject* widget) const
{
    for (const Window& w : windows_)
        for (const BoundControl& b : w.controls)
            if (b.widget && b.widget == widget) return &b;
    return nullptr;
}
