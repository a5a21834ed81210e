// Timings of the game's work that a player waits on: saving, loading, one new
// map line, and drawing the view including its composition into the picture.
#include "core/game.h"
#include "core/save_file.h"
#include "core/tables.h"
#include "field/map_generation.h"
#include "field/view.h"
#include "platform/qt/widgets.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {
// Random numbers from a fixed seed; no dialogs are expected on these paths.
class BenchPlatform : public Platform {
public:
    Answer message_box(const QString& text, const QString&, Buttons) override
    {
        qFatal("unexpected message: %s", qPrintable(text));
    }
    QString input_box(const QString&, const QString&) override { return {}; }
    void repaint_now() override {}
    void wait(int) override {}
    [[noreturn]] void end(int code) override { std::exit(code); }
    void seed() override {}
    double random() override { return dist_(rng_); }

private:
    std::mt19937_64 rng_{12345};
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// A game in the middle of play: a generated map, a full inventory and clerk memory.
void set_up(Game& g)
{
    Tables_fill(g.s);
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

struct InTempDir {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    InTempDir() { QDir::setCurrent(dir.path()); }
    ~InTempDir() { QDir::setCurrent(previous); }
};

void BM_Data_save(benchmark::State& state)
{
    InTempDir tmp;
    BenchPlatform p;
    Game g(p);
    set_up(g);
    for (auto _ : state) Data_save(g);
}
BENCHMARK(BM_Data_save)->Unit(benchmark::kMicrosecond);

void BM_Data_load(benchmark::State& state)
{
    InTempDir tmp;
    BenchPlatform p;
    Game g(p);
    set_up(g);
    Data_save(g);
    for (auto _ : state) Data_load(g);
}
BENCHMARK(BM_Data_load)->Unit(benchmark::kMicrosecond);

void BM_Map_make_line(benchmark::State& state)
{
    BenchPlatform p;
    Game g(p);
    set_up(g);
    int direction = 0;
    for (auto _ : state) {
        g.s.Player_status(PS::direction) = direction % 4 + 1;
        ++direction;
        Map_make_line(g);
    }
}
BENCHMARK(BM_Map_make_line)->Unit(benchmark::kMicrosecond);

// The view as a turn draws it: the recorded drawings and their composition on the canvas.
void BM_View_draw(benchmark::State& state)
{
    BenchPlatform p;
    Game g(p);
    set_up(g);
    for (int r = 20; r <= 30; ++r)
        for (int c = 20; c <= 30; ++c) g.s.Map_tile(r, c) = static_cast<u8>((r + c) % 7);
    Pictures pictures;
    CanvasWidget canvas(nullptr, pictures, Qt::darkRed);
    canvas.resize(964, 330);
    int direction = 0;
    for (auto _ : state) {
        g.s.Player_status(PS::direction) = direction % 4 + 1;
        ++direction;
        View_draw(g);
        canvas.sync(g.main.Picture_back);
    }
}
BENCHMARK(BM_View_draw)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
