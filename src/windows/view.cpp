/*
 * Maps the facing direction and each picture slot of the four depth rows to a map cell and a
 * canvas position. View_draw then paints the rows from the farthest to the nearest, so nearer
 * terrain covers what lies behind it. Drawing also marks the hero's cell and every cell in view as
 * seen, and ends by redrawing the map so that it includes them.
 */
#include "windows/view.h"

#include "windows/game.h"
#include "windows/map_view.h"

namespace {
constexpr int kWindowX = 414;  // canvas x of the view window's left edge
constexpr ImageList kTerrainLists[4] = {ImageList::obje1, ImageList::obje2, ImageList::obje3, ImageList::obje4};
}

int View_cells_in_row(int depth)
{
    switch (depth) {
    case 1:
        return 3;
    case 2:
        return 3;
    case 3:
        return 5;
    case 4:
        return 7;
    default:
        return 0;
    }
}

MapCell View_cell(int direction, int depth, int i)
{
    const int n = View_cells_in_row(depth);
    const MapCell ahead = Direction_step(direction);
    // A zero step means there is no facing, so no cell is shown.
    if (i < 1 || i > n || ahead == MapCell{0, 0}) return {0, 0};
    // The middle picture has offset 0: a row of 5 (depth 3) gives offsets -2..2, and a row of 3
    // gives -1..1.
    const int s = i - (n + 1) / 2;  // sideways offset, negative to the hero's left
    // The hero's right is a quarter turn clockwise from ahead: (column, -row) of the step.
    return {kMapCentre + depth * ahead.row + s * ahead.column, kMapCentre + depth * ahead.column - s * ahead.row};
}

int View_x(int depth, int i)
{
    switch (depth) {
    case 1:
        // The cell straight ahead, i = 2, lands at 414 + 930 - 879 = 465.
        return kWindowX + 465 * i - 879;
    case 2:
        return kWindowX + 241 * i - 323;
    case 3:
        return kWindowX + 124 * i - 157;
    case 4:
        return kWindowX + 79 * (i - 1);
    default:
        return 0;
    }
}

int View_y(int depth)
{
    switch (depth) {
    case 1:
        return 15;
    case 2:
        return 88;
    case 3:
        return 125;
    case 4:
        return 137;
    default:
        return 0;
    }
}

void View_draw_object(Game& g, int x, int y, u8 code, int depth)
{
    if (code == Terrain::open || code > Terrain::boss || depth < 1 || depth > 4) return;
    g.main.Picture_back.draw(kTerrainLists[depth - 1], code, x, y);
}

void View_draw(Game& g)
{
    PictureBox& canvas = g.main.Picture_back;
    const int direction = g.s.Player_status(PS::direction);
    // The hero's own cell counts as seen even when the facing is outside 1..4.
    g.s.Map_seen(kMapCentre, kMapCentre) = true;
    if (direction >= 1 && direction <= 4) {
        canvas.draw(ImageList::haikei, direction, kWindowX, 0);
        // The farthest row is drawn first, so nearer pictures are drawn over it.
        for (int depth = 4; depth >= 1; --depth) {
            const int n = View_cells_in_row(depth);
            for (int i = 1; i <= n; ++i) {
                const MapCell cell = View_cell(direction, depth, i);
                g.s.Map_seen(cell.row, cell.column) = true;
                const u8 code = g.s.Map_tile(cell.row, cell.column);
                // Only the middle picture of the nearest row can be the boss straight ahead.
                const bool boss_ahead = depth == 1 && i == 2 && code == Terrain::boss;
                if (boss_ahead && g.s.Boss_battle) continue;
                View_draw_object(g, View_x(depth, i), View_y(depth), code, depth);
            }
        }
    }
    // One refresh for the whole frame, including the early case where nothing was drawn.
    canvas.refresh();
    Map_show(g);
}
