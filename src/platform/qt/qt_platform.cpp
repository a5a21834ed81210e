/*
 * Provides the game's dialogs, pauses, exit and random numbers on Qt. Every dialog, repaint and
 * wait calls the sync callback first, so the windows show the model's current state before
 * anything blocks. Dialogs take the window returned by the parent callback as their parent.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <vector>

QtPlatform::QtPlatform(std::function<void()> sync, std::function<QWidget*()> parent)
    : sync_(std::move(sync)), parent_(std::move(parent))
{
}

Answer QtPlatform::message_box(const QString& text, const QString& title, Buttons buttons)
{
    sync_();
    QMessageBox box(parent_());
    box.setWindowTitle(title);
    box.setText(text);
    if (buttons == Buttons::Ok) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        return Answer::Ok;
    }
    QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    // Escape and the window's close both count as No, because only a click on Yes returns Yes.
    box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? no : yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

int QtPlatform::choice_box(const QString& text, const QString& title, const QStringList& answers, int preferred)
{
    sync_();
    QMessageBox box(parent_());
    box.setWindowTitle(title);
    box.setText(text);
    std::vector<QPushButton*> buttons;
    for (const QString& answer : answers) buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    // Preferred must index answers; that button is both the Enter default and the Escape answer.
    box.setDefaultButton(buttons[preferred]);
    box.setEscapeButton(buttons[preferred]);
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // A dialog left without any button returns the preferred answer.
    return chosen == buttons.end() ? preferred : static_cast<int>(chosen - buttons.begin());
}

QString QtPlatform::input_box(const QString& prompt, const QString& title)
{
    sync_();
    QInputDialog dialog(parent_());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    dialog.setInputMode(QInputDialog::TextInput);
    // Cancel returns an empty string, so a caller cannot tell it from an accepted empty entry.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void QtPlatform::repaint_now()
{
    sync_();
    // Paint and timer events are handled here, while clicks and keys stay queued.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::wait(int hundredths)
{
    if (hundredths <= 0) return;
    sync_();
    // Sleep in a local event loop that paints but leaves clicks and keys queued
    // for after the running handler; a monotonic timer knows no midnight.
    QEventLoop loop;
    // Hundredths become milliseconds, so 50 waits 500 ms.
    QTimer::singleShot(hundredths * 10, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::end(int exit_code)
{
    // Hidden, not closed: a close would be a player's close request, asking again.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    // The program exits at once from inside the running handler, without returning to the event
    // loop.
    std::exit(exit_code);
}

// The seed is the current time in milliseconds, cut to 32 bits, so each run draws a different
// sequence.
void QtPlatform::seed() { random_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())); }

// Values are in the range 0 inclusive to 1 exclusive.
double QtPlatform::random() { return random_.generateDouble(); }
