#pragma once
#include "core/game_state.h"

// Fills the constant tables (items, weapons, shop goods, enemies, growth factors), in that order.
void Tables_fill(GameState& s);
