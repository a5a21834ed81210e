/*
 * Builds one Qt window for each of the title and main form models and mirrors the models into
 * widgets on every sync. Clicks, list choices and key presses reach the game only through
 * dispatch. Dispatch first copies the window positions back into the models, then runs the
 * handler, then syncs, so a handler always sees where the player moved a window. An event filter
 * on the whole application routes key presses to the main form's handler and to the focused
 * control's hook.
 */
#include "platform/qt/binder.h"

#include "core/game.h"
#include "field/field_screen.h"
#include "platform/qt/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Layout sizes are in twips at 15 to the pixel, rounded, so 1500 twips become 100 pixels.
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QColor colour(std::uint32_t bgr)
{
    if (bgr == kWindowTextColour) return QApplication::palette().color(QPalette::WindowText);
    // The value holds red in its low byte, then green, then blue, so 0x0000FF gives pure red.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString css(std::uint32_t bgr) { return colour(bgr).name(); }

// A one-line label keeps its size; where the stand-in font is wider than the
// original, its text is set a little smaller rather than cut off.
void fit_font(QLabel* label, double pt)
{
    QFont f = game_font(pt);
    const int room = label->contentsRect().width() - 2;
    // The font never shrinks below 9 pixels, even where the text still does not fit.
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(label->text()) > room)
        f.setPixelSize(f.pixelSize() - 1);
    label->setFont(f);
}

// A top-level window of the game: fixed size, title bar without buttons.
// A close request from the window manager (there is no close box) ends the program.
class FormWidget : public QWidget {
public:
    explicit FormWidget(const WindowLayout& w)
    {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowTitle(QString::fromUtf8(w.caption));
        setObjectName(QString::fromUtf8(w.name));
        setFixedSize(px(w.width), px(w.height));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, colour(w.back));
        setPalette(pal);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->accept();
        QApplication::quit();
    }
};

// The key code the game's handlers expect: letters as their capital's code, Enter 13.
int key_code(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    // Qt gives letter keys the codes of their capitals, so these pass through unchanged, and any
    // code of 256 or more becomes 0.
    return e->key() < 256 ? e->key() : 0;
}
}

Binder::Binder(Game& g, Pictures& pictures) : g_(g), pictures_(pictures)
{
    // The title window is built first, so shown_window and the other lookups find it before main.
    build(g.title, Form_title_clicks());
    build(g.main, Form_main_clicks(), Form_main_keys());
    qApp->installEventFilter(this);
    // The first sync shows whichever forms the models already mark visible.
    sync();
}

Binder::~Binder() { qApp->removeEventFilter(this); }

void Binder::build(FormModel& form, const std::vector<ClickHook>& clicks, const std::vector<KeyHook>& keys)
{
    Window& w = windows_.emplace_back();
    w.model = &form;
    w.widget = std::make_unique<FormWidget>(*form.window);
    // The controls follow their layout table, where parents come before their children.
    const std::vector<Control*>& controls = form.controls;
    // Each entry of made is the widget of the same index in controls, so a child can find the
    // widget of the parent row it names.
    std::vector<QWidget*> made(controls.size(), nullptr);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlLayout& row = *controls[i]->layout;
        QWidget* parent = w.widget.get();
        // Where the named parent is not an earlier row, the child stays on the top window, and if
        // several earlier rows match, the last one is used.
        if (row.parent[0] != '\0')
            for (std::size_t j = 0; j < i; ++j)
                if (std::strcmp(controls[j]->layout->name, row.parent) == 0) parent = made[j];
        made[i] = make_widget(*controls[i], parent, clicks);
        Bound b{controls[i], made[i]};
        for (const KeyHook& k : keys)
            if (std::strcmp(k.control, row.name) == 0) b.on_key = k.handler;
        w.controls.push_back(b);
    }
    // The table runs from front to back: raise from the back so the front ones end on top.
    for (std::size_t i = made.size(); i-- > 0;) made[i]->raise();
    // Tab order by the layout's tab indices.
    std::vector<Bound> tabbed;
    for (const Bound& b : w.controls)
        if (b.model->layout->tab_index >= 0) tabbed.push_back(b);
    // The sort is not stable, so controls with equal tab indices may end in either order.
    std::sort(tabbed.begin(), tabbed.end(),
              [](const Bound& a, const Bound& b) { return a.model->layout->tab_index < b.model->layout->tab_index; });
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1].widget, tabbed[i].widget);
}

QWidget* Binder::make_widget(Control& c, QWidget* parent, const std::vector<ClickHook>& clicks)
{
    const ControlLayout& row = *c.layout;
    void (*on_click)(Game&) = nullptr;
    for (const ClickHook& h : clicks)
        if (std::strcmp(h.control, row.name) == 0) on_click = h.handler;

    QWidget* widget = nullptr;
    // A child sits inside its parent's border, as the parent's inner area starts there.
    int border = 0;
    // A parent that is a QFrame draws its frame inside its own geometry.
    if (auto* frame = qobject_cast<QFrame*>(parent)) border = frame->frameWidth();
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
        if (on_click)
            QObject::connect(b, &QPushButton::clicked, this, [this, on_click] { dispatch([this, on_click] { on_click(g_); }); });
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
        l->setAlignment(row.align == Align::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(row.align == Align::Left);
        widget = l;
        break;
    }
    case Kind::ListBox: {
        auto* list = new QListWidget(parent);
        // A row chosen by the player is a selection of the model's, running its Click event.
        auto* model = static_cast<ListBox*>(&c);
        // Sync changes the row with this signal blocked, so only the player's own choice is sent
        // back to the model.
        QObject::connect(list, &QListWidget::currentRowChanged, this, [this, model](int row) {
            if (row != model->selected) dispatch([model, row] { model->set_selected(row); });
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
        widget = new ClickAreaWidget(parent, [this, on_click] {
            if (on_click) dispatch([this, on_click] { on_click(g_); });
        });
        break;
    case Kind::Line: {
        auto* line = new QWidget(parent);
        line->setAutoFillBackground(true);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, colour(row.fore));
        line->setPalette(pal);
        // The row's width field holds the x of the line's right end, so a line from left 1500 to
        // width 3000 twips is 100 − 100... more exactly 200 − 100 + 1 = 101 pixels wide and 1
        // pixel high. Lines also skip the parent border offset.
        line->setGeometry(px(row.left), px(row.top), px(row.width) - px(row.left) + 1, 1);
        widget = line;
        break;
    }
    case Kind::Panel:
    default: {
        auto* panel = new QFrame(parent);
        if (row.border) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken), panel->setLineWidth(2);
        if (row.back != kNoColour) {
            panel->setAutoFillBackground(true);
            QPalette pal = panel->palette();
            pal.setColor(QPalette::Window, colour(row.back));
            panel->setPalette(pal);
        }
        widget = panel;
        break;
    }
    }
    widget->setObjectName(QString::fromUtf8(row.name));
    widget->setFont(game_font(row.font_pt));
    if (row.tooltip[0] != '\0') widget->setToolTip(QString::fromUtf8(row.tooltip));
    // Controls without a tab index never take focus, which matches their absence from the tab
    // order.
    if (row.tab_index < 0) widget->setFocusPolicy(Qt::NoFocus);
    if (row.kind != Kind::Line)
        widget->setGeometry(border + px(row.left), border + px(row.top), px(row.width), px(row.height));
    return widget;
}

void Binder::sync_control(const Bound& b)
{
    Control& c = *b.model;
    const ControlLayout& row = *c.layout;
    QWidget* w = b.widget;
    w->setEnabled(c.enabled);
    if (row.kind == Kind::Button) {
        auto* button = static_cast<QPushButton*>(w);
        button->setText(c.caption);
        // The button is moved only when its position differs, so a sync with nothing changed does
        // no layout work.
        if (w->pos() != QPoint(px(c.left), px(c.top))) w->move(px(c.left), px(c.top));
    } else if (row.kind == Kind::Label) {
        auto* label = static_cast<QLabel*>(w);
        // The text is set only when it changed, so a label whose caption stays the same keeps its
        // size and font.
        if (label->text() != c.caption) {
            label->setText(c.caption);
            if (row.autosize) label->adjustSize();
            else if (row.align == Align::Centre) fit_font(label, row.font_pt);
        }
    } else if (row.kind == Kind::ListBox) {
        auto& model = static_cast<ListBox&>(c);
        auto* list = static_cast<QListWidget*>(w);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        // The blocker lasts to the end of this branch and keeps clear, addItems and setCurrentRow
        // from sending a selection back into the game.
        const QSignalBlocker block(list);
        // The list is rebuilt only when its texts differ from the model's, which keeps the
        // player's scroll position otherwise.
        if (shown != model.entries) {
            list->clear();
            list->addItems(model.entries);
        }
        if (list->currentRow() != model.selected) list->setCurrentRow(model.selected);
    } else if (row.kind == Kind::PictureBox) {
        static_cast<CanvasWidget*>(w)->sync(static_cast<PictureBox&>(c));
    }
    w->setVisible(c.visible);
}

void Binder::sync()
{
    // Controls are synced before any window is shown, so a window never appears with stale
    // contents.
    for (Window& w : windows_)
        for (const Bound& b : w.controls) sync_control(b);
    for (Window& w : windows_) {
        // Visible windows are shown before the others are hidden, so when the form is switched the
        // new window appears before the old one goes.
        if (!w.model->visible) continue;
        if (w.widget->pos() != QPoint(w.model->left, w.model->top)) w.widget->move(w.model->left, w.model->top);
        if (!w.widget->isVisible()) {
            w.widget->show();
            w.widget->raise();
            w.widget->activateWindow();
        }
    }
    for (Window& w : windows_)
        if (!w.model->visible && w.widget->isVisible()) w.widget->hide();
    for (Window& w : windows_) {
        // Focus is applied once for each new focus request, so later syncs do not pull focus away
        // from where the player moved it.
        if (!w.model->visible || w.focus_applied == w.model->focus_requests || !w.model->focus) continue;
        w.focus_applied = w.model->focus_requests;
        if (QWidget* target = widget(*w.model->focus)) target->setFocus();
    }
}

void Binder::take_positions()
{
    // Only visible windows report back, so a hidden window keeps its last model position.
    for (Window& w : windows_)
        if (w.widget->isVisible()) {
            w.model->left = w.widget->x();
            w.model->top = w.widget->y();
        }
}

QWidget* Binder::window(const FormModel& form) const
{
    for (const Window& w : windows_)
        if (w.model == &form) return w.widget.get();
    return nullptr;
}

QWidget* Binder::widget(const Control& control) const
{
    for (const Window& w : windows_)
        for (const Bound& b : w.controls)
            if (b.model == &control) return b.widget;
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
    // A handler that arrives while another runs is dropped, not queued.
    if (busy_) return;  // input is held back while a handler runs; never nest one in another
    busy_ = true;
    // Positions are taken first, so a handler that switches forms carries the player's window
    // position to the new form.
    take_positions();
    handler();
    sync();
    busy_ = false;
}

bool Binder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        // The system repeats a held key as a release and a press with one time stamp.
        const auto* release = static_cast<QKeyEvent*>(event);
        // A later press with the same key and time stamp is taken as a repeat.
        last_release_ = {release->key(), release->timestamp()};
        return false;
    }
    // While a handler runs, key presses are not filtered and go on to the widgets unchanged.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || busy_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool repeat =
        key->isAutoRepeat() || (last_release_.first == key->key() && last_release_.second == key->timestamp());
    const int code = key_code(key);
    // A key climbs from the focused control to its parents: act on it where it first lands.
    QWidget* main = window(g_.main);
    // The filter sees a key once for each widget it climbs through. Acting only on the focused
    // widget, or on the main window when nothing has focus, runs the handler exactly once.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : main;
    if (watched == first && first->window() == main && main->isVisible()) {
        // A held key repeats while a step or turn pauses; those repeats piled up
        // during the pause are dropped, so the hero stops when the key is let go.
        if (repeat && key->timestamp() < key_busy_until_) return true;
        QElapsedTimer took;
        took.start();
        // The field screen sees every key before its controls do.
        dispatch([this, code] { Form_main_KeyDown(g_, code); });
        // The busy time is the press's time plus how long the handler took. For example, a press
        // at 1000 ms with a 300 ms handler blocks repeats stamped before 1300.
        key_busy_until_ = key->timestamp() + static_cast<quint64>(took.elapsed());
        const Bound* b = bound(watched);
        if (b && b->on_key && b->widget->isVisible()) {
            dispatch([this, b, code] { b->on_key(g_, code); });
            // Enter is consumed after the control's hook has run, so a focused button is not also
            // pressed below.
            if (code == 13) return true;
        }
    }
    // Enter on a focused button presses it, as on the game's original platform.
    auto* button = qobject_cast<QPushButton*>(watched);
    // The owns check limits this to the game's own windows, so buttons in dialogs keep their usual
    // Enter behaviour.
    if (button && code == 13 && button->isEnabled() && owns(button)) {
        button->click();
        return true;
    }
    return false;
}

const Binder::Bound* Binder::bound(const QObject* widget) const
{
    for (const Window& w : windows_)
        for (const Bound& b : w.controls)
            if (b.widget == widget) return &b;
    return nullptr;
}

bool Binder::owns(const QWidget* widget) const
{
    for (const Window& w : windows_)
        if (widget->window() == w.widget.get()) return true;
    return false;
}
