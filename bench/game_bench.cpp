// Timings of the game's work that a player waits on: saving, loading, one new
// map line, drawing the view including its composition into the picture, a
// battle's start, opening the status screen and the shop, the clerk's talk and
// the trade's passwords.
#include "battle/battle_start.h"
#include "bench_game.h"
#include "core/save_file.h"
#include "field/field_step.h"
#include "moment_probe.h"
#include "qt/binder.h"
#include "qt/memory_policy.h"
#include "qt/widgets.h"
#include "qt/zoom.h"
#include "shop/clerk_talk.h"
#include "shop/shop_trade.h"
#include "status/status_screen.h"
#include "trade/trade_codes.h"
#include "windows/map_view.h"
#include "windows/view.h"

#include "windows/form_main.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// A game in play with the view's canvas on screen, painted as the game paints it:
// what changed, before the next event.
struct OnScreen {
    BenchPlatform p;
    WiredGame g{p};
    std::unique_ptr<Pictures> pictures = std::make_unique<Pictures>(qApp->devicePixelRatio());
    std::unique_ptr<CanvasWidget> canvas;
    // The pictures rendered ahead, as the game has them once the title has stood a moment.
    OnScreen()
    {
        Bench_set_up(g);
        fresh_pictures();
        pictures->render_ahead();
        pictures->wait_for_renders();
    }
    // Forgets every rendered picture, as before the first meeting.
    void fresh_pictures()
    {
        canvas.reset();
        pictures = std::make_unique<Pictures>(qApp->devicePixelRatio());
        canvas = std::make_unique<CanvasWidget>(nullptr, *pictures, Qt::darkRed);
        canvas->resize(QSizeF(964 * Zoom(), 330 * Zoom()).toSize());  // the view's canvas at the zoom
        Bench_show(*canvas);
        compose();
    }
    void compose()
    {
        canvas->sync(g.main.Picture_back);
        Bench_paint();
    }
};

// A game in play on its real windows, the field shown.
struct OnWindows {
    BenchPlatform p;
    WiredGame g{p};
    Pictures pictures;
    Binder binder{g, pictures};
    OnWindows()
    {
        Bench_set_up(g);
        View_draw(g);  // the field with its view, painted again whenever the field comes back
        g.main.visible = true;
        binder.sync();
        Bench_show(*binder.window(g.main)->window());
    }
    // Times opening a screen through the real windows, or going back from it to the field.
    void time_switch(benchmark::State& state, void (*open)(Game&), void (*close)(Game&), bool time_back = false)
    {
        const auto run = [this](void (*handler)(Game&)) {
            binder.dispatch([this, handler] { handler(g); });
            Bench_paint();
        };
        for (auto _ : state) {
            if (time_back) {
                state.PauseTiming();
                run(open);
                state.ResumeTiming();
                run(close);
            } else {
                run(open);
                state.PauseTiming();
                run(close);
                state.ResumeTiming();
            }
        }
    }
};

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
    WiredGame g(p);
    Bench_set_up(g);
    for (auto _ : state) Data_save(g);
}
BENCHMARK(BM_Data_save)->Unit(benchmark::kMicrosecond);

void BM_Data_load(benchmark::State& state)
{
    InTempDir tmp;
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
    Data_save(g);
    for (auto _ : state) Data_load(g);
}
BENCHMARK(BM_Data_load)->Unit(benchmark::kMicrosecond);

void BM_Map_make_line(benchmark::State& state)
{
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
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
    OnScreen screen;
    Game& g = screen.g;
    for (int r = 20; r <= 30; ++r)
        for (int c = 20; c <= 30; ++c) g.s.Map_tile(r, c) = static_cast<u8>((r + c) % 7);
    int direction = 0;
    for (auto _ : state) {
        g.s.Player_status(PS::direction) = direction % 4 + 1;
        ++direction;
        View_draw(g);
        screen.compose();
    }
}
BENCHMARK(BM_View_draw)->Unit(benchmark::kMicrosecond);

// The map window redrawn as after a step with every cell seen (the most it ever draws),
// and its composition on a canvas of the map's size.
void BM_Map_show(benchmark::State& state)
{
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
    g.s.Map_seen.fill(true);
    g.map.visible = true;
    Pictures pictures;
    pictures.render_ahead();
    pictures.wait_for_renders();
    CanvasWidget canvas(nullptr, pictures, Qt::black);
    canvas.resize(QSizeF(kMapSidePixels * Zoom(), kMapSidePixels * Zoom()).toSize());
    Bench_show(canvas);
    for (auto _ : state) {
        Map_show(g);
        canvas.sync(g.map.Picture_chizu);
        Bench_paint();
    }
}
BENCHMARK(BM_Map_show)->Unit(benchmark::kMicrosecond);

// One step on open ground without items (its pause takes no time here), with the
// new line, the view and its composition; a random battle may start now and then.
void BM_Field_step(benchmark::State& state)
{
    OnScreen screen;
    Game& g = screen.g;
    for (auto _ : state) {
        g.s.Map_item.fill(0);
        g.s.Map_tile(24, 25) = 0;
        g.s.Player_status(PS::battle_lock) = 0;
        Field_step(g);
        screen.compose();
    }
}
BENCHMARK(BM_Field_step)->Unit(benchmark::kMicrosecond);

// A battle against an enemy met for the first time: its picture is rendered.
// The GUI thread's whole part of a first meeting: the handler, the composition
// that starts the enemy's render, and the composition again when the picture
// arrives. The worker's render lies in the wall time, not in the CPU time.
void BM_Battle_start_first_meeting(benchmark::State& state)
{
    OnScreen screen;
    Game& g = screen.g;
    int enemy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        View_draw(g);  // met on the field: the view under the enemy is composed again when it arrives
        screen.fresh_pictures();
        g.s.Enemy_status(1) = enemy % 65 + 1;
        g.s.Enemy_status(2) = 0;
        ++enemy;
        state.ResumeTiming();
        Battle_start(g);
        screen.compose();
        screen.pictures->wait_for_renders();
        Bench_paint();  // the enemy painted in
    }
}
BENCHMARK(BM_Battle_start_first_meeting)->Unit(benchmark::kMillisecond)->Iterations(65);

// The worker's part of a first meeting: one enemy picture rendered, every enemy in turn.
void BM_Enemy_render(benchmark::State& state)
{
    int kind = 0;
    for (auto _ : state) {
        const EnemyPicture picture = *Enemy_picture(kind % 65 + 1);
        ++kind;
        benchmark::DoNotOptimize(Picture_image(picture.list, picture.index, qApp->devicePixelRatio() * Zoom()));
    }
}
BENCHMARK(BM_Enemy_render)->Unit(benchmark::kMillisecond)->Iterations(65);

// Counts the paints of the widgets it watches.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Lets the view's nudge run out as it does between a player's keys: each frame
// that paints is a moment of its own, measured on the GUI thread. Its wall time
// and voluntary switches include the wait for the frame's timer.
void Run_out_nudge(CanvasWidget& view, MomentProbe& probe, std::vector<MomentCost>& moments, const std::string& kind)
{
    PaintCounter counter;
    view.installEventFilter(&counter);
    while (view.nudging()) {
        const int paints = counter.paints;
        probe.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (counter.paints != paints) moments.push_back(probe.stop(kind));
    }
    view.removeEventFilter(&counter);
}

// The counters of a run of moments, ranked by the GUI thread's CPU time, and its
// five worst moments in full on stderr.
void Report_worst(benchmark::State& state, const char* name, std::vector<MomentCost> moments)
{
    constexpr std::size_t kShown = 5;
    std::sort(moments.begin(), moments.end(),
              [](const MomentCost& a, const MomentCost& b) { return a.cpu_ms < b.cpu_ms; });
    const std::size_t n = moments.size();
    state.counters["worst_ms"] = moments.back().cpu_ms;
    state.counters["median_ms"] = moments[n / 2].cpu_ms;
    state.counters["p99_ms"] = moments[(n * 99 + 99) / 100 - 1].cpu_ms;  // nearest rank
    long faults = 0;
    for (const MomentCost& m : moments) faults = std::max(faults, m.minor_faults + m.major_faults);
    state.counters["worst_faults"] = static_cast<double>(faults);
    std::fprintf(stderr, "%s: the %zu worst of %zu moments (round:action)\n", name, std::min(kShown, n), n);
    std::fprintf(stderr, "  %-18s %8s %8s %6s %6s %6s %6s %12s\n", "kind", "cpu_ms", "wall_ms", "minflt", "majflt",
                 "vcsw", "ivcsw", "instructions");
    for (std::size_t i = n; i > n - std::min(kShown, n); --i) {
        const MomentCost& m = moments[i - 1];
        std::fprintf(stderr, "  %-18s %8.3f %8.3f %6ld %6ld %6ld %6ld %12lld\n", m.kind.c_str(), m.cpu_ms, m.wall_ms,
                     m.minor_faults, m.major_faults, m.voluntary_switches, m.involuntary_switches,
                     static_cast<long long>(m.instructions));
    }
}

// What a key does on the field.
const char* Key_kind(int key)
{
    if (key == Key::e) return "step";
    return key == Key::s ? "turn left" : "turn right";
}

// A moment's kind with where it fell: its round of the benchmark and its action in the round.
std::string Moment_kind(const char* what, int round, int action)
{
    std::string kind = what;
    kind += ' ';
    kind += std::to_string(round);
    kind += ':';
    kind += std::to_string(action);
    return kind;
}

// The first moments of a game as a player meets them, no warm-up: the pictures
// rendered ahead on the worker while the title stands (as the game does), the field
// shown, then 50 steps and turns on the real windows, each key's handler and paint
// timed on the GUI thread, and each frame of the nudge that a blocked step starts.
// A battle met on the way is left at once, untimed (its first meetings are
// BM_First_meetings'). Counters: the worst moment, the median, the 99th percentile and the
// most page faults of any moment; the five worst moments are printed in full.
void BM_First_steps(benchmark::State& state)
{
    constexpr int kActions = 50;
    static const int kKeys[] = {Key::e, Key::e, Key::f, Key::e, Key::e, Key::s, Key::e, Key::s, Key::e, Key::e};
    std::vector<MomentCost> moments;
    MomentProbe probe;
    int round = 0;
    for (auto _ : state) {
        ++round;
        BenchPlatform p;
        WiredGame g{p};
        Pictures pictures;
        pictures.render_ahead();
        Binder binder{g, pictures};
        Bench_set_up(g);
        pictures.wait_for_renders();  // the title stands while the player names the hero
        binder.dispatch([&] {
            View_draw(g);
            g.main.visible = true;
        });
        Bench_show(*binder.window(g.main));
        Bench_paint();
        CanvasWidget* view = binder.window(g.main)->findChild<CanvasWidget*>("Picture_back");
        for (int i = 0; i < kActions; ++i) {
            const int key = kKeys[i % std::size(kKeys)];
            probe.start();
            binder.dispatch([&] { g.main.on_key(key); });
            Bench_paint();
            moments.push_back(probe.stop(Moment_kind(Key_kind(key), round, i + 1)));
            Run_out_nudge(*view, probe, moments, Moment_kind("nudge frame", round, i + 1));
            if (g.s.Player_status(PS::battle_lock) == 1) {
                g.s.Player_status(PS::battle_lock) = 0;
                Form_main_field_layout(g.main);
                View_draw(g);
                binder.sync();
                pictures.wait_for_renders();
                Bench_paint();
            }
        }
    }
    Report_worst(state, "BM_First_steps", moments);
}
BENCHMARK(BM_First_steps)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first meeting of each of the first five enemies, each a single handler:
// the battle screen, and the enemy painted in when the worker's render arrives.
void BM_First_meetings(benchmark::State& state)
{
    std::vector<MomentCost> moments;
    MomentProbe probe;
    int round = 0;
    for (auto _ : state) {
        ++round;
        OnScreen screen;
        Game& g = screen.g;
        for (int enemy = 1; enemy <= 5; ++enemy) {
            View_draw(g);
            screen.compose();
            g.s.Enemy_status(ES::number) = enemy;
            g.s.Enemy_status(ES::level_offset) = 0;
            probe.start();
            Battle_start(g);
            screen.compose();
            screen.pictures->wait_for_renders();
            Bench_paint();
            moments.push_back(probe.stop(Moment_kind("meeting", round, enemy)));
        }
    }
    Report_worst(state, "BM_First_meetings", moments);
}
BENCHMARK(BM_First_meetings)->Unit(benchmark::kMillisecond)->Iterations(3);

// A later battle against the same enemy: its picture is already there.
void BM_Battle_start_again(benchmark::State& state)
{
    OnScreen screen;
    Game& g = screen.g;
    g.s.Enemy_status(1) = 61;
    g.s.Enemy_status(2) = 4;
    Battle_start(g);
    screen.compose();
    screen.pictures->wait_for_renders();
    for (auto _ : state) {
        state.PauseTiming();
        View_draw(g);  // met on the field, as the battle before ended
        screen.compose();
        state.ResumeTiming();
        Battle_start(g);
        screen.compose();
    }
}
BENCHMARK(BM_Battle_start_again)->Unit(benchmark::kMicrosecond);

// Opening the status screen from the field with a full bag (list filled, numbers
// shown, the real windows brought up to date and painted).
void BM_Status_open(benchmark::State& state)
{
    OnWindows w;
    w.time_switch(state, Command_status_Click, Status_close);
}
BENCHMARK(BM_Status_open)->Unit(benchmark::kMicrosecond);

// Going back from the status screen to the field, which is painted again with its view.
void BM_Status_back(benchmark::State& state)
{
    OnWindows w;
    w.time_switch(state, Command_status_Click, Status_close, true);
}
BENCHMARK(BM_Status_back)->Unit(benchmark::kMicrosecond);

// Walking into the shop with its picture already rendered, and leaving again.
void BM_Shop_open(benchmark::State& state)
{
    OnWindows w;
    w.g.shop.Picture_shop.draw(ImageList::shop, 1, 0, 0);
    w.binder.dispatch([&w] { Shop_enter(w.g); });  // the first visit renders the picture
    w.binder.dispatch([&w] { Command_deru_Click(w.g); });
    w.time_switch(state, Shop_enter, Command_deru_Click);
}
BENCHMARK(BM_Shop_open)->Unit(benchmark::kMicrosecond);

// The clerk with a full memory of 997 pairs: every new phrase is searched for
// in all of them, completes a pair and pushes the oldest out.
void BM_Clerk_talk(benchmark::State& state)
{
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Clerk_talk(g, QStringLiteral("新しい言葉%1").arg(n++)));
}
BENCHMARK(BM_Clerk_talk)->Unit(benchmark::kMicrosecond);

// Making a password (block and kanji), and reading a typed one through every check.
void BM_Trade_password_make(benchmark::State& state)
{
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
    for (auto _ : state) benchmark::DoNotOptimize(Trade_encode(Trade_make_block2(g, 38, 9, 3139062, 5247042, 999)));
}
BENCHMARK(BM_Trade_password_make)->Unit(benchmark::kMicrosecond);

void BM_Trade_password_read(benchmark::State& state)
{
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
    const QString typed = QStringLiteral(" 「") + Trade_encode(Trade_make_block2(g, 38, 9, 3139062, 5247042, 999)) +
                          QStringLiteral("」 ");
    for (auto _ : state) benchmark::DoNotOptimize(Trade_read_password(typed, Password::answer));
}
BENCHMARK(BM_Trade_password_read)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Memory_policy();  // as the game's main does
    QApplication app(argc, argv);
    if (const std::optional<int> zoom = Zoom_from_environment())
        Set_zoom(*zoom);  // YUKIAKARI_ZOOM=200: figures at 200 %
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
