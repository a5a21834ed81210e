#include "windows/map_view.h"

#include "windows/game.h"
#include "windows/views.h"

namespace {
// The map's marks in their picture list: a terrain code's tile, the hero by facing.
int terrain_mark(u8 code) { return code + 1; }
int hero_mark(int direction) { return terrain_mark(Terrain::boss) + direction; }
}

void Map_show(Game& g)
{
    if (!g.map.visible) return;
    const GameState& s = g.s;
    PictureBox& canvas = g.map.Picture_chizu;
    canvas.clear();
    for (int row = 1; row <= kMapSize; ++row)
        for (int column = 1; column <= kMapSize; ++column) {
            if (!s.Map_seen(row, column)) continue;
            const int x = (column - 1) * kMapCellPixels, y = (row - 1) * kMapCellPixels;
            const u8 code = s.Map_tile(row, column);
            // What the view showed there: its terrain, never an item lying on it.
            if (code <= Terrain::boss) canvas.draw(ImageList::chizu, terrain_mark(code), x, y);
        }
    const int direction = s.Player_status(PS::direction);
    if (direction >= 1 && direction <= 4)
        canvas.draw(ImageList::chizu, hero_mark(direction), (kMapCentre - 1) * kMapCellPixels,
                    (kMapCentre - 1) * kMapCellPixels);
    canvas.refresh();
    for (int d = 1; d <= 4; ++d) Area_label_show(g, d);
}
