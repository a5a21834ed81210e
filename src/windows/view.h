#pragma once
// The first-person view on the field screen: the background for the direction
// faced and the terrain of the 18 cells ahead, in four rows of depth.
#include "core/game_state.h"

struct Game;

// Pictures in the row `depth` cells ahead (1..4): 3, 3, 5, 7; 0 for any other depth.
int View_cells_in_row(int depth);
// The map cell shown as the i-th picture from the left of the row `depth`
// ahead, facing `direction` (1..4), with the hero on (25, 25). {0, 0} for a
// direction, depth or i outside the view.
MapCell View_cell(int direction, int depth, int i);
// Canvas pixel position of the i-th picture of the row `depth` ahead.
int View_x(int depth, int i);
int View_y(int depth);

// Redraws the view into Picture_back and shows it with one refresh. During a
// boss battle the boss cell directly ahead is left out, so the boss's own
// picture stands alone. A facing direction outside 1..4 has no background:
// nothing is drawn, the canvas is only refreshed.
void View_draw(Game& g);

// Draws picture `code` (1..6) of the terrain list for `depth` (1..4) with its
// top-left corner at canvas (x, y). Code 0, a code above 6 or another depth draws nothing.
void View_draw_object(Game& g, int x, int y, u8 code, int depth);
