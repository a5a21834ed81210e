// Long play on the real windows: meets all 65 enemies, one battle each, then
// walks 10,000 steps on the field, turning now and then, so that every field
// picture has been seen, and opens the status screen and the shop every
// thousand steps; then quits. Its peak memory is what hours of play cost.
// With --where it prints the resident memory of each kind of mapping at the end.
#include "battle/battle_start.h"
#include "bench_game.h"
#include "field/field_screen.h"
#include "field/field_step.h"
#include "memory_where.h"
#include "qt/binder.h"
#include "qt/memory_policy.h"
#include "qt/zoom.h"
#include "shop/shop_trade.h"
#include "status/status_screen.h"

#include <QApplication>
#include <cstdio>

namespace {
constexpr int kSteps = 10000;
}

int main(int argc, char** argv)
{
    Memory_policy();  // as the game's main does
    QApplication app(argc, argv);
    if (const std::optional<int> zoom = Zoom_from_environment())
        Set_zoom(*zoom);  // YUKIAKARI_ZOOM=200: figures at 200 %
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
    g.shop.Picture_shop.draw(ImageList::shop, 1, 0, 0);  // as the title's start-up does
    Pictures pictures(app.devicePixelRatio());
    pictures.render_ahead();  // as the game does once its title is painted
    Binder binder(g, pictures);
    g.main.visible = true;
    binder.sync();
    for (int n = 1; n <= kEnemyCount; ++n) {
        g.s.Enemy_status(ES::number) = n;
        g.s.Enemy_status(ES::level_offset) = Enemy_is_regular(n) ? 0 : kBossLevelOffset;
        binder.dispatch([&g] { Battle_start(g); });
        pictures.wait_for_renders();  // the enemy is seen before the next battle, as in play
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
    if (app.arguments().contains(QStringLiteral("--where"))) Print_memory_where();
    return 0;
}
