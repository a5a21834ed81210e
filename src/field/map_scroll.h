#pragma once
// Moving the map one cell under the hero as he steps forward.
struct Game;

// Copies every line of Map_tile and Map_item one cell toward the hero's back,
// for the direction of travel (Player_status(14)). The line behind drops off;
// the edge line ahead is left as it was, for Map_make_line to fill. Any
// direction other than 1..4 moves nothing.
void Map_scroll(Game& g);
