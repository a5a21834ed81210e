#pragma once
// What the map window shows of the state: the seen cells, the hero, the area numbers.
struct Game;

// Redraws the map window from the state when it is open; costs nothing when it is closed.
void Map_show(Game& g);
