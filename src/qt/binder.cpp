#include "qt/binder.h"

#include "qt/widgets.h"
#include "events/window_table.h"
#include "windows/game.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QColor colour(std::uint32_t bgr)
{
    if (bgr == kWindowTextColour) return QApplication::palette().color(QPalette::WindowText);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString css(std::uint32_t bgr) { return colour(bgr).name(); }

// A one-line label or number box keeps its size; where the stand-in font is
// wider than the original, its text is set a little smaller rather than cut off.
int room(const QLabel* label) { return label->contentsRect().width() - 2; }
int room(const QLineEdit* edit) { return edit->width() - 12; }  // inside the border and the text margins

template <class W>
void fit_font(W* w, double pt, const QString& text)
{
    QFont f = game_font(pt);
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(text) > room(w)) f.setPixelSize(f.pixelSize() - 1);
    w->setFont(f);
}

// A box that shows numbers has one text size, set for the widest value it can
// show; any other box fits its text as it changes.
template <class W>
void fit_font(W* w, const ControlLayout& row)
{
    if (row.widest[0] == '\0') fit_font(w, row.font_pt, w->text());
}

// A top-level window of the game: fixed size, title bar without buttons, and
// under it the menu bar when the window has a menu. A close request from the
// window manager (Alt+F4, a close box it adds anyway) goes to the game, which
// decides whether the program ends.
class FormWidget : public QWidget {
public:
    FormWidget(const WindowLayout& w, bool with_menu, std::function<void()> on_close) : on_close_(std::move(on_close))
    {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowTitle(QString::fromUtf8(w.caption));
        setObjectName(QString::fromUtf8(w.name));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, colour(w.back));
        setPalette(pal);
        if (with_menu) {
            menu_bar_ = new QMenuBar(this);
            menu_bar_->setFont(game_font(9));
        }
        client_ = new QWidget(this);
        client_->setObjectName(QStringLiteral("client"));
        client_size_ = QSize(px(w.width), px(w.height));
        place_client();
    }
    QWidget* client() const { return client_; }
    QMenuBar* menu_bar() const { return menu_bar_; }

    // The layout's places are in the client area, below the menu bar, whose
    // height is known once its menus are in it.
    void place_client()
    {
        const int menu_height = menu_bar_ ? menu_bar_->sizeHint().height() : 0;
        if (menu_bar_) menu_bar_->setGeometry(0, 0, client_size_.width(), menu_height);
        client_->setGeometry(0, menu_height, client_size_.width(), client_size_.height());
        setFixedSize(client_size_.width(), client_size_.height() + menu_height);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        on_close_();
    }

private:
    std::function<void()> on_close_;
    QWidget* client_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    QSize client_size_;
};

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
    default:
        return e->key() < 256 ? e->key() : 0;
    }
}

bool is_input(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

void fill(QWidget* w, std::uint32_t back)
{
    if (back == kNoColour) return;
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour(back));
    pal.setColor(QPalette::Button, colour(back));
    w->setPalette(pal);
}
}

Binder::Binder(Game& g, Pictures& pictures) : g_(g), pictures_(pictures)
{
    // Each window's widgets are made when it is first shown (or asked for), so
    // start-up pays only for the title screen.
    windows_.reserve(Game_windows().size());
    for (const WindowEntry& entry : Game_windows()) windows_.push_back({&entry.model(g), nullptr, {}, 0});
    qApp->installEventFilter(this);
    sync();
}

Binder::~Binder() { qApp->removeEventFilter(this); }

void Binder::build(Window& w)
{
    if (w.widget) return;
    FormModel& form = *w.model;
    const std::vector<Control*>& controls = form.controls;
    const bool with_menu = std::any_of(controls.begin(), controls.end(),
                                       [](const Control* c) { return c->layout->kind == Kind::Menu; });
    auto* top = new FormWidget(*form.window, with_menu, [this, &form] { close_request(form); });
    w.widget.reset(top);
    // The controls follow their layout table, where parents come before their children.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout& row = *controls[i]->layout;
        QWidget* parent = top->client();
        if (row.parent[0] != '\0')
            for (std::size_t j = 0; j < i; ++j)
                if (std::strcmp(controls[j]->layout->name, row.parent) == 0) parent = w.controls[j].widget;
        if (row.kind == Kind::Menu) parent = top->menu_bar();
        w.controls.push_back(make_widget(form, *controls[i], parent, top->client()));
    }
    top->place_client();
    // The table runs from front to back: raise from the back so the front ones end on top.
    for (std::size_t i = w.controls.size(); i-- > 0;)
        if (w.controls[i].widget && w.controls[i].model->layout->kind != Kind::Menu) w.controls[i].widget->raise();
    // Tab order by the layout's tab indices.
    std::vector<Bound> tabbed;
    for (const Bound& b : w.controls)
        if (b.widget && b.model->layout->tab_index >= 0) tabbed.push_back(b);
    std::sort(tabbed.begin(), tabbed.end(),
              [](const Bound& a, const Bound& b) { return a.model->layout->tab_index < b.model->layout->tab_index; });
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1].widget, tabbed[i].widget);
}

Binder::Bound Binder::make_widget(FormModel& form, Control& c, QWidget* parent, QWidget* client)
{
    const ControlLayout& row = *c.layout;
    Control* model = &c;
    auto click = [this, model] {
        if (model->on_click) dispatch([model] { model->on_click(); });
    };

    QWidget* widget = nullptr;
    // A child sits inside its parent's border, as the parent's inner area starts there.
    int border = 0;
    if (auto* frame = qobject_cast<QFrame*>(parent); frame && parent != client) border = frame->frameWidth();
    switch (row.kind) {
    case Kind::Button: {
        auto* b = new QPushButton(parent);
        const QString back = css(row.back);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px outset %1; }"
                                        "QPushButton:pressed { border-style: inset; }"
                                        "QPushButton:focus { border: 2px solid #1c2a6a; }"
                                        "QPushButton:disabled { color: #7a7a7a; }")
                             .arg(back));
        b->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(b, &QPushButton::clicked, this, click);
        widget = b;
        break;
    }
    case Kind::Label: {
        auto* l = new QLabel(parent);
        QString style = QStringLiteral("QLabel { color: %1; ").arg(css(row.fore));
        style += row.transparent ? QStringLiteral("background: transparent; ")
                                 : QStringLiteral("background-color: %1; ").arg(css(row.back));
        if (row.border) style += QStringLiteral("border: 1px solid #2a3a3a; ");
        l->setStyleSheet(style + QStringLiteral("}"));
        const Qt::Alignment align = row.align == Align::Centre  ? Qt::AlignCenter
                                    : row.align == Align::Right ? Qt::AlignRight | Qt::AlignTop
                                                                : Qt::AlignLeft | Qt::AlignTop;
        l->setAlignment(align);
        l->setWordWrap(row.align == Align::Left);
        widget = l;
        break;
    }
    case Kind::TextBox: {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(row.align == Align::Centre ? Qt::AlignCenter : Qt::AlignLeft);
        edit->setReadOnly(row.locked);
        edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 2px inset #5a6a6a; }")
                                .arg(css(row.back), css(row.fore)));
        // What the player types is the box's text; the game reads it when it needs it.
        QObject::connect(edit, &QLineEdit::textEdited, this, [model](const QString& text) { model->caption = text; });
        widget = edit;
        break;
    }
    case Kind::ListBox: {
        auto* list = new QListWidget(parent);
        // A row chosen by the player is a selection of the model's, running its Click event;
        // a click on the row already chosen runs it too.
        auto* box = static_cast<ListBox*>(&c);
        QObject::connect(list, &QListWidget::currentRowChanged, this, [this, box](int r) {
            if (r == box->selected) return;
            pressed_new_row_ = QApplication::mouseButtons() != Qt::NoButton;
            dispatch([box, r] { box->set_selected(r); });
        });
        QObject::connect(list, &QListWidget::itemClicked, this, [this, box, list](QListWidgetItem* item) {
            const int r = list->row(item);
            if (pressed_new_row_ || r != box->selected) {
                pressed_new_row_ = false;
                return;
            }
            dispatch([box, r] { box->set_selected(r); });
        });
        list->setStyleSheet(QStringLiteral("QListWidget { background-color: %1; color: %2; border: 2px inset #8a8a8a; }")
                                .arg(css(row.back), css(row.fore)));
        widget = list;
        break;
    }
    case Kind::PictureBox:
        widget = new CanvasWidget(parent, pictures_, colour(row.back));
        break;
    case Kind::ClickArea:
        widget = new ClickAreaWidget(parent, click);
        break;
    case Kind::Line: {
        auto* line = new QWidget(parent);
        fill(line, row.fore);
        line->setGeometry(px(row.left), px(row.top), px(row.width) - px(row.left) + 1, 1);
        widget = line;
        break;
    }
    case Kind::Panel: {
        auto* panel = new QFrame(parent);
        if (row.border) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken), panel->setLineWidth(2);
        fill(panel, row.back);
        widget = panel;
        break;
    }
    case Kind::Frame: {
        auto* frame = new QGroupBox(QString::fromUtf8(row.caption), parent);
        fill(frame, row.back);
        widget = frame;
        break;
    }
    case Kind::OptionButton: {
        auto* option = new QRadioButton(QString::fromUtf8(row.caption), parent);
        fill(option, row.back);
        auto* o = static_cast<OptionButton*>(&c);
        QObject::connect(option, &QRadioButton::clicked, this,
                         [this, &form, o] { dispatch([&form, o] { Option_select(form, *o); }); });
        widget = option;
        break;
    }
    case Kind::Menu: {
        auto* bar = static_cast<QMenuBar*>(parent);
        QMenu* menu = bar->addMenu(QString::fromUtf8(row.caption));
        menu->setObjectName(QString::fromUtf8(row.name));
        menu->setFont(game_font(9));
        return {&c, menu};
    }
    case Kind::MenuItem: {
        auto* menu = static_cast<QMenu*>(parent);
        QAction* action = std::strcmp(row.caption, "-") == 0 ? menu->addSeparator()
                                                              : menu->addAction(QString::fromUtf8(row.caption));
        action->setObjectName(QString::fromUtf8(row.name));
        QObject::connect(action, &QAction::triggered, this, click);
        return {&c, nullptr, action};
    }
    }
    widget->setObjectName(QString::fromUtf8(row.name));
    widget->setFont(game_font(row.font_pt));
    if (row.widest[0] != '\0') {
        widget->setGeometry(border + px(row.left), border + px(row.top), px(row.width), px(row.height));
        widget->ensurePolished();
        if (auto* label = qobject_cast<QLabel*>(widget)) fit_font(label, row.font_pt, QString::fromUtf8(row.widest));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) fit_font(edit, row.font_pt, QString::fromUtf8(row.widest));
    }
    if (row.tooltip[0] != '\0') widget->setToolTip(QString::fromUtf8(row.tooltip));
    if (row.tab_index < 0) widget->setFocusPolicy(Qt::NoFocus);
    if (row.kind != Kind::Line)
        widget->setGeometry(border + px(row.left), border + px(row.top), px(row.width), px(row.height));
    return {&c, widget};
}

void Binder::sync_control(const Bound& b, bool shown)
{
    Control& c = *b.model;
    const ControlLayout& row = *c.layout;
    QWidget* w = b.widget;
    switch (row.kind) {
    case Kind::Button: {
        static_cast<QPushButton*>(w)->setText(c.caption);
        if (w->pos() != QPoint(px(c.left), px(c.top))) w->move(px(c.left), px(c.top));
        break;
    }
    case Kind::Label: {
        auto* label = static_cast<QLabel*>(w);
        if (label->text() != c.caption) {
            label->setText(c.caption);
            if (row.autosize) label->adjustSize();
            else if (row.align == Align::Centre) fit_font(label, row);
        }
        break;
    }
    case Kind::TextBox: {
        auto* edit = static_cast<QLineEdit*>(w);
        if (edit->text() != c.caption) {
            edit->setText(c.caption);
            fit_font(edit, row);
        }
        break;
    }
    case Kind::ListBox: {
        auto& model = static_cast<ListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        const QSignalBlocker block(list);
        if (shown != model.entries) {
            list->clear();
            list->addItems(model.entries);
        }
        if (list->currentRow() != model.selected) list->setCurrentRow(model.selected);
        break;
    }
    case Kind::PictureBox:
        // Pictures are composed when their window is shown, so a hidden one costs nothing at start-up.
        if (shown) static_cast<CanvasWidget*>(w)->sync(static_cast<PictureBox&>(c));
        break;
    case Kind::OptionButton: {
        auto* option = static_cast<QRadioButton*>(w);
        const QSignalBlocker block(option);
        if (option->isChecked() != static_cast<OptionButton&>(c).value)
            option->setChecked(static_cast<OptionButton&>(c).value);
        break;
    }
    case Kind::MenuItem:
        b.action->setEnabled(c.enabled);
        b.action->setVisible(c.visible);
        return;
    case Kind::Menu:
        static_cast<QMenu*>(w)->setEnabled(c.enabled);
        return;
    case Kind::Panel:
    case Kind::Frame:
    case Kind::ClickArea:
    case Kind::Line:
        break;
    }
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
}

void Binder::sync()
{
    for (Window& w : windows_)
        if (w.model->visible) build(w);
    for (Window& w : windows_)
        for (const Bound& b : w.controls) sync_control(b, w.model->visible);
    for (Window& w : windows_) {
        if (!w.model->visible) continue;
        if (w.widget->pos() != QPoint(w.model->left, w.model->top)) w.widget->move(w.model->left, w.model->top);
        if (!w.widget->isVisible()) {
            w.widget->show();
            w.widget->raise();
            w.widget->activateWindow();
        }
    }
    for (Window& w : windows_)
        if (!w.model->visible && w.widget && w.widget->isVisible()) w.widget->hide();
    for (Window& w : windows_) {
        if (!w.model->visible || w.focus_applied == w.model->focus_requests || !w.model->focus) continue;
        w.focus_applied = w.model->focus_requests;
        if (QWidget* target = widget(*w.model->focus)) target->setFocus();
    }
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
                for (const Bound& b : w.controls) sync_control(b, w.model->visible);
            }
            return w.widget.get();
        }
    return nullptr;
}

QWidget* Binder::widget(const Control& control) const
{
    for (const Window& w : windows_)
        for (const Bound& b : w.controls)
            if (b.model == &control) return b.widget;
    return nullptr;
}

QAction* Binder::action(const Control& menu_item) const
{
    for (const Window& w : windows_)
        for (const Bound& b : w.controls)
            if (b.model == &menu_item) return b.action;
    return nullptr;
}

QWidget* Binder::shown_window() const
{
    for (const Window& w : windows_)
        if (w.model->visible) return w.widget.get();
    return nullptr;
}

void Binder::dispatch(const std::function<void()>& handler)
{
    if (busy_) return;  // never nest one handler in another
    busy_ = true;
    take_positions();
    handler();
    sync();
    // Clicks and keys that queued up during the handler's pauses are delivered
    // now, while it still counts as running, and so are discarded.
    QApplication::processEvents();
    busy_ = false;
    // A close request is never dropped, only answered once the handler is over.
    if (FormModel* form = std::exchange(close_pending_, nullptr)) close_request(*form);
}

void Binder::close_request(FormModel& form)
{
    if (busy_) {
        close_pending_ = &form;
        return;
    }
    if (form.on_close) dispatch(form.on_close);
}

bool Binder::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || !is_input(event->type())) return false;
    const Window* win = window_of(static_cast<QWidget*>(watched));
    if (!win) return false;  // dialogs and menus of their own
    if (busy_) return true;  // input while a handler runs is discarded
    if (event->type() != QEvent::KeyPress) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const int code = key_code(key);
    // A key climbs from the focused control to its parents: act on it where it first lands.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : win->widget.get();
    if (watched == first && win->widget->isVisible()) {
        // Escape presses the window's キャンセル where one is shown.
        if (code == Key::escape)
            if (Control* cancel = Form_cancel_button(*win->model)) {
                dispatch([cancel] { cancel->on_click(); });
                return true;
            }
        // A window that sees keys before its controls.
        if (win->model->on_key) dispatch([win, code] { win->model->on_key(code); });
        const Bound* b = bound(watched);
        if (b && b->model->on_key && b->widget->isVisible()) {
            dispatch([b, code] { b->model->on_key(code); });
            if (code == Key::enter) return true;
        }
    }
    // Enter on a focused button presses it, as on the game's original platform.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && code == Key::enter && button->isEnabled()) {
        button->click();
        return true;
    }
    return false;
}

const Binder::Window* Binder::window_of(const QWidget* widget) const
{
    for (const Window& w : windows_)
        if (w.widget && widget->window() == w.widget.get()) return &w;
    return nullptr;
}

const Binder::Bound* Binder::bound(const QObject* widget) const
{
    for (const Window& w : windows_)
        for (const Bound& b : w.controls)
            if (b.widget && b.widget == widget) return &b;
    return nullptr;
}
