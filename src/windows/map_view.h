#pragma once
// What the map window shows of the state: the seen cells, the hero, the area numbers.
#include "windows/image_lists.h"

struct Game;
struct GameState;

// The size the map shows its cells at: the largest of its mark lists at which every
// seen cell fits the picture around the hero (8 pixels when the whole map is seen).
struct MapScale {
    ImageList list;
    int cell;  // pixels
};
MapScale Map_scale(const GameState& s);

// Redraws the map window from the state when it is open; costs nothing when it is closed.
void Map_show(Game& g);
