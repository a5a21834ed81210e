// The game's own start-up (save file included), ending once the title window is
// shown and painted.
// Run it in a folder that holds data.dat. With --where it prints where its memory sits.
#include "memory_where.h"
#include "qt/memory_policy.h"
#include "qt/run_game.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    Memory_policy();  // as the game's main does
    QApplication app(argc, argv);
    return Run_game(app, [](const Pictures&) {
        // Painted for certain, text included, even before the window system exposes it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->grab();
        if (QApplication::arguments().contains(QStringLiteral("--where"))) Print_memory_where();
        QApplication::quit();
    });
}
