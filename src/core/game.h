#pragma once
// The game's one context: its state, its platform and its windows. Every
// routine takes it by reference; there are no globals.
#include "core/game_state.h"
#include "platform/platform.h"
#include "screens/form_main.h"
#include "screens/events.h"
#include "screens/form_title.h"

struct Game {
    GameState s;
    Platform& p;
    Form_title title;
    Form_main main;

    explicit Game(Platform& platform) : p(platform) { Events_wire(*this); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
};
