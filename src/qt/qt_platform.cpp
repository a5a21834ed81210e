#include "qt/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QSpacerItem>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Room a title bar takes besides its text: the window manager's icon, close box and margins.
constexpr int kTitleBarExtra = 140;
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

// A dialog of fixed size: window managers that draw a maximise button for
// any window that can grow then leave it off.
void Fixed_size(QDialog& dialog)
{
    if (dialog.layout()) dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// A message box at least as wide as its whole title: a message box sizes
// itself to its text, so the room is a spacer under it.
void Widen_for_title(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(title_width(box), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// Each line of a message on one line where the screen has room: a message box
// breaks lines at a width of its own that suits small text, not the zoom's.
void Widen_for_lines(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const QFontMetrics fm(label->font());
    int widest = 0;
    for (const QString& line : label->text().split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    const QScreen* screen = box.screen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : widest;
    label->setMinimumWidth(std::min(widest + 1, room));
}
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
    QMessageBox box(parent);
    Dialog_frame(box, title);
    box.setText(text);
    Widen_for_title(box);
    Widen_for_lines(box);
    Fixed_size(box);
    std::vector<QPushButton*> buttons;
    for (const QString& answer : answers) buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    box.setDefaultButton(buttons[preferred]);
    box.setEscapeButton(buttons[escape]);
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? escape : static_cast<int>(chosen - buttons.begin());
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
    QInputDialog dialog(parent_());
    Dialog_frame(dialog, title);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    dialog.setInputMode(QInputDialog::TextInput);
    // Wide enough for a whole password, so that it can be compared with the one read aloud.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(kLongestAnswer) + 16);
    dialog.setMinimumWidth(title_width(dialog));
    Fixed_size(dialog);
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
