#include "qt/control_kinds.h"

#include "qt/look.h"
#include "qt/painted_controls.h"
#include "qt/widgets.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cstring>
#include <memory>

namespace {
struct Making {
    const KindContext& k;
    FormModel& form;
    Control& c;
    QWidget* parent;
    // Runs the control's Click event as a player's click does.
    std::function<void()> click() const
    {
        Control* model = &c;
        auto run = k.run;
        return [run, model] {
            if (model->on_click) run([model] { model->on_click(); });
        };
    }
};

struct KindOps {
    Kind kind;
    QWidget* (*make)(const Making& m);
    void (*sync)(QWidget* w, Control& c, bool shown);  // null: nothing beyond shown and enabled
};

// A box that shows numbers has one text size, set for the widest value it can
// show; any other box fits its text as it changes.
template <class W>
void fit_to_text(W* w, const ControlLayout& row)
{
    if (row.widest[0] == '\0') fit_font(w, row.font_pt, w->text());
}

QWidget* make_button(const Making& m)
{
    auto* b = new GameButton(m.parent, colour(m.c.layout->back));
    b->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(b, &QPushButton::clicked, b, m.click());
    return b;
}

void sync_button(QWidget* w, Control& c, bool)
{
    static_cast<QPushButton*>(w)->setText(c.caption);
    if (w->pos() != QPoint(px(c.left), px(c.top))) w->move(px(c.left), px(c.top));
}

QWidget* make_label(const Making& m)
{
    const ControlLayout& row = *m.c.layout;
    auto* l = new GameLabel(m.parent, colour(m.c.fore), row.transparent ? QColor() : colour(m.c.back), row.border);
    l->setAlignment(row.align == Align::Centre  ? Qt::AlignCenter
                    : row.align == Align::Right ? Qt::AlignRight | Qt::AlignTop
                                                : Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(row.align == Align::Left);
    return l;
}

void sync_label(QWidget* w, Control& c, bool)
{
    auto* label = static_cast<GameLabel*>(w);
    label->set_colours(colour(c.fore), c.layout->transparent ? QColor() : colour(c.back));
    if (label->text() == c.caption) return;
    // A right-aligned label that sizes itself and has a width keeps its right edge where it is.
    const bool keeps_right = c.layout->autosize && c.layout->align == Align::Right && c.layout->width > 0;
    const int right = label->geometry().right();
    label->setText(c.caption);
    if (c.layout->autosize) label->adjustSize();
    if (keeps_right) label->move(right - label->width() + 1, label->y());
    else if (c.layout->align == Align::Centre && !c.layout->autosize)
        fit_to_text(label, *c.layout);  // a label that sizes itself fits its text already
}

QWidget* make_text_box(const Making& m)
{
    const ControlLayout& row = *m.c.layout;
    auto* edit = new GameTextBox(m.parent, colour(row.fore), colour(row.back));
    edit->setAlignment(row.align == Align::Centre ? Qt::AlignCenter : Qt::AlignLeft);
    edit->setReadOnly(row.locked);
    // What the player types is the box's text; the game reads it when it needs it.
    Control* model = &m.c;
    QObject::connect(edit, &QLineEdit::textEdited, edit, [model](const QString& text) { model->caption = text; });
    return edit;
}

void sync_text_box(QWidget* w, Control& c, bool)
{
    auto* edit = static_cast<QLineEdit*>(w);
    if (edit->text() == c.caption) return;
    edit->setText(c.caption);
    fit_to_text(edit, *c.layout);
}

QWidget* make_list(const Making& m)
{
    auto* list = new GameList(m.parent, colour(m.c.layout->fore), colour(m.c.layout->back));
    // A row chosen by the player is a selection of the model's, running its Click
    // event; a click on the row already chosen runs it too.
    auto* box = static_cast<ListBox*>(&m.c);
    auto run = m.k.run;
    auto pressed_new_row = std::make_shared<bool>(false);  // a mouse press has just chosen another row
    QObject::connect(list, &QListWidget::currentRowChanged, list, [run, box, pressed_new_row](int r) {
        if (r == box->selected) return;
        *pressed_new_row = QApplication::mouseButtons() != Qt::NoButton;
        run([box, r] { box->set_selected(r); });
    });
    QObject::connect(list, &QListWidget::itemClicked, list, [run, box, list, pressed_new_row](QListWidgetItem* item) {
        const int r = list->row(item);
        if (*pressed_new_row || r != box->selected) {
            *pressed_new_row = false;
            return;
        }
        run([box, r] { box->set_selected(r); });
    });
    return list;
}

void sync_list(QWidget* w, Control& c, bool)
{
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
}

QWidget* make_picture(const Making& m) { return new CanvasWidget(m.parent, m.k.pictures, colour(m.c.layout->back)); }

void sync_picture(QWidget* w, Control& c, bool shown)
{
    // Pictures are composed when their window is shown, so a hidden one costs nothing at start-up.
    if (shown) static_cast<CanvasWidget*>(w)->sync(static_cast<PictureBox&>(c));
}

QWidget* make_click_area(const Making& m) { return new ClickAreaWidget(m.parent, m.click()); }

QWidget* make_line(const Making& m)
{
    const ControlLayout& row = *m.c.layout;
    auto* line = new QWidget(m.parent);
    fill(line, row.fore);
    line->setGeometry(px(row.left), px(row.top), px(row.width) - px(row.left) + 1, line_px(1));
    return line;
}

QWidget* make_panel(const Making& m)
{
    auto* panel = new GamePanel(m.parent);
    if (m.c.layout->border) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken), panel->setLineWidth(line_px(2));
    fill(panel, m.c.layout->back);
    return panel;
}

QWidget* make_frame(const Making& m)
{
    auto* frame = new GameFrame(QString::fromUtf8(m.c.layout->caption), m.parent);
    fill(frame, m.c.layout->back);
    return frame;
}

QWidget* make_option(const Making& m)
{
    auto* option = new GameOption(QString::fromUtf8(m.c.layout->caption), m.parent);
    fill(option, m.c.layout->back);
    auto* o = static_cast<OptionButton*>(&m.c);
    FormModel* form = &m.form;
    auto run = m.k.run;
    QObject::connect(option, &QRadioButton::clicked, option,
                     [run, form, o] { run([form, o] { Option_select(*form, *o); }); });
    return option;
}

void sync_option(QWidget* w, Control& c, bool)
{
    auto* option = static_cast<QRadioButton*>(w);
    const QSignalBlocker block(option);
    const bool value = static_cast<OptionButton&>(c).value;
    if (option->isChecked() != value) option->setChecked(value);
}

QWidget* make_menu(const Making& m)
{
    QMenu* menu = static_cast<QMenuBar*>(m.parent)->addMenu(QString::fromUtf8(m.c.layout->caption));
    menu->setObjectName(QString::fromUtf8(m.c.layout->name));
    menu->setFont(game_font(9));
    return menu;
}

QWidget* make_text_area(const Making& m)
{
    return new GameTextArea(m.parent, colour(m.c.layout->fore), colour(m.c.layout->back));
}

// Laid out only while its window is shown: a hidden log takes its text when it opens.
void sync_text_area(QWidget* w, Control& c, bool shown)
{
    if (shown) static_cast<GameTextArea*>(w)->set_lines(c.caption);
}

// Menu items are actions, not widgets: Make_control and Sync_control handle them.
QWidget* make_nothing(const Making&) { return nullptr; }

// In the order of Kind.
const KindOps kKinds[] = {
    {Kind::Button, make_button, sync_button},
    {Kind::Label, make_label, sync_label},
    {Kind::TextBox, make_text_box, sync_text_box},
    {Kind::ListBox, make_list, sync_list},
    {Kind::PictureBox, make_picture, sync_picture},
    {Kind::Panel, make_panel, nullptr},
    {Kind::ClickArea, make_click_area, nullptr},
    {Kind::Line, make_line, nullptr},
    {Kind::Frame, make_frame, nullptr},
    {Kind::OptionButton, make_option, sync_option},
    {Kind::Menu, make_menu, nullptr},
    {Kind::MenuItem, make_nothing, nullptr},
    {Kind::TextArea, make_text_area, sync_text_area},
};

const KindOps& ops(Kind kind)
{
    const KindOps& o = kKinds[static_cast<int>(kind)];
    Q_ASSERT(o.kind == kind);
    return o;
}

BoundControl make_menu_item(const Making& m)
{
    auto* menu = static_cast<QMenu*>(m.parent);
    const ControlLayout& row = *m.c.layout;
    QAction* action =
        std::strcmp(row.caption, "-") == 0 ? menu->addSeparator() : menu->addAction(QString::fromUtf8(row.caption));
    action->setObjectName(QString::fromUtf8(row.name));
    QObject::connect(action, &QAction::triggered, action, m.click());
    return {&m.c, nullptr, action};
}
}

BoundControl Make_control(const KindContext& k, FormModel& form, Control& c, QWidget* parent, QWidget* client)
{
    const Making m{k, form, c, parent};
    const ControlLayout& row = *c.layout;
    if (row.kind == Kind::MenuItem) return make_menu_item(m);
    QWidget* widget = ops(row.kind).make(m);
    if (row.kind == Kind::Menu) return {&c, widget};

    // A child sits inside its parent's border, as the parent's inner area starts there.
    int border = 0;
    if (auto* frame = qobject_cast<QFrame*>(parent); frame && parent != client) border = frame->frameWidth();
    widget->setObjectName(QString::fromUtf8(row.name));
    widget->setFont(game_font(row.font_pt));
    widget->setToolTip(c.tooltip);
    // A control with a place in the tab order takes the focus, a frame as a button does.
    if (row.tab_index < 0) widget->setFocusPolicy(Qt::NoFocus);
    else if (widget->focusPolicy() == Qt::NoFocus) widget->setFocusPolicy(Qt::StrongFocus);
    if (row.kind != Kind::Line)
        widget->setGeometry(border + px(row.left), border + px(row.top), px(row.width), px(row.height));
    if (row.glyphs[0] != '\0') Ready_glyphs(widget, QString::fromUtf8(row.glyphs));
    if (row.widest[0] != '\0') {
        widget->ensurePolished();
        if (auto* label = qobject_cast<QLabel*>(widget)) fit_font(label, row.font_pt, QString::fromUtf8(row.widest));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) fit_font(edit, row.font_pt, QString::fromUtf8(row.widest));
    }
    return {&c, widget};
}

void Sync_control(const BoundControl& b, bool shown)
{
    Control& c = *b.model;
    const Kind kind = c.layout->kind;
    if (kind == Kind::MenuItem) {
        b.action->setEnabled(c.enabled);
        b.action->setVisible(c.visible);
        return;
    }
    if (kind == Kind::Menu) {
        b.widget->setEnabled(c.enabled);
        return;
    }
    if (const auto sync = ops(kind).sync) sync(b.widget, c, shown);
    if (b.widget->toolTip() != c.tooltip) b.widget->setToolTip(c.tooltip);
    b.widget->setEnabled(c.enabled);
    b.widget->setVisible(c.visible);
}
