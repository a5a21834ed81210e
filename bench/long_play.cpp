// Long play on the real windows: meets all 65 enemies, one battle each, then
// walks 10,000 steps on the field, turning now and then, so that every field
// picture has been seen, and opens the status screen and the shop every
// thousand steps; then quits. Its peak memory is what hours of play cost.
// With --where it prints the resident memory of each kind of mapping at the end.
#include "bench_game.h"
#include "battle/battle_start.h"
#include "field/field_screen.h"
#include "field/field_step.h"
#include "shop/shop_trade.h"
#include "status/status_screen.h"
#include "qt/binder.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <map>

namespace {
constexpr int kSteps = 10000;

// Resident kibibytes of each mapping's name (heap, stack, a file, anonymous), largest first.
void print_where()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return;
    std::map<QString, long> kib;
    QString name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 5 && f[0].contains('-')) name = f.size() >= 6 ? QString::fromUtf8(f[5]) : QStringLiteral("[anonymous]");
        else if (f.size() >= 2 && f[0] == "Rss:") kib[name] += f[1].toLong();
    }
    std::multimap<long, QString, std::greater<>> sorted;
    long total = 0;
    for (const auto& [n, k] : kib) sorted.emplace(k, n), total += k;
    std::printf("resident %ld KiB\n", total);
    for (const auto& [k, n] : sorted)
        if (k >= 128) std::printf("%8ld KiB  %s\n", k, qPrintable(n));
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
    Pictures pictures(app.devicePixelRatio());
    Binder binder(g, pictures);
    g.main.visible = true;
    binder.sync();
    for (int n = 1; n <= kEnemyCount; ++n) {
        g.s.Enemy_status(ES::number) = n;
        g.s.Enemy_status(ES::level_offset) = n > kBossNumberOffset ? 4 : 0;
        binder.dispatch([&g] { Battle_start(g); });
        binder.window(g.main)->repaint();
    }
    for (int step = 0; step < kSteps; ++step) {
        // Open ground ahead and no battle, so that every step walks and redraws the view.
        g.s.Player_status(PS::battle_lock) = 0;
        g.s.Map_item.fill(0);
        const MapCell ahead = Cell_ahead(g.s.Player_status(PS::direction));
        g.s.Map_tile(ahead.row, ahead.column) = 0;
        if (step % 7 == 0) binder.dispatch([&g] { Field_turn(g, 1); });
        binder.dispatch([&g] { Field_step(g); });
        binder.window(g.main)->repaint();
        if (step % 1000 == 999) {
            binder.dispatch([&g] { Command_status_Click(g); });
            binder.dispatch([&g] { Status_close(g); });
            binder.dispatch([&g] { Shop_enter(g); });
            binder.dispatch([&g] { Command_deru_Click(g); });
        }
    }
    if (app.arguments().contains(QStringLiteral("--where"))) print_where();
    return 0;
}
