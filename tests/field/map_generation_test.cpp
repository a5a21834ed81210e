/*
 * Tests the map generator by scripting every random draw through ScriptedPlatform and then
 * checking the tiles, items and Boss_area it leaves. Map_make_line fills the edge line that lies
 * ahead in the facing direction. It does this in three passes: Map_pick_tile for each cell, then
 * Map_place_specials, then Map_place_item for each cell. Map_pick_tile and Map_place_specials both
 * consult Map_check_neighbors, which can refuse a blocking code. Map_make_start repeats the line
 * build from row 49 up to row 1, then clears two cells. Most tests assert that the script is used
 * up exactly, so any extra or missing draw fails.
 */
#include "events/wired_game.h"
#include "field/map_generation.h"
#include "scripted_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

// Bundles a scripted platform with a game wired to it, plus direct row/column access to the tile
// and item grids.
struct Field {
    ScriptedPlatform p;
    // p is declared before g, so it is already constructed when g takes it by reference.
    WiredGame g{p};
    // The direction chooses which edge is the new line: 1 gives row 1, 2 gives column 49, 3 gives
    // row 49 and 4 gives column 1, as the visiting-order test shows.
    explicit Field(int direction = 1) { g.s.Player_status(PS::direction) = direction; }

    void give(const Draws& draws) { p.give_draws(draws); }
    // Rows and columns both run from 1 to kMapSize, and every loop here covers that range.
    u8& tile(int row, int column) { return g.s.Map_tile(row, column); }
    u8& item(int row, int column) { return g.s.Map_item(row, column); }
};

// Concatenates draw scripts so a test can lay out the draws in the exact order the code consumes
// them.
void append(Draws& to, const Draws& more) { to.insert(to.end(), more.begin(), more.end()); }
// For example, repeat(d, 45, kOpen) appends 45 copies of the single open draw.
void repeat(Draws& to, int times, const Draws& each)
{
    for (int i = 0; i < times; ++i) append(to, each);
}

// A first draw of 1 out of 3 makes the cell open, and no second draw follows.
const Draws kOpen = {{1, 3}};
// All three special chances miss (out of 35, 7 and 2), so no position draws follow.
const Draws kNoSpecials = {{2, 35}, {2, 7}, {2, 2}};

}  // namespace

// One full northern line is traced through all three passes: 49 tile picks, three hitting
// specials, then items only on cells whose terrain can hold one.
TEST(MapMakeLine, DrawsTerrainThenSpecialsThenItemsAlongTheNorthernEdge)
{
    Field f(1);
    f.g.s.Area_count(1) = 10;
    // The scroll has copied row 2 into row 1: grass at column 4, rocks at 5.
    for (int row : {1, 2}) {
        f.tile(row, 4) = Terrain::grass;
        f.tile(row, 5) = Terrain::rocks;
    }
    // The open draw for column 1 must clear this stale item, because item placement overwrites
    // every cell on the line.
    f.item(1, 1) = 9;  // a stale item on the copied line
    Draws d = {
        {1, 3},          // column 1: open
        {2, 3}, {2, 3},  // column 2: trees, spacing test passes
        {2, 3}, {1, 3},  // column 3: grass
        {3, 3}, {3, 3},  // column 4: rocks refused beside (2, 5); the copied grass stays
    };
    // Column 5's copied rocks are overwritten by an open draw, which is why column 5 expects code
    // 0.
    repeat(d, 45, kOpen);  // columns 5..49
    // Each hitting chance is followed by a position out of 49. The boss hits because Area_count(1)
    // is exactly 10, so Boss_area becomes 1.
    append(d, {{1, 35},
               {10, 49},  // mound at column 10
               {1, 7},
               {20, 49},  // shop at column 20
               {1, 2},
               {30, 49}});  // boss at column 30: north is due
    // Item draws come in column order and only for grass, trees and mound. Open, shop and boss
    // cells, and columns 5 to 9, consume nothing.
    append(d, {{1, 100},    // column 2, trees: item 19
               {1, 100},
               zero_based(1, 2),    // column 3, grass: item 17
               {2, 100},            // column 4, grass: nothing
               zero_based(3, 8)});  // column 10, mound: item 28
    f.give(d);
    // This snapshot lets the test check that rows 2 to 49 stay untouched.
    const GameState before = f.g.s;

    Map_make_line(f.g);

    // Leftover draws would mean a pass skipped a draw the script expects.
    EXPECT_TRUE(f.p.randoms.empty()) << f.p.randoms.size() << " draws left";
    const std::vector<std::pair<int, int>> tiles = {{2, 2}, {3, 1}, {4, 1}, {10, 4}, {20, 5}, {30, 6}};
    const std::vector<std::pair<int, int>> items = {{2, 19}, {3, 17}, {10, 28}};
    // Any column missing from the tables must hold open terrain with no item.
    for (int c = 1; c <= kMapSize; ++c) {
        int tile = 0, item = 0;
        for (auto [column, code] : tiles)
            if (column == c) tile = code;
        for (auto [column, number] : items)
            if (column == c) item = number;
        EXPECT_EQ(f.tile(1, c), tile) << "column " << c;
        EXPECT_EQ(f.item(1, c), item) << "column " << c;
    }
    EXPECT_EQ(f.g.s.Boss_area, 1);
    for (int r = 2; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) {
            ASSERT_EQ(f.tile(r, c), before.Map_tile(r, c)) << r << "," << c;
            ASSERT_EQ(f.item(r, c), before.Map_item(r, c)) << r << "," << c;
        }
}

TEST(MapMakeLine, FillsTheEdgeAheadInVisitingOrderForEveryDirection)
{
    // This covers directions 1 to 4: the expected first two cells show the line's position and
    // order, and 2 and 4 walk down a column.
    struct Case {
        int direction;
        std::pair<int, int> first, second;  // (row, column) of the first two cells visited
    } cases[] = {
        {1, {1, 1}, {1, 2}},
        {2, {1, 49}, {2, 49}},
        {3, {49, 1}, {49, 2}},
        {4, {1, 1}, {2, 1}},
    };
    for (const Case& c : cases) {
        Field f(c.direction);
        // Mound is passable, so the rocks candidate at the second cell passes its neighbour test
        // in every direction.
        f.g.s.Map_tile.fill(Terrain::mound);         // every other cell keeps its code
        // The first cell draws 2 then 1, giving grass. The second draws 3 then 3, giving rocks.
        Draws d = {{2, 3}, {1, 3}, {2, 3}, {3, 3}};  // grass, then rocks passing the test
        repeat(d, 47, kOpen);
        append(d, kNoSpecials);
        // Rocks and open take no item draws. Only the grass cell draws, hitting 1 of 100 and then
        // choice 0 of 2, giving item 29.
        append(d, {{1, 100}, zero_based(0, 2)});  // the grass holds item 29
        f.give(d);

        Map_make_line(f.g);

        SCOPED_TRACE(c.direction);
        EXPECT_TRUE(f.p.randoms.empty());
        int changed = 0;
        for (int r = 1; r <= kMapSize; ++r)
            for (int col = 1; col <= kMapSize; ++col) {
                const std::pair<int, int> cell{r, col};
                // A value of -1 marks cells whose code is not compared, and those are only
                // counted.
                const int want = cell == c.first ? Terrain::grass : cell == c.second ? Terrain::rocks : -1;
                if (want >= 0) {
                    EXPECT_EQ(f.tile(r, col), want) << r << "," << col;
                }
                // Every line cell is overwritten with a non-mound code, so exactly kMapSize cells
                // differ from the fill.
                if (f.tile(r, col) != Terrain::mound) ++changed;
            }
        EXPECT_EQ(changed, kMapSize);  // the whole line and nothing else
        EXPECT_EQ(f.item(c.first.first, c.first.second), 29);
    }
}

TEST(MapMakeLine, ShopOrBossOverAMoundLeavesTheCellWithoutItem)
{
    struct Case {
        const char* what;
        Draws specials;
        int code;
    } cases[] = {
        {"shop over mound", {{1, 35}, {12, 49}, {1, 7}, {12, 49}, {2, 2}}, Terrain::shop},
        {"boss over mound", {{1, 35}, {12, 49}, {2, 7}, {1, 2}, {12, 49}}, Terrain::boss},
    };
    // A mound is placed at column 12 and then overwritten there by a shop or a boss. Neither code
    // takes an item, so the old item slot is left at 0.
    for (const Case& c : cases) {
        Field f(1);
        f.g.s.Area_count(1) = 10;
        Draws d;
        repeat(d, 49, kOpen);
        append(d, c.specials);
        f.give(d);  // no item draw follows: neither code holds items

        Map_make_line(f.g);

        EXPECT_TRUE(f.p.randoms.empty()) << c.what;
        EXPECT_EQ(f.tile(1, 12), c.code) << c.what;
        EXPECT_EQ(f.item(1, 12), 0) << c.what;
    }
}

// Each refused candidate leaves the copied code in place. Column 4 sees rocks at (2,5), column 6
// sees rocks at (2,5), and column 8 sees rocks at (2,9).
TEST(MapMakeLine, RefusedCandidatesKeepTheCopiedCodes)
{
    Field f(1);
    // After a scroll north: rocks at columns 5 and 9 beside a copied shop (4),
    // boss (6) and mound (8); row 1 holds the same as row 2.
    const std::pair<int, u8> copied[] = {
        {4, Terrain::shop}, {5, Terrain::rocks}, {6, Terrain::boss}, {8, Terrain::mound}, {9, Terrain::rocks}};
    for (int row : {1, 2})
        for (auto [column, code] : copied) f.tile(row, column) = code;
    // The copied mound's stale item 3 is replaced, because the mound still takes its item draw.
    f.item(1, 8) = 3;
    Draws d;
    repeat(d, 3, kOpen);
    append(d, {{3, 3}, {3, 3}});  // column 4: rocks refused
    append(d, kOpen);             // column 5
    append(d, {{2, 3}, {2, 3}});  // column 6: trees refused
    append(d, kOpen);             // column 7
    append(d, {{3, 3}, {2, 3}});  // column 8: trees refused
    repeat(d, 41, kOpen);         // columns 9..49
    append(d, kNoSpecials);
    // Choice 7 of 8 for a mound gives item 38.
    append(d, {zero_based(7, 8)});  // the copied mound gets a new item
    f.give(d);

    Map_make_line(f.g);

    EXPECT_TRUE(f.p.randoms.empty());
    EXPECT_EQ(f.tile(1, 4), Terrain::shop);
    EXPECT_EQ(f.tile(1, 6), Terrain::boss);
    EXPECT_EQ(f.tile(1, 8), Terrain::mound);
    EXPECT_EQ(f.item(1, 8), 38);
    EXPECT_EQ(f.g.s.Boss_area, 0);  // a copied boss cell is not a newly placed boss
}

// The cell at (10,10) starts as boss, so a refused trees or rocks candidate is visible as an
// unchanged code.
TEST(MapPickTile, WritesByTheTwoDraws)
{
    struct Case {
        Draws draws;
        bool blocked_behind;
        u8 result;
        bool flag;
    } cases[] = {
        {{{1, 3}}, true, Terrain::open, true},
        {{{2, 3}, {1, 3}}, true, Terrain::grass, true},
        {{{3, 3}, {1, 3}}, true, Terrain::grass, true},
        {{{2, 3}, {2, 3}}, false, Terrain::trees, true},
        {{{3, 3}, {3, 3}}, false, Terrain::rocks, true},
        {{{2, 3}, {2, 3}}, true, Terrain::boss, false},  // refused: the cell keeps its code
        {{{3, 3}, {3, 3}}, true, Terrain::boss, false},
    };
    for (const Case& c : cases) {
        Field f(1);
        f.tile(10, 10) = Terrain::boss;
        // (11,11) is diagonally behind (10,10) when facing north, which is direction 1.
        if (c.blocked_behind) f.tile(11, 11) = Terrain::trees;
        f.give(c.draws);
        // The routine takes the column before the row.
        u8 column = 10, row = 10;
        bool flag = false;  // set to true by the routine itself

        Map_pick_tile(f.g, column, row, flag);

        EXPECT_TRUE(f.p.randoms.empty());
        // A grass result ignores the neighbour, while trees and rocks are refused when the cell
        // behind is blocked.
        EXPECT_EQ(f.tile(10, 10), c.result) << c.draws.size() << " draws, result " << int(c.result);
        EXPECT_EQ(flag, c.flag);
    }
}

// A single blocker is moved over every cell of the map. The flag may drop only when the blocker
// sits on one of the listed cells for that direction.
TEST(MapCheckNeighbors, LooksOnlyAtTheTwoCellsDiagonallyBehind)
{
    using Cell = std::pair<int, int>;  // (row, column)
    struct Case {
        int direction;
        Cell cell;
        std::set<Cell> looked_at;
    } cases[] = {
        {1, {1, 25}, {{2, 24}, {2, 26}}},
        {1, {30, 10}, {{31, 9}, {31, 11}}},
        {1, {1, 1}, {{2, 2}}},  // line ends: one cell only
        {1, {1, 49}, {{2, 48}}},
        {1, {49, 25}, {}},  // skipped: row > 48
        {2, {25, 49}, {{24, 48}, {26, 48}}},
        {2, {1, 49}, {{2, 48}}},
        {2, {49, 49}, {{48, 48}}},
        {2, {25, 1}, {}},  // skipped: column < 2
        {3, {49, 25}, {{48, 26}, {48, 24}}},
        {3, {49, 1}, {{48, 2}}},
        {3, {49, 49}, {{48, 48}}},
        {3, {1, 25}, {}},  // skipped: row < 2
        {4, {25, 1}, {{26, 2}, {24, 2}}},
        {4, {1, 1}, {{2, 2}}},
        {4, {49, 1}, {{48, 2}}},
        {4, {25, 49}, {}},  // skipped: column > 48
        {0, {25, 25}, {}},  // no direction: nothing tested
        {5, {25, 25}, {}},
        // The last row and column are on the map like any other.
        {1, {1, 48}, {{2, 47}, {2, 49}}},
        {3, {49, 48}, {{48, 49}, {48, 47}}},
        {4, {48, 1}, {{49, 2}, {47, 2}}},
        {2, {48, 49}, {{47, 48}, {49, 48}}},
    };
    // The four blocking codes are cycled, so each of them is tried as the blocker across the
    // sweep.
    const u8 blocking[] = {Terrain::trees, Terrain::rocks, Terrain::shop, Terrain::boss};
    for (const Case& c : cases) {
        Field f(c.direction);
        int n = 0;
        for (int r = 1; r <= kMapSize; ++r)
            for (int col = 1; col <= kMapSize; ++col) {
                // The loop makes 2401 calls per case. Each call sees exactly one blocker and then
                // resets that cell to open.
                f.tile(r, col) = blocking[n++ % 4];
                u8 column = c.cell.second, row = c.cell.first;
                bool flag = true;
                Map_check_neighbors(f.g, column, row, flag);
                f.tile(r, col) = Terrain::open;
                // The flag starts true, so an empty set means nothing is checked. That covers the
                // far edge, the ends of the line, and directions 0 and 5.
                ASSERT_EQ(flag, !c.looked_at.contains({r, col}))
                    << "direction " << c.direction << " cell " << c.cell.first << "," << c.cell.second << " blocker at "
                    << r << "," << col;
            }
    }
}

// The grid is filled with every passable code. The flag is expected to stay as it was given,
// whether true or false.
TEST(MapCheckNeighbors, OpenGrassAndMoundsPassAndTheFlagIsNeverRaised)
{
    Field f(1);
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) {
            const u8 passable[] = {Terrain::open, Terrain::grass, Terrain::mound};
            f.tile(r, c) = passable[(r + c) % 3];
        }
    // Starting false shows that passing neighbours never set the flag to true.
    for (bool start : {true, false}) {
        u8 column = 25, row = 24;
        bool flag = start;
        Map_check_neighbors(f.g, column, row, flag);
        EXPECT_EQ(flag, start);
    }
    EXPECT_TRUE(Map_is_blocking(Terrain::trees) && Map_is_blocking(Terrain::rocks) && Map_is_blocking(Terrain::shop) &&
                Map_is_blocking(Terrain::boss));
    EXPECT_FALSE(Map_is_blocking(Terrain::open) || Map_is_blocking(Terrain::grass) || Map_is_blocking(Terrain::mound));
}

TEST(MapPlaceSpecials, ThreeChancesInOrderWithTheirPositions)
{
    Field f(1);
    f.g.s.Area_count(1) = 10;
    f.item(1, 30) = 9;
    f.give({{1, 35}, {10, 49}, {1, 7}, {20, 49}, {1, 2}, {30, 49}});
    u8 column = 50, row = 1;  // as the line's loop leaves them
    bool flag = false;

    // Draws come in the order mound chance and position, then shop chance and position, then boss
    // chance and position.
    Map_place_specials(f.g, column, row, flag);

    EXPECT_TRUE(f.p.randoms.empty());
    EXPECT_EQ(f.tile(1, 10), Terrain::mound);
    EXPECT_EQ(f.tile(1, 20), Terrain::shop);
    EXPECT_EQ(f.tile(1, 30), Terrain::boss);
    // The boss cell's old item 9 is cleared to 0.
    EXPECT_EQ(f.item(1, 30), 0);
    EXPECT_EQ(f.g.s.Boss_area, 1);
    EXPECT_EQ(column, 30);  // the caller's column holds the last drawn position
    EXPECT_EQ(row, 1);
    EXPECT_TRUE(flag);
}

// The position out of 49 lands on the line's moving coordinate, and the fixed coordinate is set to
// the line. For direction 2, row 50 comes back as 7, in column 49.
TEST(MapPlaceSpecials, PositionIsDrawnAlongTheLine)
{
    struct Case {
        int direction;
        u8 column, row;  // as the caller passes them
        u8 column_after, row_after;
    } cases[] = {
        {1, 50, 1, 7, 1},
        {2, 49, 50, 49, 7},
        {3, 50, 49, 7, 49},
        {4, 1, 50, 1, 7},
    };
    for (const Case& c : cases) {
        Field f(c.direction);
        // Only the mound hits, at position 7.
        f.give({{1, 35}, {7, 49}, {2, 7}, {2, 2}});
        u8 column = c.column, row = c.row;
        bool flag = true;
        Map_place_specials(f.g, column, row, flag);
        EXPECT_TRUE(f.p.randoms.empty());
        EXPECT_EQ(column, c.column_after) << c.direction;
        EXPECT_EQ(row, c.row_after) << c.direction;
        EXPECT_EQ(f.tile(c.row_after, c.column_after), Terrain::mound) << c.direction;
    }
}

// With every chance missing, the tiles, items, Boss_area and the caller's column and row are left
// exactly as they were, in every direction.
TEST(MapPlaceSpecials, MissesDrawExactlyThreeTimesAndChangeNothing)
{
    for (int direction : {1, 2, 3, 4}) {
        Field f(direction);
        f.g.s.Area_count(1) = 10;
        f.give(kNoSpecials);
        // Whole grids are compared, so no stray write can hide.
        const GameState before = f.g.s;
        u8 column = 25, row = 25;
        bool flag = true;
        Map_place_specials(f.g, column, row, flag);
        EXPECT_TRUE(f.p.randoms.empty());
        EXPECT_TRUE(f.g.s.Map_tile == before.Map_tile && f.g.s.Map_item == before.Map_item);
        EXPECT_EQ(f.g.s.Boss_area, 0);
        EXPECT_EQ(column, 25);
        EXPECT_EQ(row, 25);
    }
    // A direction outside 1..4 names no line: no draw, no change.
    Field f(0);
    // Without any script, a call that tried to draw would leave the later expectations unmet.
    u8 column = 50, row = 1;
    bool flag = true;
    Map_place_specials(f.g, column, row, flag);
    EXPECT_EQ(column, 50);
}

// A boss is due for the first area k from 1 to 4 that is not beaten and whose Area_count is
// exactly 10. 9, 11 and -10 all fail.
TEST(MapPlaceSpecials, BossRules)
{
    struct Case {
        const char* what;
        u8 boss_area;
        std::array<i16, 4> area;
        std::array<bool, 4> beaten;
        u8 boss_area_after;  // 0: no boss written
    } cases[] = {
        {"north due", 0, {10, 0, 0, 0}, {}, 1},
        {"north before east", 0, {10, 10, 0, 0}, {}, 1},
        {"north beaten, east next", 0, {10, 10, 0, 0}, {true, false, false, false}, 2},
        {"west alone", 0, {0, 0, 0, 10}, {}, 4},
        {"area 9 is not due", 0, {9, 0, 0, 0}, {}, 0},
        {"area 11 is not due", 0, {11, 0, 0, 0}, {}, 0},
        {"area -10 is not due", 0, {0, 0, -10, 0}, {}, 0},
        {"all beaten", 0, {10, 10, 10, 10}, {true, true, true, true}, 0},
        {"a boss is on the map", 2, {10, 0, 0, 0}, {}, 2},
    };
    for (const Case& c : cases) {
        Field f(1);
        // When Boss_area is already nonzero, the boss chance is still drawn but no position
        // follows, and Boss_area stays unchanged.
        f.g.s.Boss_area = c.boss_area;
        for (int k = 1; k <= 4; ++k) {
            f.g.s.Area_count(k) = c.area[k - 1];
            f.g.s.Boss_defeated(k) = c.beaten[k - 1];
        }
        // Mound and shop miss, and the boss chance hits.
        Draws d = {{2, 35}, {2, 7}, {1, 2}};
        if (c.boss_area == 0) d.push_back({30, 49});  // the position is drawn whether or not one is due
        f.give(d);
        u8 column = 50, row = 1;
        bool flag = true;

        Map_place_specials(f.g, column, row, flag);

        EXPECT_TRUE(f.p.randoms.empty()) << c.what;
        EXPECT_EQ(f.g.s.Boss_area, c.boss_area_after) << c.what;
        const bool placed = c.boss_area == 0 && c.boss_area_after != 0;
        EXPECT_EQ(f.tile(1, 30), placed ? Terrain::boss : Terrain::open) << c.what;
    }
}

// A mound overwrites a copied shop or boss even with rocks behind it. Shop and boss placements, by
// contrast, are refused by blocking neighbours and lower the flag.
TEST(MapPlaceSpecials, SpacingAndOverwriting)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, u8>> row1;  // codes on row 1 (the new line) before
        bool rocks_behind;                     // rocks at (2, 14), diagonally behind column 15
        Draws draws;
        u8 result;  // the code of (1, 15) after
        bool flag;
    } cases[] = {
        {"mound replaces a copied shop",
         {{15, Terrain::shop}},
         false,
         {{1, 35}, {15, 49}, {2, 7}, {2, 2}},
         Terrain::mound,
         true},
        {"mound replaces a copied boss",
         {{15, Terrain::boss}},
         true,
         {{1, 35}, {15, 49}, {2, 7}, {2, 2}},
         Terrain::mound,
         true},
        {"shop refused keeps the mound",
         {},
         true,
         {{1, 35}, {15, 49}, {1, 7}, {15, 49}, {2, 2}},
         Terrain::mound,
         false},
        {"shop replaces the mound", {}, false, {{1, 35}, {15, 49}, {1, 7}, {15, 49}, {2, 2}}, Terrain::shop, true},
        {"boss replaces the shop", {}, false, {{2, 35}, {1, 7}, {15, 49}, {1, 2}, {15, 49}}, Terrain::boss, true},
        {"refused boss keeps a copied shop",
         {{15, Terrain::shop}},
         true,
         {{2, 35}, {2, 7}, {1, 2}, {15, 49}},
         Terrain::shop,
         false},
    };
    for (const Case& c : cases) {
        Field f(1);
        f.g.s.Area_count(1) = 10;
        for (auto [column, code] : c.row1) f.tile(1, column) = code;
        // Rocks at (2,14) are diagonally behind (1,15) in direction 1.
        if (c.rocks_behind) f.tile(2, 14) = Terrain::rocks;
        f.give(c.draws);
        u8 column = 50, row = 1;
        bool flag = true;

        Map_place_specials(f.g, column, row, flag);

        EXPECT_TRUE(f.p.randoms.empty()) << c.what;
        EXPECT_EQ(f.tile(1, 15), c.result) << c.what;
        EXPECT_EQ(flag, c.flag) << c.what;
        // Boss_area is set only when a boss is actually written.
        EXPECT_EQ(f.g.s.Boss_area, c.result == Terrain::boss ? 1 : 0) << c.what;
    }
}

// Each terrain consumes its own draws. Grass hits 1 of 100 and then picks from 2. Trees hit 1 of
// 100. A mound always picks from 8. The other codes draw nothing.
TEST(MapPlaceItem, ByTerrain)
{
    struct Case {
        u8 code;
        Draws draws;
        u8 item;
    } cases[] = {
        {Terrain::grass, {{1, 100}, zero_based(1, 2)}, 17},
        {Terrain::grass, {{1, 100}, zero_based(0, 2)}, 29},
        {Terrain::grass, {{2, 100}}, 0},
        {Terrain::grass, {{100, 100}}, 0},
        {Terrain::trees, {{1, 100}}, 19},
        {Terrain::trees, {{2, 100}}, 0},
        {Terrain::mound, {zero_based(0, 8)}, 3},
        {Terrain::mound, {zero_based(1, 8)}, 5},
        {Terrain::mound, {zero_based(2, 8)}, 21},
        {Terrain::mound, {zero_based(3, 8)}, 28},
        {Terrain::mound, {zero_based(4, 8)}, 35},
        {Terrain::mound, {zero_based(5, 8)}, 36},
        {Terrain::mound, {zero_based(6, 8)}, 37},
        {Terrain::mound, {zero_based(7, 8)}, 38},
        {Terrain::open, {}, 0},
        {Terrain::rocks, {}, 0},
        {Terrain::shop, {}, 0},
        {Terrain::boss, {}, 0},
    };
    for (const Case& c : cases) {
        Field f(1);
        f.tile(7, 8) = c.code;
        f.item(7, 8) = 12;  // whatever lay there before goes
        f.give(c.draws);
        u8 column = 8, row = 7;

        Map_place_item(f.g, column, row);

        EXPECT_TRUE(f.p.randoms.empty()) << "code " << int(c.code);
        EXPECT_EQ(f.item(7, 8), c.item) << "code " << int(c.code) << ", " << c.draws.size() << " draws";
    }
}

// Row 49 is built first and has no row behind it, so every trees candidate there passes the
// neighbour test.
TEST(MapMakeStart, BuildsRowsFromTheSouthWithRow49Untested)
{
    // Every cell draws trees and every line's boss chance hits. Row 49 has
    // nothing behind it, so it is all trees; each row above it is refused
    // wherever the row below holds trees: rows alternate trees and open.
    Field f(1);
    Draws d;
    // Row 49 is odd and holds trees. Row 48 is refused everywhere because of row 49, so it stays
    // open, and so the rows alternate.
    for (int row = kMapSize; row >= 1; --row) {
        const bool trees = row % 2 == 1;
        repeat(d, kMapSize, {{2, 3}, {2, 3}});
        // The boss chance hits and its position is drawn, but no area is due, so no boss is
        // written.
        append(d, {{2, 35}, {2, 7}, {1, 2}, {25, 49}});  // no boss is due
        // Only trees rows draw items. Column 25 hits and gets item 19, and every other column
        // misses.
        if (trees)
            for (int c = 1; c <= kMapSize; ++c) d.push_back({c == 25 ? 1 : 2, 100});
    }
    f.give(d);

    Map_make_start(f.g);

    EXPECT_TRUE(f.p.randoms.empty()) << f.p.randoms.size() << " draws left";
    EXPECT_EQ(f.g.s.Boss_area, 0);
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) {
            const bool cleared = c == 25 && (r == 24 || r == 25);
            const bool trees = r % 2 == 1 && !cleared;
            ASSERT_EQ(f.tile(r, c), trees ? Terrain::trees : Terrain::open) << r << "," << c;
            // Trees at column 25 hold item 19; on the hero's row it is cleared.
            ASSERT_EQ(f.item(r, c), trees && c == 25 ? 19 : 0) << r << "," << c;
        }
}

// Every cell becomes grass with item 17. Afterwards the hero's cell (25,25) and the cell ahead,
// (24,25), become open with no item.
TEST(MapMakeStart, ClearsTheHerosCellAndTheCellAhead)
{
    Field f(1);
    Draws d;
    for (int row = kMapSize; row >= 1; --row) {
        // Each tile draws 2 then 1 out of 3, which gives grass and needs no neighbour test.
        repeat(d, kMapSize, {{2, 3}, {1, 3}});
        append(d, kNoSpecials);
        // Item draws follow the specials for each row: a hit of 1 of 100, then choice 1 of 2, for
        // every cell.
        repeat(d, kMapSize, {{1, 100}, zero_based(1, 2)});
    }
    f.give(d);

    Map_make_start(f.g);

    EXPECT_TRUE(f.p.randoms.empty());
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) {
            // Facing direction 1, the cell ahead of (25,25) is (24,25), one row toward row 1.
            const bool cleared = c == 25 && (r == 24 || r == 25);
            ASSERT_EQ(f.tile(r, c), cleared ? Terrain::open : Terrain::grass) << r << "," << c;
            ASSERT_EQ(f.item(r, c), cleared ? 0 : 17) << r << "," << c;
        }
}
