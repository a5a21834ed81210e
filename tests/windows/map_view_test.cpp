#include "battle/battle_end.h"
#include "core/save_file.h"
#include "events/wired_game.h"
#include "field/field_screen.h"
#include "test_game.h"
#include "title/startup.h"
#include "windows/map_view.h"
#include "windows/view.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>

namespace {
using Cells = std::set<std::pair<int, int>>;

// A hero facing north on a map of open ground, the map window open.
struct Mapping {
    ScriptedPlatform p;
    WiredGame g{p};
    Mapping()
    {
        g.s.Message_speed = 3;
        g.s.Player_status(PS::hp) = g.s.Player_status(PS::hp_max) = 150;
        g.s.Player_status(PS::direction) = 1;
        g.main.visible = true;
        g.map.visible = true;
    }
    Cells seen() const
    {
        Cells cells;
        for (int r = 1; r <= kMapSize; ++r)
            for (int c = 1; c <= kMapSize; ++c)
                if (g.s.Map_seen(r, c)) cells.insert({r, c});
        return cells;
    }
    // The cells the view shows from the centre facing `direction`, with the hero's own.
    static Cells view(int direction)
    {
        Cells cells{{kMapCentre, kMapCentre}};
        for (int depth = 1; depth <= 4; ++depth)
            for (int i = 1; i <= View_cells_in_row(depth); ++i) {
                const MapCell c = View_cell(direction, depth, i);
                cells.insert({c.row, c.column});
            }
        return cells;
    }
    // A step north over open ground that meets nobody: a new open line and a quiet draw.
    void quiet_step()
    {
        for (int i = 0; i < kMapSize; ++i) p.give_draws({{1, 3}});
        p.give_draws({{2, 35}, {2, 7}, {2, 2}, {2, 12}});
        Image2_Click(g);
    }
};

Cells shifted(const Cells& cells, int rows)
{
    Cells out;
    for (auto [r, c] : cells)
        if (r + rows >= 1 && r + rows <= kMapSize) out.insert({r + rows, c});
    return out;
}

Cells joined(Cells a, const Cells& b)
{
    a.insert(b.begin(), b.end());
    return a;
}
}

TEST(Map, TheCellsTheViewShowsAreSeenFromEveryPlaceAndFacing)
{
    Mapping m;
    View_draw(m.g);
    EXPECT_EQ(m.seen(), Mapping::view(1));
    EXPECT_EQ(m.seen().size(), 19u);
    // Turning right shows the east too; what the north showed stays seen.
    Image3_Click(m.g);
    EXPECT_EQ(m.seen(), joined(Mapping::view(1), Mapping::view(2)));
    Image1_Click(m.g);  // back to the north
    const Cells before = m.seen();

    // A step north scrolls the map one row south, and what was seen with it; the
    // new top line is unseen, then the view from the new place is added.
    m.quiet_step();
    ASSERT_EQ(m.g.s.Area_count2(1), 1);
    EXPECT_EQ(m.seen(), joined(shifted(before, 1), Mapping::view(1)));
    for (int c = 1; c <= kMapSize; ++c) EXPECT_FALSE(m.g.s.Map_seen(1, c)) << c;
}

TEST(Map, AFallANewGameAndContinuingForgetWhatWasSeen)
{
    InTempFolder folder;
    {
        ScriptedPlatform p;
        WiredGame saved(p);
        saved.s.Data_exists = true;
        saved.s.Message_speed = 3;
        saved.s.Player_name = QStringLiteral("勇者");
        Set_status(saved.s, {3139062, 4, 90, 200, 10, 15, 8, 1, 500, 60, 0, 0, 1, 1, 0, 0, 0});
        Set_bag(saved.s, {{1, 1}});
        folder.write(Save_encode(saved.s));
    }
    Mapping m;
    Form_title_Load(m.g);
    for (int r = 1; r <= kMapSize; ++r) m.g.s.Map_seen(r, 1) = true;  // seen in an earlier game

    Command_tudukikara_Click(m.g);  // continuing: the map starts from the view
    EXPECT_EQ(m.seen(), Mapping::view(1));

    m.g.s.Map_seen(1, 1) = true;
    Hero_down(m.g);  // the fall reads the last save: nothing is seen any more
    EXPECT_TRUE(m.seen().empty());
    EXPECT_TRUE(m.g.map.visible);  // the map stays open for the next game
}

TEST(Map, ShowsWhatTheViewShowedNeverAnItemLyingOnACell)
{
    Mapping m;
    m.g.s.Map_tile(kMapCentre, kMapCentre + 1) = Terrain::trees;  // ahead, to the east, an item in the trees
    m.g.s.Map_item(kMapCentre, kMapCentre + 1) = 29;
    m.g.s.Map_tile(kMapCentre, kMapCentre + 2) = Terrain::grass;  // two ahead, an item in the grass
    m.g.s.Map_item(kMapCentre, kMapCentre + 2) = 19;
    m.g.s.Map_tile(kMapCentre - 1, kMapCentre + 3) = Terrain::mound;  // a treasure mound shows as one
    m.g.s.Map_item(kMapCentre - 1, kMapCentre + 3) = 5;
    m.g.s.Map_tile(1, 1) = Terrain::shop;  // never seen: not on the map
    m.g.s.Area_count(2) = 3;
    m.g.s.Area_count(4) = -3;
    m.g.s.Player_status(PS::direction) = 2;
    View_draw(m.g);

    const PictureBox& map = m.g.map.Picture_chizu;
    // The view reaches four cells from the hero: nine across, at the largest cells (32 pixels),
    // the hero's cell in the middle of the picture.
    const int middle = (kMapSidePixels - 32) / 2;
    const auto at = [&](int row, int column) {
        return std::pair{middle + (column - kMapCentre) * 32, middle + (row - kMapCentre) * 32};
    };
    std::vector<DrawOp> expected;
    for (auto [r, c] : Mapping::view(2)) {
        const auto [x, y] = at(r, c);
        expected.push_back({ImageList::chizu32, m.g.s.Map_tile(r, c) + 1, x, y});
    }
    const auto [hx, hy] = at(kMapCentre, kMapCentre);
    expected.push_back({ImageList::chizu32, Terrain::boss + 1 + 2, hx, hy});  // the hero facing east, drawn last
    EXPECT_EQ(map.ops, expected);
    EXPECT_EQ(m.g.map.Label_basyo(2).caption, QStringLiteral("3"));
    EXPECT_EQ(m.g.map.Label_basyo(4).caption, QStringLiteral("-3"));

    // Taking the item from the trees ahead changes nothing on the map.
    m.p.box_answers = {Answer::Yes};
    Image2_Click(m.g);
    EXPECT_EQ(m.g.s.Map_item(kMapCentre, kMapCentre + 1), 0);
    EXPECT_EQ(map.ops, expected);

    // M closes and opens it; closed, nothing is drawn.
    Form_main_KeyDown(m.g, Key::m);
    EXPECT_FALSE(m.g.map.visible);
    const int generation = map.generation;
    View_draw(m.g);
    EXPECT_EQ(map.generation, generation);
    Form_map_KeyDown(m.g, Key::m);
    EXPECT_TRUE(m.g.map.visible);
    EXPECT_GT(map.generation, generation);
    // The field's keys work on the map too.
    Form_map_KeyDown(m.g, Key::left);
    EXPECT_EQ(m.g.s.Player_status(PS::direction), 1);
}

// The more is seen, the smaller the cells, down to 8 pixels with the whole map;
// every seen cell always fits the picture.
TEST(Map, TheCellsAreAsLargeAsTheSeenPartAllows)
{
    const struct {
        int reach;  // cells from the hero to the farthest seen one
        ImageList list;
        int cell;
    } cases[] = {{0, ImageList::chizu32, 32},  {5, ImageList::chizu32, 32},  {6, ImageList::chizu24, 24},
                 {7, ImageList::chizu24, 24},  {8, ImageList::chizu16, 16},  {11, ImageList::chizu16, 16},
                 {12, ImageList::chizu12, 12}, {15, ImageList::chizu12, 12}, {16, ImageList::chizu8, 8},
                 {24, ImageList::chizu8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reach);
        auto s = std::make_unique<GameState>();
        s->Map_seen(kMapCentre, kMapCentre) = true;
        s->Map_seen(kMapCentre - c.reach, kMapCentre + c.reach / 2) = true;  // north, a little east
        const MapScale scale = Map_scale(*s);
        EXPECT_EQ(scale.list, c.list);
        EXPECT_EQ(scale.cell, c.cell);
        EXPECT_EQ(Image_list_info(scale.list).width, c.cell);
        EXPECT_LE((2 * std::max(c.reach, 1) + 1) * scale.cell, kMapSidePixels);
        EXPECT_GE(scale.cell, 8);
    }
}

// Taking the treasure of a mound the hero stepped onto digs it away, on the open map too.
TEST(Map, ADugMoundShowsAsOpenGroundAtOnce)
{
    for (Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "taken" : "left");
        Mapping m;
        m.g.s.Map_tile(kMapCentre - 1, kMapCentre) = Terrain::mound;
        m.g.s.Map_item(kMapCentre - 1, kMapCentre) = 28;
        for (int i = 0; i < kMapSize; ++i) m.p.give_draws({{1, 3}});
        m.p.give_draws({{2, 35}, {2, 7}, {2, 2}});  // and no encounter draw after an item
        m.p.box_answers = {answer};
        Image2_Click(m.g);
        const u8 under_hero = answer == Answer::Yes ? Terrain::open : Terrain::mound;
        EXPECT_EQ(m.g.s.Map_tile(kMapCentre, kMapCentre), under_hero);
        // The hero's cell is drawn first with its ground, then the hero over it.
        const std::vector<DrawOp>& ops = m.g.map.Picture_chizu.ops;
        const int middle = (kMapSidePixels - 32) / 2;
        const auto centre =
            std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.x == middle && op.y == middle; });
        ASSERT_NE(centre, ops.end());
        EXPECT_EQ(*centre, (DrawOp{ImageList::chizu32, under_hero + 1, middle, middle}));
    }
}
