#pragma once
// The hero of the tests of the status screen, its item menu and its menu.
#include "events/wired_game.h"
#include "status/status_screen.h"
#include "test_game.h"

// A level-5 hero on the field, about to open the status screen.
struct OnField {
    ScriptedPlatform p;
    WiredGame g{p};

    explicit OnField(const Bag& bag = {{1, 1}, {16, 3}})
    {
        g.s.Message_speed = 3;
        g.s.Player_name = QStringLiteral("勇者");
        Set_status(g.s, {3139062, 5, 100, 150, 25, 30, 10, 1, 500, 60, 0, 0, 0, 1, 0, 0, 0});
        Set_bag(g.s, bag);
        g.main.visible = true;
        g.main.left = 120;
        g.main.top = 80;
    }
    void open() { Command_status_Click(g); }
    QString text() const { return g.status.Text_setumei.caption; }
};
