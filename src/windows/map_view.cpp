#include "windows/map_view.h"

#include "windows/game.h"
#include "windows/views.h"

#include <algorithm>
#include <cstdlib>

namespace {
// The map's marks in their picture list: a terrain code's tile, the hero by facing.
int terrain_mark(u8 code) { return code + 1; }
int hero_mark(int direction) { return terrain_mark(Terrain::boss) + direction; }
}

MapScale Map_scale(const GameState& s)
{
    // How far from the hero the seen cells reach: the map shows that much, and no more.
    int reach = 1;
    for (int row = 1; row <= kMapSize; ++row)
        for (int column = 1; column <= kMapSize; ++column)
            if (s.Map_seen(row, column))
                reach = std::max({reach, std::abs(row - kMapCentre), std::abs(column - kMapCentre)});
    const int across = 2 * reach + 1;
    for (ImageList list : kMapMarkLists)
        if (Map_mark_pixels(list) * across <= kMapSidePixels) return {list, Map_mark_pixels(list)};
    return {ImageList::chizu8, 8};
}

void Map_show(Game& g)
{
    if (!g.map.visible) return;
    const GameState& s = g.s;
    PictureBox& canvas = g.map.Picture_chizu;
    canvas.clear();
    // The hero's cell in the middle of the picture; cells around it at the scale of what was seen.
    const MapScale scale = Map_scale(s);
    const int middle = (kMapSidePixels - scale.cell) / 2;
    const auto at = [&](int index) { return middle + (index - kMapCentre) * scale.cell; };
    for (int row = 1; row <= kMapSize; ++row)
        for (int column = 1; column <= kMapSize; ++column) {
            if (!s.Map_seen(row, column)) continue;
            const u8 code = s.Map_tile(row, column);
            // What the view showed there: its terrain, never an item lying on it.
            if (code <= Terrain::boss) canvas.draw(scale.list, terrain_mark(code), at(column), at(row));
        }
    const int direction = s.Player_status(PS::direction);
    if (direction >= 1 && direction <= 4) canvas.draw(scale.list, hero_mark(direction), middle, middle);
    canvas.refresh();
    for (int d = 1; d <= 4; ++d) Area_label_show(g, d);
}
