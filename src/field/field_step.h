#pragma once
// One step forward on the field and everything it brings.
#include "core/game_state.h"

struct Game;

// Looks ahead; bumps, takes an item from trees, meets a boss, or moves: scroll,
// new line, view, area counters, poison, pause, an item on the new cell, or a
// random encounter.
void Field_step(Game& g);
// Forgets the boss when a boss cell leaves the map.
void Boss_tile_check(Game& g, u8 code);
