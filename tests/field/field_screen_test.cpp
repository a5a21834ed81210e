/*
 * Tests the field screen's turning handlers and its key-ahead query. Each case builds a fresh
 * Field fixture: a WiredGame over a ScriptedPlatform, with the hero at 150 of 150 hit points
 * facing direction 1. A test calls Form_main_KeyDown, Image1_Click or Image3_Click, then reads the
 * direction, the compass and speech labels, the draw ops on Picture_back and the platform's
 * transcript, where repaints and pauses are recorded in order.
 */
#include "events/wired_game.h"
#include "field/field_screen.h"
#include "scripted_platform.h"

#include <gtest/gtest.h>

namespace {
struct Field {
    ScriptedPlatform p;
    // g is built from p, so p must be declared before it: members are constructed in declaration
    // order.
    WiredGame g{p};
    Field()
    {
        g.s.Player_status(PS::hp) = 150;
        g.s.Player_status(PS::hp_max) = 150;
        g.s.Player_status(PS::direction) = 1;
        g.s.Map_tile(24, 25) = 3;
        g.s.Map_tile(25, 24) = 2;
    }
};
}

// By the table, key 83 turns 1→4→3→2→1 and key 70 turns the other way. Every turn clears the
// speech label, repaints, pauses 30, and draws the background for the new direction at (414, 0)
// first.
TEST(Turning, LeftAndRightWalkTheCompassAndPause)
{
    struct Case {
        int from;
        int key;
        int to;
        const char* label;
    } cases[] = {
        {1, 83, 4, "西"}, {4, 83, 3, "南"}, {3, 83, 2, "東"}, {2, 83, 1, "北"},
        {4, 70, 1, "北"}, {1, 70, 2, "東"}, {2, 70, 3, "南"}, {3, 70, 4, "西"},
    };
    for (const Case& c : cases) {
        Field f;
        f.g.s.Player_status(PS::direction) = c.from;
        f.g.main.Label_serifu.caption = QStringLiteral("前の言葉");
        Form_main_KeyDown(f.g, c.key);
        EXPECT_EQ(f.g.s.Player_status(PS::direction), c.to);
        EXPECT_EQ(f.g.main.Label_hougaku.caption, QString::fromUtf8(c.label));
        EXPECT_TRUE(f.g.main.Label_serifu.caption.isEmpty());
        EXPECT_EQ(f.p.transcript, QStringList({"repaint", "pause 30"}));
        ASSERT_FALSE(f.g.main.Picture_back.ops.empty());
        EXPECT_EQ(f.g.main.Picture_back.ops.front(), (DrawOp{ImageList::haikei, c.to, 414, 0}));
    }
}

TEST(Turning, FourTurnsChangeNothingButTheView)
{
    Field f;
    const GameState before = f.g.s;
    // Four turns bring the direction back to 1, so the whole Player_status array matches again.
    // 120 is four pauses of 30.
    for (int i = 0; i < 4; ++i) Image3_Click(f.g);
    EXPECT_EQ(f.g.s.Player_status, before.Player_status);
    EXPECT_EQ(f.g.s.Map_tile, before.Map_tile);
    EXPECT_EQ(f.g.s.Area_count, before.Area_count);
    EXPECT_EQ(f.g.main.Picture_back.refreshes, 4);
    EXPECT_EQ(f.p.elapsed, 120);  // no draw was asked for: the platform would have failed
}

TEST(Turning, NothingHappensInBattleOrWhenFallen)
{
    // Covers one case in battle at full health and two fallen cases, at 0 and below 0 hit points.
    for (auto [hp, lock] : {std::pair{150, 1}, std::pair{0, 0}, std::pair{-3, 0}}) {
        Field f;
        f.g.s.Player_status(PS::hp) = hp;
        f.g.s.Player_status(PS::battle_lock) = lock;
        Image1_Click(f.g);
        Image3_Click(f.g);
        Form_main_KeyDown(f.g, 70);
        EXPECT_EQ(f.g.s.Player_status(PS::direction), 1);
        EXPECT_TRUE(f.g.main.Picture_back.ops.empty());
        // The single repaint comes from the key press. The two clicks add nothing, just as in the
        // shoes test, where a click only pauses.
        EXPECT_EQ(f.p.transcript, QStringList({"repaint"}));
    }
}

TEST(Turning, ShoesShortenThePauseAndOtherKeysOnlyRepaint)
{
    Field f;
    f.g.s.Player_status(PS::shoes) = 1;
    Image1_Click(f.g);
    Form_main_KeyDown(f.g, 13);
    Form_main_KeyDown(f.g, 'A');
    // Shoes cut the turn's pause from 30 to 6. Image1_Click turns from 1 to 4 like key 83, while
    // keys 13 and 'A' repaint without turning.
    EXPECT_EQ(f.p.transcript, QStringList({"pause 6", "repaint", "repaint"}));
    EXPECT_EQ(f.g.s.Player_status(PS::direction), 4);
}

// Keys typed while a step is still under way are kept for later only when they
// walk or turn a hero who is on the field, out of battle and standing.
TEST(KeysAhead, OnlyMovesOfAStandingHeroOnTheFieldAreKept)
{
    struct Case {
        const char* what;
        int key;
        int hp;
        int battle_lock;
        bool field_shown;
        bool kept;
    } cases[] = {
        {"e", Key::e, 150, 0, true, true},
        {"up", Key::up, 150, 0, true, true},
        {"s", Key::s, 150, 0, true, true},
        {"left", Key::left, 150, 0, true, true},
        {"f", Key::f, 150, 0, true, true},
        {"right", Key::right, 150, 0, true, true},
        {"one hit point left", Key::e, 1, 0, true, true},
        {"the map key", Key::m, 150, 0, true, false},
        {"down", Key::down, 150, 0, true, false},
        {"enter", Key::enter, 150, 0, true, false},
        {"fallen", Key::e, 0, 0, true, false},
        {"fallen below zero", Key::s, -3, 0, true, false},
        {"in battle", Key::e, 150, 1, true, false},
        {"field hidden", Key::e, 150, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field f;
        f.g.s.Player_status(PS::hp) = c.hp;
        f.g.s.Player_status(PS::battle_lock) = c.battle_lock;
        f.g.main.visible = c.field_shown;
        EXPECT_EQ(Field_key_ahead(f.g, c.key), c.kept);
        EXPECT_TRUE(f.p.transcript.isEmpty());  // asking changes nothing
    }
}
