/*
 * Tests for the first-person view. View_cell maps a facing direction, a depth and a position in
 * the row to a map cell, and View_x and View_y give each cell's pixel place. View_draw draws the
 * haikei picture for the direction, then the terrain of each cell ahead, farthest row first and
 * left to right. It then refreshes Picture_back once. Each test builds a fresh WiredGame over a
 * ScriptedPlatform and compares the recorded DrawOp list with the expected one.
 */
#include "events/wired_game.h"
#include "scripted_platform.h"
#include "windows/view.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// gtest finds this overload for DrawOp, so a mismatch in an EXPECT_EQ on op lists prints each op's
// picture list, index and position.
static void PrintTo(const DrawOp& op, std::ostream* os)
{
    *os << "{list " << static_cast<int>(op.list) << ", " << op.index << ", " << op.x << ", " << op.y << "}";
}

namespace {

// Indexed by depth: a cell at depth d is drawn from list kTerrainList[d].
const ImageList kTerrainList[5] = {ImageList::haikei, ImageList::obje1, ImageList::obje2, ImageList::obje3,
                                   ImageList::obje4};

// The cells shown, by direction and depth, as the view's table lists them:
// the first cell (i = 1) and the step from one cell to the next.
struct RowOfCells {
    int direction, depth;
    MapCell first;
    int row_step, column_step;
};
// Four depths for each direction. Rows and columns swap with the direction: for direction 2 at
// depth 4 the row starts at {22, 29} and steps down rows, so i = 7 is {28, 29}.
const RowOfCells kRows[] = {
    {1, 4, {21, 22}, 0, 1},  {1, 3, {22, 23}, 0, 1},  {1, 2, {23, 24}, 0, 1},  {1, 1, {24, 24}, 0, 1},
    {2, 4, {22, 29}, 1, 0},  {2, 3, {23, 28}, 1, 0},  {2, 2, {24, 27}, 1, 0},  {2, 1, {24, 26}, 1, 0},
    {3, 4, {29, 28}, 0, -1}, {3, 3, {28, 27}, 0, -1}, {3, 2, {27, 26}, 0, -1}, {3, 1, {26, 26}, 0, -1},
    {4, 4, {28, 21}, -1, 0}, {4, 3, {27, 22}, -1, 0}, {4, 2, {26, 23}, -1, 0}, {4, 1, {26, 24}, -1, 0},
};

// Pixel positions of each row: x of every cell from the left, and y.
struct RowOfPixels {
    int depth;
    std::vector<int> x;
    int y;
};
// Ordered farthest row first, which is the order View_draw must follow, because the
// FarthestRowFirst test builds its expected list from this order.
const RowOfPixels kPixels[] = {
    {4, {414, 493, 572, 651, 730, 809, 888}, 137},
    {3, {381, 505, 629, 753, 877}, 125},
    {2, {332, 573, 814}, 88},
    {1, {0, 465, 930}, 15},
};

// Walks from the row's first cell by (i - 1) steps. For direction 1, depth 4, i = 7 this gives
// {21, 22 + 6} = {21, 28}.
MapCell expected_cell(int direction, int depth, int i)
{
    for (const RowOfCells& r : kRows)
        if (r.direction == direction && r.depth == depth)
            return {r.first.row + r.row_step * (i - 1), r.first.column + r.column_step * (i - 1)};
    // Unknown direction or depth gives {0, 0}, the same answer View_cell gives outside its table.
    return {0, 0};
}

// p is declared before g so that it is built before WiredGame takes it.
struct View {
    ScriptedPlatform p;
    WiredGame g{p};
    explicit View(int direction) { g.s.Player_status(PS::direction) = direction; }
    // The draws recorded on Picture_back, in call order.
    const std::vector<DrawOp>& ops() const { return g.main.Picture_back.ops; }
};

}  // namespace

TEST(ViewCell, MatchesTheTableOfCellsAhead)
{
    for (const RowOfCells& r : kRows)
        for (int i = 1; i <= View_cells_in_row(r.depth); ++i)
            EXPECT_EQ(View_cell(r.direction, r.depth, i), expected_cell(r.direction, r.depth, i))
                << "direction " << r.direction << " depth " << r.depth << " i " << i;
    EXPECT_EQ(View_cells_in_row(4), 7);
    EXPECT_EQ(View_cells_in_row(3), 5);
    EXPECT_EQ(View_cells_in_row(2), 3);
    EXPECT_EQ(View_cells_in_row(1), 3);
    // A direction outside 1..4 yields {0, 0}.
    EXPECT_EQ(View_cell(0, 1, 1), (MapCell{0, 0}));
    // Depth 1 has only three cells, so i = 4 falls outside the table and yields {0, 0}.
    EXPECT_EQ(View_cell(1, 1, 4), (MapCell{0, 0}));
}

TEST(ViewDraw, EachCellGoesToItsPictureAndPlace)
{
    // One terrain code on one cell at a time, so each drawing names its cell.
    for (int direction = 1; direction <= 4; ++direction)
        for (const RowOfPixels& row : kPixels)
            for (int i = 1; i <= static_cast<int>(row.x.size()); ++i) {
                // A fresh game each time, so exactly one cell holds terrain.
                View v(direction);
                const MapCell cell = expected_cell(direction, row.depth, i);
                // Codes stay in 1..6, all of which View_draw_object draws at depths 1..4. For
                // example, depth 1 with i = 2 gives code 4.
                const int code = 1 + (i + row.depth) % 6;
                v.g.s.Map_tile(cell.row, cell.column) = static_cast<u8>(code);

                View_draw(v.g);

                // Background first, then the single terrain cell at its row's x and y.
                const std::vector<DrawOp> want = {{ImageList::haikei, direction, 414, 0},
                                                  {kTerrainList[row.depth], code, row.x[i - 1], row.y}};
                EXPECT_EQ(v.ops(), want) << "direction " << direction << " depth " << row.depth << " i " << i;
                EXPECT_EQ(v.g.main.Picture_back.refreshes, 1);
            }
}

TEST(ViewDraw, FarthestRowFirstLeftToRightAndNothingElse)
{
    for (int direction = 1; direction <= 4; ++direction) {
        View v(direction);
        // Every cell of the map holds terrain and an item; only the 18 ahead are drawn, items never.
        for (int r = 1; r <= kMapSize; ++r)
            for (int c = 1; c <= kMapSize; ++c) {
                // Codes 1..6 on every cell, so every cell ahead has something to draw.
                v.g.s.Map_tile(r, c) = static_cast<u8>(1 + (r * 7 + c) % 6);
                v.g.s.Map_item(r, c) = 17;
            }
        // This enemy op must not appear in the result, so View_draw has to discard what
        // Picture_back already held.
        v.g.main.Picture_back.draw(ImageList::teki1, 3, 414, 0);  // an enemy left over the old view

        View_draw(v.g);

        std::vector<DrawOp> want = {{ImageList::haikei, direction, 414, 0}};
        for (const RowOfPixels& row : kPixels)
            for (int i = 1; i <= static_cast<int>(row.x.size()); ++i) {
                const MapCell cell = expected_cell(direction, row.depth, i);
                want.push_back({kTerrainList[row.depth], v.g.s.Map_tile(cell.row, cell.column), row.x[i - 1], row.y});
            }
        EXPECT_EQ(v.ops(), want) << "direction " << direction;
        // 1 background plus 7 + 5 + 3 + 3 cells = 19.
        EXPECT_EQ(v.ops().size(), 19u);
        EXPECT_EQ(v.g.main.Picture_back.refreshes, 1);
    }
}

TEST(ViewDraw, OpenGroundShowsTheBareBackground)
{
    for (int direction = 1; direction <= 4; ++direction) {
        View v(direction);
        View_draw(v.g);
        // With no terrain set, only the background is drawn.
        EXPECT_EQ(v.ops(), (std::vector<DrawOp>{{ImageList::haikei, direction, 414, 0}}));
        EXPECT_EQ(v.g.main.Picture_back.refreshes, 1);
    }
}

TEST(ViewDraw, BossAheadIsLeftOutOnlyDuringABossBattle)
{
    // Code 6 at depth 1, i = 2 during a boss battle is the only case left out. A change of side,
    // depth, battle state or code keeps the drawing.
    struct Case {
        const char* what;
        bool boss_battle;
        int depth, i;
        u8 code;
        bool drawn;
    } cases[] = {
        {"boss ahead in a boss battle", true, 1, 2, 6, false},
        {"boss ahead after the battle", false, 1, 2, 6, true},
        {"boss ahead-left", true, 1, 1, 6, true},
        {"boss ahead-right", true, 1, 3, 6, true},
        {"boss two ahead", true, 2, 2, 6, true},
        {"shop ahead in a boss battle", true, 1, 2, 5, true},
    };
    for (const Case& c : cases)
        for (int direction = 1; direction <= 4; ++direction) {
            View v(direction);
            v.g.s.Boss_battle = c.boss_battle;
            const MapCell cell = expected_cell(direction, c.depth, c.i);
            v.g.s.Map_tile(cell.row, cell.column) = c.code;

            View_draw(v.g);

            EXPECT_EQ(v.ops().size(), c.drawn ? 2u : 1u) << c.what << ", direction " << direction;
            EXPECT_EQ(v.g.main.Picture_back.refreshes, 1);
        }
}

TEST(ViewDraw, DirectionOutsideTheCompassOnlyRefreshes)
{
    for (int direction : {0, 5, -1}) {
        View v(direction);
        // Every cell holds terrain, so an empty list shows that not even the background is drawn.
        v.g.s.Map_tile.fill(3);
        View_draw(v.g);
        EXPECT_TRUE(v.ops().empty()) << direction;
        EXPECT_EQ(v.g.main.Picture_back.refreshes, 1);
    }
}

TEST(ViewDrawObject, PictureByCodeAndDepth)
{
    struct Case {
        int code, depth;
        bool drawn;
    } cases[] = {
        {0, 1, false}, {0, 4, false}, {1, 1, true},  {6, 1, true},    {3, 2, true},  {4, 3, true},
        {5, 4, true},  {6, 4, true},  {7, 1, false}, {255, 4, false}, {2, 0, false}, {2, 5, false},
    };
    // Codes 1..6 at depths 1..4 are drawn. Code 0, codes of 7 and above, and depths 0 or 5 draw
    // nothing.
    for (const Case& c : cases) {
        View v(1);
        View_draw_object(v.g, 123, 45, static_cast<u8>(c.code), c.depth);
        std::vector<DrawOp> want;
        if (c.drawn) want.push_back({kTerrainList[c.depth], c.code, 123, 45});
        EXPECT_EQ(v.ops(), want) << "code " << c.code << " depth " << c.depth;
        // View_draw_object only draws; the refresh is left to View_draw.
        EXPECT_EQ(v.g.main.Picture_back.refreshes, 0);
    }
}

TEST(ViewPixels, PlacesOfEveryRow)
{
    for (const RowOfPixels& row : kPixels) {
        EXPECT_EQ(View_y(row.depth), row.y);
        for (int i = 1; i <= static_cast<int>(row.x.size()); ++i) EXPECT_EQ(View_x(row.depth, i), row.x[i - 1]);
    }
}
