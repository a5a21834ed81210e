#include "field/map_scroll.h"

#include "windows/game.h"

namespace {
// One cell of both maps takes the contents of another.
void copy_cell(GameState& s, int to_row, int to_column, int from_row, int from_column)
{
    s.Map_tile(to_row, to_column) = s.Map_tile(from_row, from_column);
    s.Map_item(to_row, to_column) = s.Map_item(from_row, from_column);
    s.Map_seen(to_row, to_column) = s.Map_seen(from_row, from_column);
}

}

void Map_scroll(Game& g)
{
    GameState& s = g.s;
    switch (s.Player_status(PS::direction)) {
    case 1:  // north: row r+1 takes row r, from the south
        for (int r = kMapSize - 1; r >= 1; --r)
            for (int c = 1; c <= kMapSize; ++c) copy_cell(s, r + 1, c, r, c);
        break;
    case 2:  // east: column c takes column c+1, from the west
        for (int c = 1; c <= kMapSize - 1; ++c)
            for (int r = 1; r <= kMapSize; ++r) copy_cell(s, r, c, r, c + 1);
        break;
    case 3:  // south: row r takes row r+1, from the north
        for (int r = 1; r <= kMapSize - 1; ++r)
            for (int c = 1; c <= kMapSize; ++c) copy_cell(s, r, c, r + 1, c);
        break;
    case 4:  // west: column c+1 takes column c, from the east
        for (int c = kMapSize - 1; c >= 1; --c)
            for (int r = 1; r <= kMapSize; ++r) copy_cell(s, r, c + 1, r, c);
        break;
    default:
        break;
    }
}
