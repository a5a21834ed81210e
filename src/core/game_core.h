#pragma once
// What the game's core routines work on: the state and the platform. The
// windows come on top of it in Game, so nothing here depends on a screen.
#include "core/game_state.h"
#include "core/platform.h"

#include <QByteArray>

struct GameCore {
    GameState s;
    Platform& p;
    // data.dat as this game last wrote or read it, to tell whether a save now would change it.
    QByteArray saved_record;

    explicit GameCore(Platform& platform) : p(platform) {}
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;
};
