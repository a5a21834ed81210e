/*
 * Checks that Battle_start reads the enemy number and level offset from Enemy_status(1) and (2),
 * fills the enemy's hit points, attack, defense, experience and money from them and from two
 * scripted draws, and announces the enemy by the name and level that Enemy_label gives. The
 * Encounter fixture puts the hero on the field screen at a chosen level, so each case starts from
 * the layout a battle replaces. Further tests pin which picture list and index Enemy_image picks,
 * and the buttons, flags and focus that Battle_start leaves behind.
 */
#include "battle/battle_start.h"
#include "events/wired_game.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
// A hero on the field about to meet enemy `number` at level offset `offset`.
struct Encounter {
    // Declared before g, so it is built first and destroyed last; g is constructed from it.
    ScriptedPlatform p;
    WiredGame g{p};
    Encounter(int level, int number, int offset)
    {
        g.s.Message_speed = 3;
        g.s.Player_status(PS::level) = level;
        g.s.Player_status(PS::battle_lock) = 1;
        g.s.Enemy_status(1) = number;
        g.s.Enemy_status(2) = offset;
        Form_main_field_layout(g.main);
    }
};
}

TEST(BattleStart, EnemyNumbersFollowTheGrowthTable)
{
    struct Case {
        // The draws are zero-based amounts added to the table's experience and money.
        int level, number, offset, exp_draw, money_draw;
        i32 hp, attack, defense, exp, money;
        const char* label;
    } cases[] = {
        {1, 1, -2, 0, 0, 18, 7, 3, 1, 36, "巨大アリLv.-1"},
        {1, 1, -2, 3, 3, 18, 7, 3, 4, 39, "巨大アリLv.-1"},
        // The float 20.1 lies a little above 20.1: 100.5000019 goes up.
        {5, 2, -1, 0, 1, 101, 34, 14, 6, 45, "サラリーマンLv.4"},
        // 24.3 and 3.1 lie a little below: 121.4999 and 15.4999 go down.
        {5, 2, 1, 0, 0, 121, 36, 15, 9, 60, "サラリーマンLv.6"},
        {45, 3, 1, 0, 0, 1093, 324, 139, 79, 60, "運送業Lv.46"},
        // Experience 4.5 + the draw, exact halves to the even neighbour.
        {3, 4, 0, 0, 2, 67, 21, 9, 4, 54, "女子高生Lv.3"},
        {3, 4, 0, 1, 0, 67, 21, 9, 6, 52, "女子高生Lv.3"},
        {3, 4, 0, 2, 0, 67, 21, 9, 6, 52, "女子高生Lv.3"},
        {3, 4, 0, 3, 0, 67, 21, 9, 8, 52, "女子高生Lv.3"},
        {25, 4, 0, 1, 0, 555, 175, 75, 38, 52, "女子高生Lv.25"},
        // An offset below -2 takes the first column.
        {10, 5, -3, 0, 0, 180, 66, 28, 10, 36, "ノースタンLv.7"},
        // Bosses: never weaker than at hero level 10.
        {3, 61, 4, 0, 0, 1480, 130, 85, 15, 330, "クローンモンスターLv.??"},
        {3, 64, 4, 3, 3, 1480, 130, 85, 18, 333, "極悪悟空Lv.??"},
        {10, 62, 4, 0, 0, 1480, 130, 85, 50, 330, "機製獣Lv.??"},
        {20, 63, 4, 0, 0, 2960, 260, 170, 100, 330, "ナーダLv.??"},
        // The enemy of the last mail: never weaker than at level 20.
        {19, 65, 5, 0, 0, 3000, 270, 174, 190, 660, "作者Lv.??"},
        {30, 65, 5, 0, 0, 4500, 405, 261, 300, 660, "作者Lv.??"},
        {30, 65, 5, 3, 3, 4500, 405, 261, 303, 663, "作者Lv.??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " enemy " << c.number << " offset " << c.offset
                                        << " draws " << c.exp_draw << "," << c.money_draw);
        Encounter e(c.level, c.number, c.offset);
        // Both draws run from 1 to 4, experience first and then money, and each adds one less than
        // its value. For example, draws of 4 and 4 (amounts 3 and 3) turn the ant's 1 experience
        // and 36 money into 4 and 39.
        e.p.give_draws({{c.exp_draw + 1, 4}, {c.money_draw + 1, 4}});
        Battle_start(e.g);
        const auto& es = e.g.s.Enemy_status;
        // Current and maximum hit points both start at the table value.
        EXPECT_EQ(es(3), c.hp);
        EXPECT_EQ(es(4), c.hp);
        EXPECT_EQ(es(5), c.attack);
        EXPECT_EQ(es(6), c.defense);
        EXPECT_EQ(es(7), c.exp);
        EXPECT_EQ(es(8), c.money);
        EXPECT_EQ(Enemy_label(e.g.s), QString::fromUtf8(c.label));
        EXPECT_EQ(e.g.main.Label_serifu.caption, QString::fromUtf8(c.label) + QStringLiteral("が現れた！"));
        // Battle_start uses exactly the two draws it was given and leaves none unused.
        EXPECT_TRUE(e.p.randoms.empty());
    }
}

TEST(BattleStart, LabelFollowsTheHerosCurrentLevel)
{
    // Level 4 with offset 2 shows Lv.6. The label is worked out again from the current state at
    // each call, so raising the level or changing the enemy number changes it.
    Encounter e(4, 20, 2);
    EXPECT_EQ(Enemy_label(e.g.s), QStringLiteral("ロボ太Lv.6"));
    e.g.s.Player_status(PS::level) = 5;
    EXPECT_EQ(Enemy_label(e.g.s), QStringLiteral("ロボ太Lv.7"));
    e.g.s.Enemy_status(1) = 60;
    EXPECT_EQ(Enemy_label(e.g.s), QStringLiteral("秘境の婆さんLv.7"));
}

TEST(BattleStart, PictureOfTheKindFromItsList)
{
    struct Case {
        int number;  // enemy number whose kind is named in the comment
        ImageList list;
        int index;
    } cases[] = {
        {32, ImageList::teki1, 1},   // kind 1
        {25, ImageList::teki1, 27},  // kind 27
        {16, ImageList::teki2, 1},   // kind 28
        {45, ImageList::teki2, 27},  // kind 54
        {48, ImageList::teki3, 1},   // kind 55
        {65, ImageList::teki3, 11},  // kind 65
    };
    // Kinds 1 to 27 sit in teki1 at their own index, kinds 28 to 54 in teki2 at the kind minus 27,
    // and kinds 55 to 65 in teki3 at the kind minus 54.
    for (const Case& c : cases) {
        Encounter e(1, c.number, 0);
        Enemy_image(e.g);
        ASSERT_EQ(e.g.main.Picture_back.ops.size(), 1u) << c.number;
        // Exactly one picture is drawn, at 500, 50, and the picture is refreshed once.
        EXPECT_EQ(e.g.main.Picture_back.ops.back(), (DrawOp{c.list, c.index, 500, 50})) << c.number;
        EXPECT_EQ(e.g.main.Picture_back.refreshes, 1);
    }
}

TEST(BattleStart, BattleLayoutAfterAnItemMessageWithoutPause)
{
    Encounter e(8, 40, 1);
    // All seven flags are set so that the clearing of each one can be seen.
    for (int i = 1; i <= 7; ++i) e.g.s.Battle_flag(i) = true;
    Form_main& f = e.g.main;
    f.Command_kougeki.enabled = false;
    f.Command_nigeru.enabled = false;
    // A message already in the box has the appearance text added after it rather than replaced.
    f.Label_serifu.caption = QStringLiteral("恐怖のタマゴを使った。");
    e.p.give_draws({{1, 4}, {1, 4}});
    Battle_start(e.g);

    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(e.g.s.Battle_flag(i)) << i;
    // Level 8 with offset 1 shows Lv.9.
    EXPECT_EQ(f.Label_serifu.caption, QStringLiteral("恐怖のタマゴを使った。熊五郎Lv.9が現れた！"));
    EXPECT_TRUE(e.p.transcript.isEmpty());  // the message stays while the player chooses
    for (Control* c : {&f.Command_kougeki, &f.Command_item, &f.Command_gousei, &f.Command_nigeru}) {
        EXPECT_TRUE(c->visible);
        EXPECT_TRUE(c->enabled);
    }
    // The attack button moves up to the status button's row, and the status button is hidden.
    EXPECT_EQ(f.Command_kougeki.left, 7005);
    EXPECT_EQ(f.Command_kougeki.top, f.Command_status.top);
    EXPECT_FALSE(f.Command_status.visible);
    EXPECT_TRUE(f.Command_status.enabled);
    EXPECT_FALSE(f.List_item.visible);
    EXPECT_FALSE(f.Command_kettei.visible);
    EXPECT_FALSE(f.Command_cansel.visible);
    EXPECT_EQ(f.focus, &f.Command_kougeki);
    ASSERT_EQ(f.Picture_back.ops.size(), 1u);
    EXPECT_EQ(f.Picture_back.ops.back(), (DrawOp{ImageList::teki3, 3, 500, 50}));  // kind 57
    EXPECT_EQ(e.g.s.Player_status(PS::battle_lock), 1);
}
