#include "field/map_generation.h"

#include "windows/game.h"

namespace {
// A cell holds a blocking code; cells off the map never do.
bool blocks_at(const Game& g, int row, int column)
{
    if (row < 1 || row > kMapSize || column < 1 || column > kMapSize) return false;
    return Map_is_blocking(g.s.Map_tile(row, column));
}

// The items a treasure mound can hold, by a draw from 0..7: two weapons and six others.
constexpr u8 kMoundItems[8] = {3,
                               5,
                               Item::swap_chestnut,
                               Item::jar,
                               Item::focus_candy,
                               Item::tough_yoghurt,
                               Item::guts_foundation,
                               Item::nullifier};
}

bool Map_is_blocking(u8 code)
{
    return code == Terrain::trees || code == Terrain::rocks || code == Terrain::shop || code == Terrain::boss;
}

void Map_pick_tile(Game& g, u8& column, u8& row, bool& flag)
{
    flag = true;
    if (g.p.draw(3) == 1) {
        g.s.Map_tile(row, column) = Terrain::open;
        return;
    }
    const int second = g.p.draw(3);
    if (second == 1) {
        g.s.Map_tile(row, column) = Terrain::grass;
        return;
    }
    const u8 candidate = second == 2 ? Terrain::trees : Terrain::rocks;
    Map_check_neighbors(g, column, row, flag);
    if (flag) g.s.Map_tile(row, column) = candidate;
}

void Map_check_neighbors(Game& g, u8& column, u8& row, bool& flag)
{
    // The two cells one step back toward the hero and one step to either side.
    // Looking only at cells on the map is the same as the per-direction limits
    // (north: rows up to 48, columns 2.. and ..48 for the two sides; and so on).
    const MapCell ahead = Direction_step(g.s.Player_status(PS::direction));
    if (ahead == MapCell{0, 0}) return;  // facing nowhere, nothing is looked at
    const int r = row - ahead.row, c = column - ahead.column;
    const MapCell side{ahead.column, -ahead.row};
    if (blocks_at(g, r + side.row, c + side.column) || blocks_at(g, r - side.row, c - side.column)) flag = false;
}

void Map_place_specials(Game& g, u8& column, u8& row, bool& flag)
{
    const int direction = g.s.Player_status(PS::direction);
    if (direction < 1 || direction > 4) return;
    // The drawn position runs along the line: a column on a row, a row on a column.
    u8& position = (direction == 1 || direction == 3) ? column : row;
    auto draw_position = [&] { position = static_cast<u8>(g.p.draw(kMapSize)); };

    if (g.p.draw(35) == 1) {
        draw_position();
        g.s.Map_tile(row, column) = Terrain::mound;
    }
    if (g.p.draw(7) == 1) {
        flag = true;
        draw_position();
        Map_check_neighbors(g, column, row, flag);
        if (flag) g.s.Map_tile(row, column) = Terrain::shop;
    }
    if (g.p.draw(2) == 1 && g.s.Boss_area == 0) {
        flag = true;
        draw_position();
        Map_check_neighbors(g, column, row, flag);
        if (!flag) return;
        for (int k = 1; k <= 4; ++k) {
            if (g.s.Area_count(k) == 10 && !g.s.Boss_defeated(k)) {
                g.s.Map_tile(row, column) = Terrain::boss;
                g.s.Boss_area = static_cast<u8>(k);
                g.s.Map_item(row, column) = 0;
                return;
            }
        }
    }
}

void Map_place_item(Game& g, u8& column, u8& row)
{
    u8& item = g.s.Map_item(row, column);
    item = 0;
    switch (g.s.Map_tile(row, column)) {
    case Terrain::grass:
        if (g.p.draw(100) == 1) item = g.p.draw0(2) == 1 ? Item::good_herb : Item::antidote;
        break;
    case Terrain::trees:
        if (g.p.draw(100) == 1) item = Item::taurine_fruit;
        break;
    case Terrain::mound:
        item = kMoundItems[g.p.draw0(8)];
        break;
    default:
        break;
    }
}

void Map_make_line(Game& g)
{
    u8 column = 0, row = 0;
    u8* along = nullptr;  // the coordinate that runs along the new line
    switch (g.s.Player_status(PS::direction)) {
    case 1:
        row = 1;
        along = &column;
        break;
    case 2:
        column = kMapSize;
        along = &row;
        break;
    case 3:
        row = kMapSize;
        along = &column;
        break;
    case 4:
        column = 1;
        along = &row;
        break;
    default:
        return;
    }
    bool flag = true;
    for (*along = 1; *along <= kMapSize; ++*along) Map_pick_tile(g, column, row, flag);
    // `along` is one past the line here; the specials draw their own position.
    Map_place_specials(g, column, row, flag);
    for (*along = 1; *along <= kMapSize; ++*along) {
        Map_place_item(g, column, row);
        g.s.Map_seen(row, column) = false;  // a new cell: the map has not seen it
    }
}

void Map_make_start(Game& g)
{
    bool flag = true;
    u8 column = 0;
    for (int k = 1; k <= kMapSize; ++k) {
        u8 row = static_cast<u8>(kMapSize + 1 - k);
        for (column = 1; column <= kMapSize; ++column) Map_pick_tile(g, column, row, flag);
        // column is 50 here; the specials draw their own column before using it.
        Map_place_specials(g, column, row, flag);
        for (column = 1; column <= kMapSize; ++column) Map_place_item(g, column, row);
    }
    for (int row : {kMapCentre - 1, kMapCentre}) {
        g.s.Map_tile(row, kMapCentre) = Terrain::open;
        g.s.Map_item(row, kMapCentre) = 0;
    }
}
