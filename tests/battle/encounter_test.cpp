#include "battle/encounter.h"
#include "events/wired_game.h"
#include "field/field_screen.h"
#include "scripted_platform.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
struct Meeting {
    ScriptedPlatform p;
    WiredGame g{p};
    // Area numbers north and east; south and west are their negatives.
    Meeting(int north, int east)
    {
        g.s.Player_status(PS::level) = 10;
        g.s.Player_status(PS::hp) = 150;
        g.s.Player_status(PS::hp_max) = 150;
        g.s.Player_status(PS::direction) = 1;
        g.s.Area_count(1) = static_cast<i16>(north);
        g.s.Area_count(3) = static_cast<i16>(-north);
        g.s.Area_count(2) = static_cast<i16>(east);
        g.s.Area_count(4) = static_cast<i16>(-east);
    }
    void give(const Draws& draws) { p.give_draws(draws); }
};

const Draws kBattleStart = {{1, 4}, {1, 4}};  // the enemy's experience and money
}  // namespace

TEST(Encounter, RegionBandOffsetAndEnemyFollowTheAreaNumbers)
{
    struct Case {
        int north, east;
        Draws draws;  // region (when drawn), band (when drawn), offset, enemy
        int enemy, offset;
    } cases[] = {
        // Home area: any region, band 1.
        {0, 0, {{1, 4}, zero_based(0, 2), zero_based(0, 3)}, 1, -2},
        {0, 0, {{2, 4}, zero_based(1, 2), zero_based(2, 3)}, 18, -1},
        {0, 0, {{3, 4}, zero_based(0, 2), zero_based(1, 3)}, 32, -2},
        {0, 0, {{4, 4}, zero_based(1, 2), zero_based(0, 3)}, 46, -1},
        // North 9 and east 2: north (band 5) or east (band 1 or 2).
        {9, 2, {zero_based(0, 2), zero_based(0, 2), zero_based(0, 3)}, 13, 2},
        {9, 2, {zero_based(0, 2), zero_based(1, 2), zero_based(2, 3)}, 15, 3},
        {9, 2, {zero_based(1, 2), {1, 2}, zero_based(0, 2), zero_based(0, 3)}, 16, -2},
        {9, 2, {zero_based(1, 2), {2, 2}, zero_based(1, 2), zero_based(2, 3)}, 21, 0},
        // One direction above 0: no region draw.
        {0, 1, {zero_based(0, 2), zero_based(1, 3)}, 17, -2},
        {-3, 0, {zero_based(1, 2), zero_based(0, 3)}, 34, 0},
        {0, -10, {zero_based(1, 2), zero_based(2, 3)}, 60, 3},
        // Two directions above 0.
        {-5, 3, {zero_based(0, 2), zero_based(0, 2), zero_based(0, 3)}, 19, -1},           // east and south: east
        {-5, 3, {zero_based(1, 2), zero_based(0, 2), zero_based(0, 3)}, 37, 0},            // east and south: south
        {7, -1, {zero_based(0, 2), zero_based(0, 2), zero_based(0, 3)}, 46, -2},           // north and west: west
        {7, -1, {zero_based(1, 2), zero_based(0, 2), zero_based(0, 3)}, 10, 1},            // north and west: north
        {-2, -2, {zero_based(0, 2), {1, 2}, zero_based(0, 2), zero_based(0, 3)}, 31, -2},  // south and west: south
        {-2, -2, {zero_based(1, 2), {2, 2}, zero_based(0, 2), zero_based(0, 3)}, 49, -1},  // south and west: west
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "north " << c.north << " east " << c.east << " enemy " << c.enemy);
        Meeting m(c.north, c.east);
        m.give(c.draws);
        m.give(kBattleStart);
        Encounter_start(m.g);
        EXPECT_TRUE(m.p.randoms.empty());
        EXPECT_EQ(m.g.s.Enemy_status(1), c.enemy);
        EXPECT_EQ(m.g.s.Enemy_status(2), c.offset);
        EXPECT_EQ(m.g.s.Player_status(PS::battle_lock), 1);
        EXPECT_FALSE(m.g.s.Boss_battle);
    }
}

TEST(Encounter, EveryAreaHasItsBand)
{
    // Going north: area a, the band draw when one is made, the bands it can give.
    struct Case {
        int area;
        int band_draw;  // 0 when no band draw is made
        int band;
    } cases[] = {
        {1, 0, 1}, {2, 1, 1}, {2, 2, 2}, {3, 0, 2}, {4, 1, 2}, {4, 2, 3}, {5, 0, 3},
        {6, 1, 3}, {6, 2, 4}, {7, 0, 4}, {8, 1, 4}, {8, 2, 5}, {9, 0, 5}, {10, 0, 5},
    };
    for (const Case& c : cases) {
        for (int offset_draw : {0, 1})
            for (int enemy_draw : {0, 2}) {
                SCOPED_TRACE(testing::Message() << "area " << c.area << " draw " << c.band_draw);
                Meeting m(c.area, 0);
                if (c.band_draw) m.give({{c.band_draw, 2}});
                m.give({zero_based(offset_draw, 2), zero_based(enemy_draw, 3)});
                m.give(kBattleStart);
                Encounter_start(m.g);
                EXPECT_TRUE(m.p.randoms.empty());
                EXPECT_EQ(m.g.s.Enemy_status(2), c.band - 3 + offset_draw);
                EXPECT_EQ(m.g.s.Enemy_status(1), 3 * (c.band - 1) + 1 + enemy_draw);
            }
    }
}

TEST(Encounter, OppositeDirectionsBothAboveZeroMeetAsAtHome)
{
    // Only a hand-edited save can hold this; the enemy is still a real one.
    Meeting m(0, 2);
    m.g.s.Area_count(4) = 1;
    m.give({{3, 4}, zero_based(0, 2), zero_based(0, 3)});
    m.give(kBattleStart);
    Encounter_start(m.g);
    EXPECT_TRUE(m.p.randoms.empty());
    EXPECT_EQ(m.g.s.Enemy_status(1), 31);
    EXPECT_EQ(m.g.s.Enemy_status(2), -2);
}

TEST(Encounter, AStepDrawsOneIn12AndMeetsWithTheCountedAreas)
{
    Meeting m(0, 0);
    m.g.s.Area_count2(1) = 24;  // this step enters area 1 north
    m.g.s.Area_count2(3) = -24;
    Draws d;
    for (int i = 0; i < kMapSize; ++i) d.push_back({1, 3});
    for (auto draw : Draws{{2, 35}, {2, 7}, {2, 2}}) d.push_back(draw);
    d.push_back({1, 12});           // an enemy comes
    d.push_back(zero_based(1, 2));  // no region draw: north is the only area above 0
    d.push_back(zero_based(1, 3));  // offset -1, enemy 2
    m.give(d);
    m.give(kBattleStart);
    Image2_Click(m.g);
    EXPECT_TRUE(m.p.randoms.empty());
    EXPECT_EQ(m.p.transcript, QStringList({"pause 30"}));
    const GameState& s = m.g.s;
    EXPECT_EQ(s.Enemy_status(1), 2);
    EXPECT_EQ(s.Enemy_status(2), -1);
    EXPECT_EQ(s.Player_status(PS::battle_lock), 1);
    EXPECT_FALSE(s.Boss_battle);
    EXPECT_EQ(m.g.main.Label_serifu.caption, Enemy_name(2) + QStringLiteral("Lv.9が現れた！"));
    EXPECT_FALSE(m.g.main.Command_status.visible);
    EXPECT_TRUE(m.g.main.Command_kougeki.visible);
    EXPECT_EQ(m.g.main.focus, &m.g.main.Command_kougeki);
}
