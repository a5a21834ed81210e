#pragma once
// The game's one context: its state, its platform and its windows. Every
// routine takes it by reference; there are no globals.
#include "core/game_core.h"
#include "screens/form_main.h"
#include "screens/form_shop.h"
#include "screens/form_status.h"
#include "screens/form_title.h"
#include "screens/window_table.h"

struct Game : GameCore {
    Form_title title;
    Form_main main;
    Form_shop shop;
    Form_status status;

    explicit Game(Platform& platform) : GameCore(platform) { Events_wire(*this); }
};
