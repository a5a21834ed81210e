#pragma once
// The field map's generation: the terrain of the new edge line after each
// step, the spacing of obstacles, the treasure mound, shop and boss chances,
// the items lying on cells, and the whole starting map of a new game.
#include "core/game_state.h"

struct Game;

// True for the codes that stop the hero and fail the spacing test: trees, rocks, shop, boss.
bool Map_is_blocking(u8 code);

// Fills the new edge line on the side the hero travels (Player_status(14)):
// terrain cell by cell, then the specials, then the items. The line still
// holds the copy left by the scroll; cells that get no new terrain keep it.
// Any direction other than 1..4 names no line and changes nothing.
void Map_make_line(Game& g);

// Chooses the terrain of one cell: open 1/3, grass 2/9, trees or rocks 2/9
// each, the last two only where the spacing test allows. Sets flag to true
// first; a refused candidate leaves the cell as it was.
void Map_pick_tile(Game& g, u8& column, u8& row, bool& flag);

// The spacing test for the direction of travel: sets flag to false when a
// cell diagonally behind this one (toward the hero) holds a blocking code.
// Cells off the map are not looked at. Never sets flag to true.
void Map_check_neighbors(Game& g, u8& column, u8& row, bool& flag);

// The line's three chances: a treasure mound (1 in 35), a shop (1 in 7, with
// the spacing test) and a boss (draw of 1 in 2 on every line; placed only when
// no boss is on the map, the spacing test passes and a boss is due). The
// coordinate naming the line is kept; the other (column when travelling north
// or south, row when travelling east or west) is overwritten with each drawn
// position. Any direction other than 1..4 makes no draw and changes nothing.
void Map_place_specials(Game& g, u8& column, u8& row, bool& flag);

// Sets the item lying on a cell from its terrain: grass 1/100 (item 17 or 29),
// trees 1/100 (item 19), a treasure mound always one of eight; otherwise none.
void Map_place_item(Game& g, u8& column, u8& row);

// The starting map of a new game, built row by row from the southern edge up
// while facing north, then the hero's cell and the cell ahead cleared. The
// caller has zeroed the map, Boss_area and the area counters first.
void Map_make_start(Game& g);
