// 雪灯月鈴花影: starts the game in the current directory, which holds data.dat.
#include "qt/run_game.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return Run_game(app);
}
