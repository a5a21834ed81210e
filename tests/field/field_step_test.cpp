#include "core/save_file.h"
#include "events/wired_game.h"
#include "field/field_screen.h"
#include "field/field_step.h"
#include "test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {
struct Vec {
    int dr, dc;  // one step in a direction, in (row, column)
};
constexpr Vec kStep[5] = {{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// A scripted platform that lets a test look at the screen during each pause.
struct WatchedPlatform : ScriptedPlatform {
    std::function<void(int hundredths)> on_wait;
    void wait(int hundredths) override
    {
        if (on_wait) on_wait(hundredths);
        ScriptedPlatform::wait(hundredths);
    }
};

// A hero of level 1 on a map of open ground, holding the new game's two items.
struct Walk {
    WatchedPlatform p;
    WiredGame g{p};
    explicit Walk(int direction = 1)
    {
        GameState& s = g.s;
        s.Message_speed = 3;
        s.Player_status(PS::level) = 1;
        s.Player_status(PS::hp) = 150;
        s.Player_status(PS::hp_max) = 150;
        s.Player_status(PS::direction) = direction;
        Set_bag(s, {{1, 1}, {16, 3}});
        for (int d = 1; d <= 4; ++d) g.main.Label_basyo(d).caption = QStringLiteral("?");
    }
    // The step counters `before` steps toward `direction` and as many back from its opposite;
    // returns the opposite direction.
    int counted(int direction, int before)
    {
        const int o = direction > 2 ? direction - 2 : direction + 2;
        g.s.Area_count2(direction) = static_cast<i16>(before);
        g.s.Area_count2(o) = static_cast<i16>(-before);
        return o;
    }
    int row_ahead() const { return kMapCentre + kStep[g.s.Player_status(PS::direction)].dr; }
    int column_ahead() const { return kMapCentre + kStep[g.s.Player_status(PS::direction)].dc; }
    u8& tile_ahead() { return g.s.Map_tile(row_ahead(), column_ahead()); }
    u8& item_ahead() { return g.s.Map_item(row_ahead(), column_ahead()); }

    // The draws of a new edge line of open ground with no mound, shop or boss.
    void open_line()
    {
        for (int i = 0; i < kMapSize; ++i) p.give_draws({{1, 3}});
        p.give_draws({{2, 35}, {2, 7}, {2, 2}});
    }
    // A step that generates open ground and meets nobody.
    void quiet_step_draws()
    {
        open_line();
        p.give_draws({{2, 12}});
    }
    void step() { Image2_Click(g); }
};

// The hero's own item count of an item number, 0 when he holds none.
int held(const GameState& s, int item)
{
    for (int slot = 1; slot <= s.Player_status(PS::slots_used); ++slot)
        if (s.Item_slot(slot, 1) == item) return s.Item_slot(slot, 2);
    return 0;
}

bool drew(const PictureBox& canvas, DrawOp op)
{
    return std::find(canvas.ops.begin(), canvas.ops.end(), op) != canvas.ops.end();
}
}  // namespace

TEST(FieldStep, ScrollsTheMapAndMakesTheNewEdgeLineInEachDirection)
{
    struct Case {
        int direction;
        int moved;     // Area_count2 that gained a step
        int opposite;  // and the one that lost it
    } cases[] = {{1, 1, 3}, {2, 2, 4}, {3, 3, 1}, {4, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Walk w(c.direction);
        GameState& s = w.g.s;
        // Every cell different and none empty, so each copy and each new cell shows.
        for (int r = 1; r <= kMapSize; ++r)
            for (int col = 1; col <= kMapSize; ++col) {
                s.Map_tile(r, col) = static_cast<u8>(1 + (r + 2 * col) % 5);  // grass..mound
                s.Map_item(r, col) = static_cast<u8>(1 + (3 * r + col) % 38);
            }
        w.tile_ahead() = 1;
        w.item_ahead() = 0;
        const GameState before = s;
        w.quiet_step_draws();
        w.step();

        const Vec v = kStep[c.direction];
        for (int r = 1; r <= kMapSize; ++r)
            for (int col = 1; col <= kMapSize; ++col) {
                const int fr = r + v.dr, fc = col + v.dc;  // where this cell's contents were
                const bool edge = fr < 1 || fr > kMapSize || fc < 1 || fc > kMapSize;
                const int tile = edge ? 0 : before.Map_tile(fr, fc);
                const int item = edge ? 0 : before.Map_item(fr, fc);
                ASSERT_EQ(s.Map_tile(r, col), tile) << r << "," << col;
                ASSERT_EQ(s.Map_item(r, col), item) << r << "," << col;
            }
        EXPECT_TRUE(w.p.randoms.empty());
        EXPECT_EQ(s.Area_count2(c.moved), 1);
        EXPECT_EQ(s.Area_count2(c.opposite), -1);
        for (int d = 1; d <= 4; ++d) {
            const bool counted = d == c.moved || d == c.opposite;
            EXPECT_EQ(w.g.main.Label_basyo(d).caption, counted ? QStringLiteral("0") : QStringLiteral("?")) << d;
            if (!counted) {
                EXPECT_EQ(s.Area_count2(d), 0) << d;
            }
        }
        EXPECT_EQ(w.p.transcript, QStringList({"pause 30"}));
        EXPECT_EQ(w.g.main.Picture_back.refreshes, 1);
        EXPECT_EQ(w.g.main.Picture_back.ops.front(), (DrawOp{ImageList::haikei, c.direction, 414, 0}));
        EXPECT_TRUE(w.g.main.Command_status.enabled);
        EXPECT_EQ(s.Player_status(PS::hp), 150);
    }
}

TEST(FieldStep, ShoesShortenThePause)
{
    Walk w;
    w.g.s.Player_status(PS::shoes) = 1;
    w.quiet_step_draws();
    Form_main_KeyDown(w.g, 69);
    EXPECT_EQ(w.p.transcript, QStringList({"repaint", "pause 6"}));
}

// Rocks and bare trees stop the hero with a nudge of the view and nothing else:
// no pause, no draw, no drawing; the shop opens instead.
TEST(FieldStep, BumpingRocksTreesOrTheShopChangesNothing)
{
    for (int direction = 1; direction <= 4; ++direction)
        for (u8 code : {2, 3, 5}) {
            SCOPED_TRACE(testing::Message() << "direction " << direction << " code " << int(code));
            Walk w(direction);
            w.tile_ahead() = code;
            const GameState before = w.g.s;
            w.step();  // no draw is given: one would fail the test
            EXPECT_EQ(w.g.s.Map_tile, before.Map_tile);
            EXPECT_EQ(w.g.s.Area_count2, before.Area_count2);
            EXPECT_TRUE(w.p.transcript.isEmpty());
            EXPECT_EQ(w.g.main.Picture_back.refreshes, 0);
            EXPECT_EQ(w.g.main.Picture_back.nudges, code == Terrain::shop ? 0 : 1);
            EXPECT_TRUE(w.g.main.Command_status.enabled);
            EXPECT_EQ(w.g.s.Player_status(PS::battle_lock), 0);
        }
}

TEST(BossTileCheck, OnlyABossCellForgetsTheBoss)
{
    for (int code = 0; code <= 6; ++code) {
        Walk w;
        w.g.s.Boss_area = 2;
        Boss_tile_check(w.g, static_cast<u8>(code));
        EXPECT_EQ(w.g.s.Boss_area, code == 6 ? 0 : 2) << code;
    }
}

TEST(FieldStep, ABossCellLeavingTheMapIsForgotten)
{
    // The boss cell on the line behind the hero, or one line further in.
    struct Case {
        int direction;
        int row, column;
        int boss_area_after;
    } cases[] = {
        {1, 49, 7, 0}, {1, 48, 7, 3}, {2, 30, 1, 0}, {2, 30, 2, 3},
        {3, 1, 49, 0}, {3, 2, 49, 3}, {4, 1, 49, 0}, {4, 1, 48, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << ": " << c.row << "," << c.column);
        Walk w(c.direction);
        w.g.s.Boss_area = 3;
        w.g.s.Map_tile(c.row, c.column) = 6;
        w.quiet_step_draws();
        w.step();
        EXPECT_EQ(w.g.s.Boss_area, c.boss_area_after);
    }
}

TEST(FieldStep, WalkingIntoABossCellStartsTheBossBattle)
{
    struct Case {
        u8 boss_area;
        int level;
        int enemy;
        const char* level_text;
    } cases[] = {
        {3, 3, 63, "Lv.??"},
        {1, 3, 61, "Lv.??"},
        // A copy of a boss cell left after its boss was forgotten: enemy 60 at
        // offset 4, fought as a boss battle.
        {0, 1, 60, "Lv.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy);
        Walk w(2);
        GameState& s = w.g.s;
        s.Boss_area = c.boss_area;
        s.Player_status(PS::level) = c.level;
        w.tile_ahead() = 6;
        w.p.give_draws({{1, 4}, {1, 4}});  // the enemy's experience and money
        w.step();
        EXPECT_TRUE(w.p.randoms.empty());
        EXPECT_TRUE(s.Boss_battle);
        EXPECT_EQ(s.Player_status(PS::battle_lock), 1);
        EXPECT_EQ(s.Enemy_status(1), c.enemy);
        EXPECT_EQ(s.Enemy_status(2), 4);
        EXPECT_EQ(s.Map_tile(25, 26), 6);  // the hero stays where he is
        EXPECT_TRUE(w.p.transcript.isEmpty());
        // The view leaves the boss cell out; the enemy stands there instead.
        const PictureBox& canvas = w.g.main.Picture_back;
        EXPECT_FALSE(drew(canvas, {ImageList::obje1, 6, 465, 15}));
        EXPECT_EQ(canvas.ops.front(), (DrawOp{ImageList::haikei, 2, 414, 0}));
        EXPECT_EQ(w.g.main.Label_serifu.caption,
                  Enemy_name(c.enemy) + QString::fromUtf8(c.level_text) + QStringLiteral("が現れた！"));
        EXPECT_FALSE(w.g.main.Command_status.visible);
        EXPECT_TRUE(w.g.main.Command_kougeki.visible);
    }
}

TEST(FieldStep, AreaNumbersChangeEvery49StepsAndWrapAt514)
{
    // Net steps before the step, facing d; then the area numbers of d and its opposite.
    struct Case {
        int direction;
        int before;
        const char* label;
        const char* opposite_label;
    } cases[] = {
        {1, 23, "0", "0"},     {1, 24, "1", "-1"},    {2, -26, "-1", "1"},    {2, -25, "0", "0"},
        {3, 72, "1", "-1"},    {3, 73, "2", "-2"},    {4, -75, "-2", "2"},    {4, 465, "10", "-10"},
        {1, 513, "10", "-10"}, {1, 514, "-10", "10"}, {2, -514, "-10", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " from " << c.before);
        Walk w(c.direction);
        GameState& s = w.g.s;
        const int o = w.counted(c.direction, c.before);
        w.quiet_step_draws();
        w.step();
        const int after = c.before == 514 ? -514 : c.before + 1;
        EXPECT_EQ(s.Area_count2(c.direction), after);
        EXPECT_EQ(s.Area_count2(o), -after);
        EXPECT_EQ(w.g.main.Label_basyo(c.direction).caption, QString::fromUtf8(c.label));
        EXPECT_EQ(w.g.main.Label_basyo(o).caption, QString::fromUtf8(c.opposite_label));
        EXPECT_EQ(QString::number(s.Area_count(c.direction)), QString::fromUtf8(c.label));
        EXPECT_EQ(QString::number(s.Area_count(o)), QString::fromUtf8(c.opposite_label));
    }
}

TEST(FieldStep, TwentyFiveStepsNorthFromTheStartReachArea1)
{
    Walk w;
    for (int i = 1; i <= 24; ++i) {
        w.quiet_step_draws();
        w.step();
    }
    EXPECT_EQ(w.g.main.Label_basyo(1).caption, QStringLiteral("0"));
    EXPECT_EQ(w.g.main.Label_basyo(3).caption, QStringLiteral("0"));
    w.quiet_step_draws();
    w.step();
    EXPECT_EQ(w.g.main.Label_basyo(1).caption, QStringLiteral("1"));
    EXPECT_EQ(w.g.main.Label_basyo(3).caption, QStringLiteral("-1"));
    EXPECT_EQ(w.g.s.Area_count2(1), 25);
    EXPECT_EQ(w.p.elapsed, 25 * 30);
}

TEST(FieldStep, AnItemInTreesIsOfferedWithoutMoving)
{
    const QString offer = QStringLiteral("box アイテム: タウリンの実を見つけました、手に入れますか？ [YesNo]");
    const QString full = QStringLiteral("box エラー: そのアイテムは、これ以上持てません");
    struct Case {
        Answer answer;
        int held_before;
        int item_after;
        int held_after;
        const char* message;
        QStringList transcript;
    } cases[] = {
        {Answer::Yes, 0, 0, 1, "タウリンの実を手に入れた。", {offer}},
        {Answer::Yes, 4, 0, 5, "タウリンの実を手に入れた。", {offer}},
        {Answer::No, 0, 19, 0, "", {offer}},
        {Answer::Yes, 9, 19, 9, "", {offer, full}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held_before);
        Walk w(4);
        GameState& s = w.g.s;
        if (c.held_before) {
            s.Item_slot(3, 1) = 19;
            s.Item_slot(3, 2) = static_cast<u8>(c.held_before);
            s.Player_status(PS::slots_used) = 3;
        }
        w.tile_ahead() = 2;
        w.item_ahead() = 19;
        w.p.box_answers = {c.answer};
        w.step();  // no draws: no step, no encounter
        EXPECT_EQ(w.p.transcript, c.transcript);
        EXPECT_EQ(w.tile_ahead(), 2);
        EXPECT_EQ(w.item_ahead(), c.item_after);
        EXPECT_EQ(held(s, 19), c.held_after);
        EXPECT_EQ(w.g.main.Label_serifu.caption, QString::fromUtf8(c.message));
        EXPECT_EQ(s.Area_count2(4), 0);
        EXPECT_EQ(w.g.main.Picture_back.refreshes, 0);
        EXPECT_EQ(w.g.main.Picture_back.nudges, 0);  // the offer answers the step
    }
}

TEST(FieldStep, AnItemOnTheNewCellIsOfferedAndNoEnemyComes)
{
    const QString full = QStringLiteral("box エラー: そのアイテムは、これ以上持てません");
    struct Case {
        u8 tile;
        u8 item;
        const char* name;
        Answer answer;
        int held_before;
        u8 tile_after;
        u8 item_after;
        int held_after;
        bool full;
    } cases[] = {
        {4, 28, "クラインの壺", Answer::Yes, 0, 0, 0, 1, false},  // the mound is dug away
        {4, 28, "クラインの壺", Answer::No, 0, 4, 28, 0, false},
        {4, 28, "クラインの壺", Answer::Yes, 9, 4, 28, 9, true},
        {1, 17, "体に良い草", Answer::Yes, 2, 1, 0, 3, false},  // grass stays grass
        {1, 29, "毒消し草", Answer::No, 0, 1, 29, 0, false},
        {1, 29, "毒消し草", Answer::Yes, 9, 1, 29, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.tile) << " " << int(c.item) << " held " << c.held_before);
        Walk w(3);
        GameState& s = w.g.s;
        if (c.held_before) {
            s.Item_slot(3, 1) = c.item;
            s.Item_slot(3, 2) = static_cast<u8>(c.held_before);
            s.Player_status(PS::slots_used) = 3;
        }
        w.tile_ahead() = c.tile;
        w.item_ahead() = c.item;
        w.p.box_answers = {c.answer};
        w.open_line();  // and no encounter draw: one would fail the test
        w.step();
        QStringList transcript = {"pause 30", "box アイテム: " + QString::fromUtf8(c.name) +
                                                  "を見つけました、手に入れますか？ [YesNo]"};
        if (c.full) transcript << full;
        EXPECT_EQ(w.p.transcript, transcript);
        EXPECT_EQ(s.Map_tile(25, 25), c.tile_after);
        EXPECT_EQ(s.Map_item(25, 25), c.item_after);
        EXPECT_EQ(held(s, c.item), c.held_after);
        const bool taken = c.answer == Answer::Yes && !c.full;
        EXPECT_EQ(w.g.main.Label_serifu.caption, taken ? QString::fromUtf8(c.name) + "を手に入れた。" : QString());
        EXPECT_EQ(s.Player_status(PS::battle_lock), 0);
        EXPECT_TRUE(w.g.main.Command_status.enabled);
    }
}

TEST(FieldStep, PoisonFlashesTheViewAndCostsAHitPoint)
{
    Walk w;
    w.g.s.Player_status(PS::poisoned) = 1;
    w.g.s.Player_status(PS::hp) = 10;
    std::vector<std::size_t> drawings_during_pause;
    w.p.on_wait = [&](int) { drawings_during_pause.push_back(w.g.main.Picture_back.ops.size()); };
    w.quiet_step_draws();
    w.step();
    // Through the 1/100 s flash the canvas is bare dark red; the view is back for the step's pause.
    ASSERT_EQ(drawings_during_pause.size(), 2u);
    EXPECT_EQ(drawings_during_pause[0], 0u);
    EXPECT_GT(drawings_during_pause[1], 0u);
    EXPECT_EQ(w.p.transcript, QStringList({"pause 1", "pause 30"}));
    EXPECT_EQ(w.g.s.Player_status(PS::hp), 9);
    EXPECT_EQ(w.g.main.Label_tairyoku.caption, QStringLiteral("9/150"));
    // The view, the dark red flash, the view again.
    EXPECT_EQ(w.g.main.Picture_back.refreshes, 3);
    EXPECT_EQ(w.g.main.Picture_back.ops.front(), (DrawOp{ImageList::haikei, 1, 414, 0}));
    EXPECT_TRUE(w.g.main.Command_status.enabled);
}

TEST(FieldStep, PoisonThatTakesTheLastHitPointEndsTheStepInTheFall)
{
    InTempFolder folder;
    Walk w;
    GameState& s = w.g.s;
    {
        GameState saved = s;
        saved.Data_exists = true;
        saved.Player_name = QStringLiteral("花子");
        saved.Player_status(PS::id) = 3139062;
        saved.Player_status(PS::weapon) = 1;
        saved.Player_status(PS::hp) = 120;
        ASSERT_NO_FATAL_FAILURE(folder.write(Save_encode(saved)));
    }
    w.g.main.visible = true;
    s.Player_status(PS::poisoned) = 1;
    s.Player_status(PS::hp) = 1;
    w.tile_ahead() = 1;
    w.item_ahead() = 17;  // never offered
    w.open_line();        // and no pause, no encounter draw
    w.step();
    EXPECT_EQ(w.p.transcript, QStringList({"pause 1", "repaint", "pause 450"}));
    EXPECT_EQ(w.g.main.Label_tairyoku.caption, QStringLiteral("0/150"));
    EXPECT_TRUE(w.g.title.visible);
    EXPECT_FALSE(w.g.main.visible);
    EXPECT_EQ(s.Player_status(PS::hp), 120);  // the saved game is back
    EXPECT_FALSE(w.g.main.Command_status.enabled);
}

// A step makes its new edge line before it counts itself: the boss chance of
// that line sees the area the hero is leaving, not the one he steps into.
TEST(FieldStep, TheNewLineIsMadeBeforeTheStepIsCounted)
{
    struct Case {
        int direction;
        int before;      // net steps toward the direction before the step
        bool boss_made;  // whether the new line holds the boss
    } cases[] = {
        {1, 465, false},                  // area 9 to 10: the line was made in area 9
        {4, 465, false}, {1, 466, true},  // already in area 10
        {4, 466, true},  {1, 514, true},  // area 10 wraps to -10: the line was made in area 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " from " << c.before);
        Walk w(c.direction);
        GameState& s = w.g.s;
        const int o = w.counted(c.direction, c.before);
        s.Area_count(c.direction) = Area_of_steps(c.before);
        s.Area_count(o) = Area_of_steps(-c.before);
        for (int i = 0; i < kMapSize; ++i) w.p.give_draws({{1, 3}});
        // No mound, no shop; the boss chance hits at position 30 along the line.
        w.p.give_draws({{2, 35}, {2, 7}, {1, 2}, {30, 49}, {2, 12}});
        w.step();

        EXPECT_TRUE(w.p.randoms.empty());
        EXPECT_EQ(s.Area_count(c.direction), c.before == 514 ? -10 : 10);
        // The new line: row 1 going north, column 1 going west.
        const int row = c.direction == 1 ? 1 : 30, column = c.direction == 1 ? 30 : 1;
        int bosses = 0;
        for (int i = 1; i <= kMapSize; ++i)
            bosses += (c.direction == 1 ? s.Map_tile(1, i) : s.Map_tile(i, 1)) == Terrain::boss;
        EXPECT_EQ(bosses, c.boss_made ? 1 : 0);
        EXPECT_EQ(s.Map_tile(row, column), c.boss_made ? Terrain::boss : Terrain::open);
        EXPECT_EQ(s.Boss_area, c.boss_made ? c.direction : 0);
    }
}
