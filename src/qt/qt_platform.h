#pragma once
// The platform on real Qt windows: message and input boxes, repainting,
// pauses that show the screen but hold input back, the end, random numbers.
#include "core/platform.h"

#include <QRandomGenerator>
#include <functional>

class QWidget;

class QtPlatform : public Platform {
public:
    // `sync` brings the windows up to date with the game; `parent` names the window dialogs belong to.
    QtPlatform(std::function<void()> sync, std::function<QWidget*()> parent);

    Answer message_box(const QString& text, const QString& title, Buttons buttons) override;
    int choice_box(const QString& text, const QString& title, const QStringList& answers, int preferred) override;
    std::optional<QString> input_or_cancel(const QString& prompt, const QString& title) override;
    void repaint_now() override;
    void wait(int hundredths) override;
    [[noreturn]] void end(int exit_code) override;
    void seed() override;
    double random() override;

    // Runs as the game ends, before the process does: what must stop or be let go
    // before static destructors run (the picture worker, the save folder's lock).
    std::function<void()> before_end;

private:
    std::function<void()> sync_;
    std::function<QWidget*()> parent_;
    QRandomGenerator random_;
};
