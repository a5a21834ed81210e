#pragma once
// What the game asks of the machine it runs on: dialogs, repainting, pauses,
// ending, and random numbers. The Qt front end implements it for real; tests
// use a scripted one with given answers, given draws and a fake clock.
#include <QString>
#include <QStringList>
#include <optional>

enum class Buttons { Ok, YesNo, YesNoDefaultNo };
enum class Answer { Ok, Yes, No };

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box; returns the button pressed.
    virtual Answer message_box(const QString& text, const QString& title, Buttons buttons) = 0;
    // Modal box that offers the answers as buttons, left to right, and returns
    // the index of the one chosen; `preferred` is the default button and what
    // Escape or closing the box gives.
    virtual int choice_box(const QString& text, const QString& title, const QStringList& answers, int preferred) = 0;
    // Modal input box; returns the typed text, or nothing when it is cancelled
    // (キャンセル, Escape or its close box).
    virtual std::optional<QString> input_or_cancel(const QString& prompt, const QString& title) = 0;
    // The same box where a cancel means no answer: an empty text.
    QString input_box(const QString& prompt, const QString& title)
    {
        return input_or_cancel(prompt, title).value_or(QString());
    }
    // Puts the current state of every window on screen now. Input that
    // arrives meanwhile waits until the running handler has finished.
    virtual void repaint_now() = 0;
    // Holds the game still for the given hundredths of a second, showing the
    // screen as it is and taking no input.
    virtual void wait(int hundredths) = 0;
    // Closes every window and ends the program; does not return.
    [[noreturn]] virtual void end(int exit_code) = 0;
    // Seeds the random numbers from the clock (once, at start-up).
    virtual void seed() = 0;
    // A random value uniform in [0, 1).
    virtual double random() = 0;

    // A draw from 1..n and a draw from 0..n-1, as every random rule of the game is written.
    int draw(int n) { return static_cast<int>(random() * n) + 1; }
    int draw0(int n) { return static_cast<int>(random() * n); }
};
