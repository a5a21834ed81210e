#include "qt/binder.h"

#include "qt/form_widget.h"
#include "qt/game_style.h"
#include "qt/notice.h"
#include "qt/widgets.h"
#include "qt/zoom.h"

#include <QApplication>
#include <QMenuBar>
#include <algorithm>
#include <cstring>
#include <vector>

Binder::Binder(Game& g, Pictures& pictures)
    : pictures_(pictures),
      windows_(g),
      gate_([this](const QWidget* w) { return windows_.window_of(w) != nullptr; }),
      keys_ahead_(g, gate_,
                  [this](const FormModel& form) {
                      const BoundWindow* w = windows_.of_model(form);
                      return w && w->widget && w->widget->isVisible();
                  }),
      placement_(windows_,
                 [this](BoundWindow& w, int percent) {
                     rebuild(w, percent);
                     sync_controls(w);
                 }),
      router_(g, windows_, gate_, keys_ahead_, placement_, [this](int direction) { zoom_by(direction); }),
      kinds_{[this](const std::function<void()>& handler) { dispatch(handler); }, pictures_},
      side_pictures_(pictures.device_ratio()),
      side_kinds_{kinds_.run, side_pictures_}
{
    gate_.before = [this] {
        keys_ahead_.handler_begins();
        placement_.take_positions();
    };
    gate_.after = [this] { sync(); };
    gate_.idle = [this] { keys_ahead_.when_free(); };
    Use_game_style();
    qApp->installEventFilter(&router_);
    sync();
}

Binder::~Binder() { qApp->removeEventFilter(&router_); }

void Binder::build(BoundWindow& w)
{
    if (w.widget) return;
    FormModel& form = *w.model;
    auto* top = new FormWidget(*form.window, Form_has_menu(form), [this, &form] { close_request(form); });
    w.widget.reset(top);
    w.percent = Zoom_percent();
    if (form.window->beside[0] != '\0') top->setAttribute(Qt::WA_ShowWithoutActivating);
    make_controls(w, kinds_);
}

void Binder::rebuild(BoundWindow& w, int percent)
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

void Binder::make_controls(BoundWindow& w, const KindContext& kinds)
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

void Binder::sync()
{
    for (BoundWindow& w : windows_)
        if (windows_.shown(w)) build(w);
    for (const BoundWindow& w : windows_) sync_controls(w);
    show_windows();
    show_beside();
    for (BoundWindow& w : windows_)
        if (!windows_.shown(w) && w.widget && w.widget->isVisible()) w.widget->hide();
    apply_focus();
}

void Binder::show_windows()
{
    for (BoundWindow& w : windows_) {
        if (!windows_.shown(w) || BoundWindows::stands_beside(w)) continue;
        placement_.place(w);
        if (!w.widget->isVisible()) {
            w.widget->show();
            placement_.place(w);  // again, now that its frame may be known
            w.widget->raise();
            w.widget->activateWindow();
        }
    }
}

void Binder::show_beside()
{
    for (BoundWindow& w : windows_) {
        if (!windows_.shown(w) || !BoundWindows::stands_beside(w)) continue;
        placement_.place_beside(w);
        if (!w.widget->isVisible()) {
            w.widget->show();
            placement_.place_beside(w);  // again, now that its frame may be known
        }
    }
}

void Binder::apply_focus()
{
    for (BoundWindow& w : windows_) {
        if (!windows_.shown(w) || w.focus_applied == w.model->focus_requests || !w.model->focus) continue;
        w.focus_applied = w.model->focus_requests;
        if (QWidget* target = widget(*w.model->focus)) target->setFocus();
    }
}

void Binder::sync_controls(const BoundWindow& w)
{
    if (!w.widget) return;
    const ZoomScope zoom(w.percent);  // its own, where it is drawn smaller
    for (const BoundControl& b : w.controls) Sync_control(b, windows_.shown(w));
}

QWidget* Binder::window(const FormModel& form)
{
    BoundWindow* w = windows_.of_model(form);
    if (!w) return nullptr;
    if (!w->widget) {
        build(*w);
        sync_controls(*w);
    }
    return w->widget.get();
}

void Binder::start_zoom(qreal device_ratio)
{
    apply_zoom(Start_zoom(
        device_ratio, [this](int p) { return zoom_fits(p); }, [this](int p) { return zoom_fits_side_by_side(p); }));
}

void Binder::zoom_by(int direction)
{
    if (gate_.busy()) return;  // the windows are not rebuilt under a handler or its dialog
    const int percent = Zoom_step(direction, [this](int p) { return zoom_fits(p); });
    if (percent == Zoom_percent()) {
        // Told over the window the key was pressed on, or the one it stands beside: the map may be too small for it.
        const BoundWindow* on = windows_.window_of(QApplication::activeWindow());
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
    placement_.take_positions();
    // The control each window has its focus on, given back once it is built again.
    std::vector<const Control*> focused(windows_.size(), nullptr);
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i].widget)
            if (const BoundControl* b = windows_.bound(windows_[i].widget->focusWidget())) focused[i] = b->model;
    keys_ahead_.clear();
    pictures_.rezoom();
    // Every window's inside is made again from its model, which holds all its state; one
    // beside another is made smaller again where need be as it is placed.
    for (BoundWindow& w : windows_)
        if (w.widget) rebuild(w, percent);
    sync();
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (focused[i])
            if (QWidget* target = widget(*focused[i])) target->setFocus();
}

void Binder::close_request(FormModel& form)
{
    if (form.on_close) gate_.when_free(form.on_close);
}
