#pragma once
// What the benchmarks share: a platform with seeded random numbers and no
// pauses, and a game in the middle of play.
#include "../tests/quiet_platform.h"
#include "events/wired_game.h"
#include "field/map_generation.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <random>

// Random numbers from a fixed seed; pauses take no time; no dialog is expected.
class BenchPlatform : public QuietPlatform {
public:
    Answer message_box(const QString& text, const QString&, Buttons) override
    {
        qFatal("unexpected message: %s", qPrintable(text));
    }
    int choice_box(const QString& text, const QString&, const QStringList&, int) override
    {
        qFatal("unexpected question: %s", qPrintable(text));
    }
    std::optional<QString> input_or_cancel(const QString&, const QString&) override { return QString(); }
    [[noreturn]] void end(int code) override { std::exit(code); }
    double random() override { return dist_(rng_); }

private:
    std::mt19937_64 rng_{12345};
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// A game in the middle of play: a generated map, a full inventory and clerk memory.
inline void Bench_set_up(Game& g)
{
    GameState& s = g.s;
    s.Message_speed = 3;
    s.Player_name = QStringLiteral("ベンチ");
    const i32 status[] = {3139062, 20, 300, 400, 60, 120, 50, 5, 12345, 5000, 0, 0, 38, 1, 0, 0, 0};
    for (int i = 1; i <= 17; ++i) s.Player_status(i) = status[i - 1];
    for (int i = 1; i <= 38; ++i) {
        s.Item_slot(i, 1) = i;
        s.Item_slot(i, 2) = 9;
    }
    for (int i = 1; i <= 997; ++i) {
        s.Clerk_memory(i, 1) = QStringLiteral("こんにちは%1").arg(i);
        s.Clerk_memory(i, 2) = QStringLiteral("元気ですか、%1さん").arg(i);
    }
    s.Clerk_memory_count = 997;
    s.Player_pos(1) = s.Player_pos(2) = kMapCentre;
    Map_make_start(g);
}

// Shows a widget as a window and waits until the window system has exposed it, so
// that painting it reaches the screen (a window not exposed yet paints nothing).
inline void Bench_show(QWidget& w)
{
    w.show();
    for (int i = 0; i < 2000 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

// Paints now what the game has asked to be painted, as the event loop does before the next event.
inline void Bench_paint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
