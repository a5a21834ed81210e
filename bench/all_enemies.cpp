// Meets all 65 enemies on the real field screen, one battle each, then quits:
// its peak memory is the game's after every enemy picture has been shown. The
// field's own pictures are left out, so the figure shows what enemies cost.
#include "bench_game.h"
#include "battle/battle_start.h"
#include "qt/binder.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BenchPlatform p;
    WiredGame g(p);
    Bench_set_up(g);
    Pictures pictures(app.devicePixelRatio());
    Binder binder(g, pictures);
    g.main.visible = true;
    for (int n = 1; n <= kEnemyCount; ++n) {
        g.s.Enemy_status(1) = n;
        g.s.Enemy_status(2) = n > 60 ? 4 : 0;
        Battle_start(g);
        binder.sync();
        binder.window(g.main)->repaint();
    }
    return 0;
}
