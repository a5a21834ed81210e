#include "qt/qt_platform.h"

#include "qt/zoom.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateTime>
#include <QEventLoop>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Room a title bar takes besides its text: the window manager's icon, close box and margins.
constexpr int kTitleBarExtra = 140;
// The share of its screen's width a box may take, in quarters: longer lines are broken.
constexpr int kBoxQuartersOfScreen = 3;
// The longest answer typed: a password of 13 kanji between 「」, as the screen shows it.
const QString kLongestAnswer = QStringLiteral("「鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹」");

int title_width(const QWidget& dialog)
{
    return QFontMetrics(QApplication::font()).horizontalAdvance(dialog.windowTitle()) + kTitleBarExtra;
}

// A dialog's title bar with its close box only, never minimise or maximise.
void Dialog_frame(QDialog& dialog, const QString& title)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(title);
}

// The text in lines no wider than `width` in `font`: broken between words or
// kana where it can, anywhere in a run that has no such place (a path).
QString Wrapped(const QString& text, const QFont& font, int width)
{
    static const QRegularExpression trailing_spaces(QStringLiteral("\\s+$"));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).remove(trailing_spaces);
        }
        layout.endLayout();
    }
    return lines.join(u'\n');
}

// The screen's area for the boxes of `parent`: that of its screen, or the primary one's.
QRect Box_area(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Sets a box's text in lines that keep it within its share of the screen, makes it
// of fixed size and at least as wide as its title, and centres it, frame and all, on
// `parent` (on the screen when there is none) as far as the screen's area allows.
void Lay_out(QDialog& box, QLabel& label, const QString& text, const QWidget* parent)
{
    const QRect area = Box_area(parent);
    const int widest = area.width() * kBoxQuartersOfScreen / 4;
    const QMargins inside = box.layout()->contentsMargins();
    label.setTextFormat(Qt::PlainText);
    label.setText(area.isValid() ? Wrapped(text, label.font(), widest - inside.left() - inside.right()) : text);
    label.setMinimumWidth(std::min(title_width(box), widest) - inside.left() - inside.right());
    box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    box.adjustSize();
    if (!area.isValid()) return;
    // The box's frame is not known before it is shown: its parent's, or an assumed one.
    const QMargins frame = Window_frame(parent);
    QRect outer(QPoint(), box.size().grownBy(frame));
    outer.moveCenter(parent && parent->isVisible() ? parent->frameGeometry().center() : area.center());
    // Onto the screen, the top-left corner last so that the title bar stays on it.
    outer.moveRight(std::min(outer.right(), area.right()));
    outer.moveBottom(std::min(outer.bottom(), area.bottom()));
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    box.setGeometry(outer.marginsRemoved(frame));
}

// A box of a text and its answers as buttons, left to right; its result is the
// chosen one's index + 1, or 0 when it is closed or escaped. A button's
// underlined letter answers with Alt or without, as in a system message box.
class AnswerBox : public QDialog {
public:
    AnswerBox(QWidget* parent, const QStringList& answers) : QDialog(parent)
    {
        auto* column = new QVBoxLayout(this);
        column->addWidget(label);
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (const QString& answer : answers) {
            auto* button = new QPushButton(answer);
            const int result = static_cast<int>(buttons.size()) + 1;
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
            row->addWidget(button);
            buttons.push_back(button);
        }
        column->addLayout(row);
    }

    QLabel* label = new QLabel;
    std::vector<QPushButton*> buttons;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            for (QPushButton* button : buttons)
                if (!button->shortcut().isEmpty() && button->shortcut()[0].key() == e->key())
                    return button->animateClick();
        QDialog::keyPressEvent(e);
    }
};
}

QtPlatform::QtPlatform(std::function<void()> sync, std::function<QWidget*()> parent)
    : sync_(std::move(sync)), parent_(std::move(parent))
{
}

namespace {
// A message box in the game's style with its answers as buttons, left to right;
// returns the index of the one chosen, or `escape` when the box is closed.
int Run_box(QWidget* parent, const QString& text, const QString& title, const QStringList& answers, int preferred,
            int escape)
{
    AnswerBox box(parent, answers);
    Dialog_frame(box, title);
    box.buttons[preferred]->setDefault(true);
    box.buttons[preferred]->setFocus();
    Lay_out(box, *box.label, text, parent);
    const int chosen = box.exec();
    return chosen == QDialog::Rejected ? escape : chosen - 1;
}
}

Answer QtPlatform::message_box(const QString& text, const QString& title, Buttons buttons)
{
    sync_();
    if (buttons == Buttons::Ok) {
        Run_box(parent_(), text, title, {QStringLiteral("OK")}, 0, 0);
        return Answer::Ok;
    }
    const int no = 1;
    const int chosen = Run_box(parent_(), text, title, {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")},
                               buttons == Buttons::YesNoDefaultNo ? no : 0, no);
    return chosen == no ? Answer::No : Answer::Yes;
}

int QtPlatform::choice_box(const QString& text, const QString& title, const QStringList& answers, int preferred)
{
    sync_();
    return Run_box(parent_(), text, title, answers, preferred, preferred);
}

std::optional<QString> QtPlatform::input_or_cancel(const QString& prompt, const QString& title)
{
    sync_();
    QWidget* parent = parent_();
    QInputDialog dialog(parent);
    Dialog_frame(dialog, title);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    dialog.setInputMode(QInputDialog::TextInput);
    // Wide enough for a whole password, so that it can be compared with the one read aloud.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(kLongestAnswer) + 16);
    if (auto* label = dialog.findChild<QLabel*>()) Lay_out(dialog, *label, prompt, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

void QtPlatform::repaint_now()
{
    sync_();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::wait(int hundredths)
{
    if (hundredths <= 0) return;
    sync_();
    // Sleep in a local event loop that paints but leaves clicks and keys queued
    // for after the running handler; a monotonic timer knows no midnight.
    QEventLoop loop;
    QTimer::singleShot(hundredths * 10, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::end(int exit_code)
{
    // Hidden, not closed: a close would be a player's close request, asking again.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    // The game ends from inside a handler, so never through a return from the event loop:
    // what the program holds is let go here, before std::exit runs the static destructors.
    if (before_end) before_end();
    std::exit(exit_code);
}

void QtPlatform::seed() { random_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())); }

double QtPlatform::random() { return random_.generateDouble(); }
