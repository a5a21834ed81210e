// 雪灯月鈴花影: starts the game in the current directory, which holds data.dat.
#include "qt/memory_policy.h"
#include "qt/run_game.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Memory_policy();
    QApplication app(argc, argv);
    return Run_game(app);
}
