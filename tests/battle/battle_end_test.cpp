/*
 * Checks what follows a battle: Battle_win's rewards, level-ups, item offer and opened boss cell,
 * and Hero_down's return to the title with the saved game. Victory starts a battle and then sets
 * the enemy to 0 HP with known rewards. Each case queues the draws Battle_win takes, the last one
 * being the item draw out of 50. InSaveFolder writes a different hero, so a reload can be told
 * apart from the game in play.
 */
#include "battle/battle_end.h"
#include "battle/battle_start.h"
#include "core/save_file.h"
#include "events/wired_game.h"
#include "field/map_generation.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
// The enemy (by default 巨大アリ at offset 0, worth 8 experience and 52 円)
// has just fallen to a level-5 hero with 40 of 150 HP.
struct Victory : ShowingGame {
    explicit Victory(int number = 1)
    {
        GameState& s = g.s;
        Set_status(s, {3139062, 5, 40, 150, 25, 30, 10, 1, 500, 0, 0, 0, 1, 1, 0, 0, 1});
        Set_bag(s, {{1, 1}});
        s.Enemy_status(1) = number;
        // Enemy_status(2) is 0 for ordinary numbers, 4 above 60 and 5 for 65.
        s.Enemy_status(2) = number > 60 ? 4 + (number == 65) : 0;
        p.give_draws({{1, 4}, {1, 4}});
        Battle_start(g);
        s.Enemy_status(3) = 0;
        // Rewards fixed after the start: 8 experience and 52 円.
        s.Enemy_status(7) = 8;
        s.Enemy_status(8) = 52;
        p.transcript.clear();
    }
    // prefix is the boss heading put before the label, such as 北のボス：.
    QString beaten(int exp = 8, int money = 52, const QString& prefix = {})
    {
        return prefix + Enemy_label(g.s) +
               QStringLiteral("を倒した。%1の経験値と%2円を手に入れた。").arg(exp).arg(money);
    }
    void expect_closed()
    {
        const Form_main& f = g.main;
        EXPECT_TRUE(f.Label_serifu.caption.isEmpty());
        EXPECT_FALSE(f.Command_kougeki.visible);
        EXPECT_FALSE(f.Command_item.visible);
        EXPECT_FALSE(f.Command_gousei.visible);
        EXPECT_FALSE(f.Command_nigeru.visible);
        EXPECT_TRUE(f.Command_status.visible);
        EXPECT_EQ(f.focus, &f.Picture_kazari);
        EXPECT_EQ(g.s.Player_status(PS::battle_lock), 0);
    }
};

// The current directory holds a data.dat of a saved game while the object lives.
struct InSaveFolder : InTempFolder {
    explicit InSaveFolder(bool exists)
    {
        ScriptedPlatform p;
        WiredGame saved(p);
        saved.s.Message_speed = 4;
        // exists is stored in the file and comes back as Data_exists on reload.
        saved.s.Data_exists = exists;
        saved.s.Player_name = QStringLiteral("花子");
        Set_status(saved.s, {3139062, 4, 90, 140, 20, 25, 8, 1, 300, 50, 0, 0, 1, 3, 0, 0, 0});
        Set_bag(saved.s, {{1, 1}});
        // A defeated boss and a changed tile show that the game was reloaded from this file.
        saved.s.Boss_defeated(2) = true;
        saved.s.Map_tile(23, 25) = 3;
        write(Save_encode(saved.s));
    }
};
}

TEST(Victory, RewardsAreCappedButTheMessageNamesThemWhole)
{
    struct Case {
        i32 money, experience;
        i32 reward_money, reward_exp;
        i32 money_after, experience_after;
    } cases[] = {
        {500, 0, 52, 8, 552, 8},
        {99969, 99990, 30, 20, 99999, 99999},
        {99999, 99999, 660, 300, 99999, 99999},
    };
    for (const Case& c : cases) {
        Victory v;
        v.g.s.Player_status(PS::level) = 99;  // no level-up in the way
        v.g.s.Player_status(PS::money) = c.money;
        v.g.s.Player_status(PS::experience) = c.experience;
        v.g.s.Enemy_status(7) = c.reward_exp;
        v.g.s.Enemy_status(8) = c.reward_money;
        // A draw of 2 of 50 offers no item.
        v.p.give_draws({{2, 50}});
        Battle_win(v.g);
        EXPECT_EQ(v.g.s.Player_status(PS::money), c.money_after);
        EXPECT_EQ(v.g.s.Player_status(PS::experience), c.experience_after);
        EXPECT_EQ(v.p.transcript, said(v.beaten(c.reward_exp, c.reward_money)));
        EXPECT_EQ(v.g.s.Player_status(PS::level), 99);
        v.expect_closed();
        // The view replaces the enemy.
        ASSERT_FALSE(v.g.main.Picture_back.ops.empty());
        EXPECT_EQ(v.g.main.Picture_back.ops.front(), (DrawOp{ImageList::haikei, 1, 414, 0}));
    }
}

TEST(Victory, OneLevelAtMostWhenTheThresholdIsReached)
{
    struct Case {
        int level;
        i32 experience;  // before the reward of 8
        int level_after;
    } cases[] = {
        {1, 4, 2},                     // 12 exactly
        {1, 3, 1},                     // one short
        {2, 28, 3},                    // 36
        {4, 111, 4},                   // 119 of 120
        {4, 112, 5},     {1, 100, 2},  // past several thresholds: one level only
        {98, 58204, 99},               // 58212
        {99, 99000, 99},               // no level after 99
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " experience " << c.experience);
        Victory v;
        v.g.s.Player_status(PS::level) = c.level;
        v.g.s.Player_status(PS::experience) = c.experience;
        // Only a level-up takes the three draws for the new numbers.
        const bool up = c.level_after > c.level;
        if (up) v.p.give_draws({{6, 6}, {1, 4}, {4, 4}});
        v.p.give_draws({{2, 50}});
        Battle_win(v.g);
        EXPECT_EQ(v.g.s.Player_status(PS::level), c.level_after);
        EXPECT_EQ(v.g.s.Player_status(PS::experience), c.experience + 8);
        QStringList expected = said(v.beaten());
        if (up) expected += said(QStringLiteral("レベルアップした！"));
        // The label was taken before the level changed.
        expected[0] =
            "serifu: " + Enemy_name(1) + QStringLiteral("Lv.%1を倒した。8の経験値と52円を手に入れた。").arg(c.level);
        EXPECT_EQ(v.p.transcript, expected);
        // Hit points grow by 9 plus the first draw, attack by 4 plus the second, defense by 4 plus
        // the third: draws 6, 1 and 4 give 150 to 165, 25 to 30 and 10 to 18, and attack follows
        // base_attack from 30 to 35.
        EXPECT_EQ(v.g.s.Player_status(PS::hp_max), up ? 165 : 150);
        EXPECT_EQ(v.g.s.Player_status(PS::base_attack), up ? 30 : 25);
        EXPECT_EQ(v.g.s.Player_status(PS::attack), up ? 35 : 30);
        EXPECT_EQ(v.g.s.Player_status(PS::defense), up ? 18 : 10);
        EXPECT_EQ(v.g.s.Player_status(PS::hp), 40);  // a level-up heals nothing
        // Every queued draw was taken.
        EXPECT_TRUE(v.p.randoms.empty());
    }
}

TEST(Victory, LevelUpShowsTheNewMaximumAndStopsAt999)
{
    Victory v;
    v.g.s.Player_status(PS::experience) = 200;
    v.g.s.Player_status(PS::hp_max) = 990;
    v.g.s.Player_status(PS::base_attack) = 996;
    v.g.s.Player_status(PS::attack) = 999;
    v.g.s.Player_status(PS::defense) = 994;
    // Each number stops at 999 even when its increase would pass it: 990 + 10 is held at 999.
    v.p.give_draws({{1, 6}, {1, 4}, {2, 4}, {2, 50}});
    Battle_win(v.g);
    EXPECT_EQ(v.g.s.Player_status(PS::hp_max), 999);
    EXPECT_EQ(v.g.s.Player_status(PS::base_attack), 999);
    EXPECT_EQ(v.g.s.Player_status(PS::attack), 999);
    EXPECT_EQ(v.g.s.Player_status(PS::defense), 999);
    // The field label shows the new maximum at once.
    EXPECT_EQ(v.g.main.Label_tairyoku.caption, QStringLiteral("40/999"));

    Victory w;
    w.g.s.Player_status(PS::experience) = 200;
    // Draws 1, 4 and 1 give +10 HP, +8 attack and +5 defense.
    w.p.give_draws({{1, 6}, {4, 4}, {1, 4}, {2, 50}});
    Battle_win(w.g);
    EXPECT_EQ(w.g.s.Player_status(PS::hp_max), 160);
    EXPECT_EQ(w.g.s.Player_status(PS::base_attack), 33);
    EXPECT_EQ(w.g.s.Player_status(PS::attack), 38);
    EXPECT_EQ(w.g.s.Player_status(PS::defense), 15);
    EXPECT_EQ(w.g.main.Label_tairyoku.caption, QStringLiteral("40/160"));
}

TEST(Victory, TheEnemysItemIsOfferedOnceInFifty)
{
    // The label was taken before the level rose.
    const QString offer =
        QStringLiteral("box アイテム: 巨大アリLv.1は体に良い草を持っていた。手に入れますか？ [YesNo]");
    struct Case {
        Answer answer;
        int held;  // 体に良い草 already in the bag
        QStringList after;
        int count_after;
    } cases[] = {
        {Answer::Yes, 0, said(QStringLiteral("体に良い草を手に入れた。")), 1},
        {Answer::Yes, 8, said(QStringLiteral("体に良い草を手に入れた。")), 9},
        {Answer::Yes, 9, {QStringLiteral("box エラー: そのアイテムは、これ以上持てません")}, 9},
        {Answer::No, 0, {}, 0},
    };
    for (const Case& c : cases) {
        Victory v;
        GameState& s = v.g.s;
        if (c.held > 0) {
            // Slot 2 holds item 17; by the third case, a count of 9 leaves no room for a tenth.
            s.Item_slot(2, 1) = 17;
            s.Item_slot(2, 2) = u8(c.held);
            s.Player_status(PS::slots_used) = 2;
        }
        s.Player_status(PS::level) = 1;
        s.Player_status(PS::experience) = 4;  // the level-up message comes first
        // A draw of 1 of 50 offers the item.
        v.p.give_draws({{1, 6}, {1, 4}, {1, 4}, {1, 50}});
        v.p.box_answers.push_back(c.answer);
        Battle_win(v.g);
        EXPECT_EQ(v.p.transcript, said(QStringLiteral("巨大アリLv.1を倒した。8の経験値と52円を手に入れた。")) +
                                      said(QStringLiteral("レベルアップした！")) + QStringList{offer} + c.after);
        // A refused or failed take leaves the count as it was.
        const int count = s.Player_status(PS::slots_used) == 2 ? s.Item_slot(2, 2) : 0;
        EXPECT_EQ(count, c.count_after);
        v.expect_closed();
    }
}

// A boss beaten clears Boss_area and Boss_battle, marks only its own area's boss defeated, and
// opens the cell one step from (25, 25) in the facing direction.
TEST(Victory, ABeatenBossOpensItsCell)
{
    struct Case {
        int area, facing, number;
        const char* prefix;
        int row, column;
    } cases[] = {
        {1, 1, 61, "北のボス：", 24, 25},
        {2, 2, 62, "東のボス：", 25, 26},
        {3, 3, 63, "南のボス：", 26, 25},
        {4, 4, 64, "西のボス：", 25, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        Victory v(c.number);
        GameState& s = v.g.s;
        s.Boss_battle = true;
        s.Boss_area = u8(c.area);
        s.Player_status(PS::direction) = c.facing;
        s.Map_tile(c.row, c.column) = Terrain::boss;
        s.Enemy_status(7) = 20;
        s.Enemy_status(8) = 331;
        v.p.give_draws({{2, 50}});
        Battle_win(v.g);
        EXPECT_EQ(v.p.transcript, said(v.beaten(20, 331, QString::fromUtf8(c.prefix))));
        EXPECT_EQ(v.p.transcript.first(), QStringLiteral("serifu: ") + QString::fromUtf8(c.prefix) +
                                              Enemy_name(c.number) +
                                              QStringLiteral("Lv.??を倒した。20の経験値と331円を手に入れた。"));
        for (int d = 1; d <= 4; ++d) EXPECT_EQ(s.Boss_defeated(d), d == c.area) << d;
        EXPECT_EQ(s.Map_tile(c.row, c.column), Terrain::open);
        EXPECT_FALSE(Map_is_blocking(s.Map_tile(c.row, c.column)));
        EXPECT_EQ(s.Boss_area, 0);
        EXPECT_FALSE(s.Boss_battle);
        v.expect_closed();
    }
}

TEST(Victory, TheEnemyOfTheLastMailIsNoBoss)
{
    // Enemy 65 is no boss: no boss is marked defeated, Boss_area stays and the rock ahead stays
    // closed.
    Victory v(65);
    v.g.s.Boss_area = 2;
    v.g.s.Map_tile(24, 25) = Terrain::rocks;
    v.p.give_draws({{2, 50}});
    Battle_win(v.g);
    EXPECT_EQ(v.p.transcript, said(QStringLiteral("作者Lv.??を倒した。8の経験値と52円を手に入れた。")));
    for (int d = 1; d <= 4; ++d) EXPECT_FALSE(v.g.s.Boss_defeated(d));
    EXPECT_EQ(v.g.s.Boss_area, 2);
    EXPECT_EQ(v.g.s.Map_tile(24, 25), Terrain::rocks);
}

TEST(HeroDown, BackToTheTitleWithTheSavedGame)
{
    for (bool exists : {true, false}) {
        SCOPED_TRACE(exists);
        InSaveFolder folder(exists);
        Victory v;
        v.g.s.Message_speed = 2;  // the pause is the one in force before the file is read
        v.g.s.Player_status(PS::hp) = 0;
        v.g.main.visible = true;
        // The title opens where the main window stood.
        v.g.main.left = 120;
        v.g.main.top = 64;
        Hero_down(v.g);
        EXPECT_EQ(v.p.transcript, QStringList({"serifu: 力尽きた・・・。", "repaint", "pause 300"}));
        EXPECT_TRUE(v.g.title.visible);
        EXPECT_FALSE(v.g.main.visible);
        EXPECT_EQ(v.g.title.left, 120);
        EXPECT_EQ(v.g.title.top, 64);
        // Everything since the save is gone.
        EXPECT_EQ(v.g.s.Player_status(PS::hp), 90);
        EXPECT_EQ(v.g.s.Player_status(PS::level), 4);
        EXPECT_EQ(v.g.s.Player_status(PS::direction), 3);
        EXPECT_EQ(v.g.s.Message_speed, 4);
        EXPECT_TRUE(v.g.s.Boss_defeated(2));
        EXPECT_EQ(v.g.s.Map_tile(23, 25), 3);
        // Data_exists comes from the file, and with it whether Command_tudukikara is enabled and
        // takes the focus.
        EXPECT_EQ(v.g.s.Data_exists, exists);
        EXPECT_EQ(v.g.title.Command_tudukikara.enabled, exists);
        EXPECT_EQ(v.g.title.focus, exists ? &v.g.title.Command_tudukikara : &v.g.title.Command_hajimekara);
    }
}
