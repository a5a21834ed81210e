/*
 * Checks the battle screen's commands against a scripted platform. Each test builds a Battle
 * fixture, queues the random draws the rules will take with give_draws (each pair is a drawn value
 * and its range, such as {3, 5}), clicks, and then compares the transcript of shown messages, the
 * state and the controls. The fixture starts a battle and then overwrites the enemy's numbers, so
 * every enemy number meets the same foe. The tests in which the hero falls also need an
 * InSaveFolder, because a fall reloads the saved game.
 */
#include "battle/battle_commands.h"
#include "battle/battle_start.h"
#include "core/save_file.h"
#include "events/wired_game.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
// A level-5 hero (100 of 150 HP, attack 30, defense 10) facing 巨大アリ (HP 500,
// attack 25, defense 15) on the battle screen, choosing a command.
struct Battle : ShowingGame {
    // Enemy numbers above 60 get Enemy_status(2) = 4, and only 61..64 make a boss battle.
    explicit Battle(int number = 1)
    {
        GameState& s = g.s;
        Set_status(s, {3139062, 5, 100, 150, 25, 30, 10, 1, 500, 0, 0, 0, 5, 1, 0, 0, 1});
        Set_bag(s, {{1, 1}, {16, 3}, {35, 1}, {33, 1}, {34, 1}});
        s.Enemy_status(1) = number;
        s.Enemy_status(2) = number > 60 ? 4 : 0;
        s.Boss_battle = number >= 61 && number <= 64;
        // Two draws are queued for Battle_start.
        p.give_draws({{1, 4}, {1, 4}});
        Battle_start(g);
        // These are set after the start so that every enemy number fights with HP 500, attack 25
        // and defense 15; against the hero's defense 10 that gives the 15 damage of kEnemyHits.
        s.Enemy_status(3) = 500;
        s.Enemy_status(4) = 500;
        s.Enemy_status(5) = 25;
        s.Enemy_status(6) = 15;
        // Clearing the transcript leaves only what the command under test shows.
        p.transcript.clear();
    }
    Form_main& f() { return g.main; }
    // True only when all four command buttons are enabled.
    bool offered_all() const
    {
        const Form_main& m = g.main;
        return m.Command_kougeki.enabled && m.Command_item.enabled && m.Command_gousei.enabled &&
               m.Command_nigeru.enabled;
    }
    // all tells whether the three buttons other than Command_kougeki are enabled; a hero who is
    // still frightened is offered Command_kougeki alone.
    void expect_offered(bool all)
    {
        EXPECT_EQ(f().Label_serifu.caption, QStringLiteral("どうしますか？"));
        EXPECT_TRUE(f().Command_kougeki.enabled);
        for (Control* c : {&f().Command_item, &f().Command_gousei, &f().Command_nigeru}) EXPECT_EQ(c->enabled, all);
        EXPECT_EQ(f().focus, &f().Command_kougeki);
        EXPECT_EQ(g.s.Player_status(PS::battle_lock), 1);
    }
    // The battle is over: its buttons are hidden, the status button is back and battle_lock is
    // cleared.
    void expect_closed()
    {
        EXPECT_TRUE(f().Label_serifu.caption.isEmpty());
        EXPECT_FALSE(f().Command_kougeki.visible);
        for (Control* c : {&f().Command_item, &f().Command_gousei, &f().Command_nigeru}) EXPECT_FALSE(c->visible);
        EXPECT_TRUE(f().Command_status.visible);
        EXPECT_EQ(f().focus, &f().Picture_kazari);
        EXPECT_EQ(g.s.Player_status(PS::battle_lock), 0);
    }
    // Mode 1 opens the item list; any other mode opens the synthesis list.
    void open_items(int mode) { mode == 1 ? Command_item_Click(g) : Command_gousei_Click(g); }
    void choose(int row)
    {
        // set_selected takes an index counted from 0, while rows here are counted from 1.
        f().List_item.set_selected(row - 1);
        Command_kettei_Click(g);
    }
};

// Enemy attack 25 against defense 10 with the lowest luck draw.
const QString kEnemyHits = QStringLiteral("巨大アリLv.5の攻撃、15ダメージ受けた！");

// The current directory holds a data.dat while the object lives.
struct InSaveFolder : InTempFolder {
    // Writes a level-4 hero with 90 of 140 HP, the values a fall must bring back.
    InSaveFolder()
    {
        // A separate game, so that writing the save leaves the game under test untouched.
        ScriptedPlatform p;
        WiredGame saved(p);
        saved.s.Message_speed = 3;
        saved.s.Data_exists = true;
        saved.s.Player_name = QStringLiteral("花子");
        Set_status(saved.s, {3139062, 4, 90, 140, 20, 25, 8, 1, 300, 50, 0, 0, 1, 1, 0, 0, 0});
        Set_bag(saved.s, {{1, 1}});
        write(Save_encode(saved.s));
    }
};
}

// The cases fit attack minus defense, doubled by flag 1, halved with rounding down by flag 6,
// raised to 1 if below 1, then plus the luck draw less one: 22 against 15 with both flags and draw
// 2 gives 7, 14, 7, then 8.
TEST(Attack, HeroDamage)
{
    struct Case {
        int attack, defense;
        bool hero_doubled, enemy_doubled;
        int luck;
        int damage;
    } cases[] = {
        {30, 15, false, false, 0, 15}, {30, 15, false, false, 4, 19},
        {11, 20, false, false, 0, 1},  // a blow too weak still does 1..5
        {11, 20, false, false, 4, 5},  {22, 15, true, false, 0, 14},
        {20, 15, false, true, 0, 2},  // 5 halved, rounding down
        {22, 15, true, true, 1, 8},   // 7 doubled, then halved
        {16, 15, false, true, 3, 4},  // 1 halved is 0: back to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attack << " vs " << c.defense << " x2 " << c.hero_doubled << " /2 "
                                        << c.enemy_doubled << " luck " << c.luck);
        Battle b;
        b.g.s.Player_status(PS::attack) = c.attack;
        b.g.s.Enemy_status(6) = c.defense;
        b.g.s.Battle_flag(1) = c.hero_doubled;
        b.g.s.Battle_flag(6) = c.enemy_doubled;
        // Draws count from 1, hence luck + 1; the second draw is the luck of the enemy's reply.
        b.p.give_draws({{c.luck + 1, 5}, {1, 5}});
        Command_kougeki_Click(b.g);
        EXPECT_EQ(b.g.s.Enemy_status(3), 500 - c.damage);
        ASSERT_FALSE(b.p.transcript.isEmpty());
        // Only the first line is checked, because the enemy's reply follows it.
        EXPECT_EQ(b.p.transcript.first(), QStringLiteral("serifu: 巨大アリLv.5に%1ダメージ与えた！").arg(c.damage));
    }
}

TEST(Attack, OneExchangeThenTheNextCommand)
{
    Battle b;
    // Draw 3 adds 2, so 30 - 15 + 2 = 17 and the enemy is left with 483; its reply of 15 takes the
    // hero from 100 to 85.
    b.p.give_draws({{3, 5}, {1, 5}});
    Command_kougeki_Click(b.g);
    EXPECT_EQ(b.p.transcript, said(QStringLiteral("巨大アリLv.5に17ダメージ与えた！")) + said(kEnemyHits));
    EXPECT_EQ(b.p.live_commands, 0);
    EXPECT_EQ(b.g.s.Enemy_status(3), 483);
    EXPECT_EQ(b.g.s.Player_status(PS::hp), 85);
    EXPECT_EQ(b.f().Label_tairyoku.caption, QStringLiteral("85/150"));
    b.expect_offered(true);
}

TEST(Attack, TheFinalBlowShowsItsFullDamageAndTheEnemyNeverActs)
{
    Battle b;
    b.g.s.Enemy_status(3) = 3;
    // Draw 5 would deal 19 against only 3 HP left: the enemy stops at 0, yet the message names all
    // 19.
    b.p.give_draws({{5, 5}, {2, 50}});  // the blow, then no dropped item
    Command_kougeki_Click(b.g);
    EXPECT_EQ(b.p.transcript, said(QStringLiteral("巨大アリLv.5に19ダメージ与えた！")) +
                                  said(QStringLiteral("巨大アリLv.5を倒した。8の経験値と52円を手に入れた。")));
    EXPECT_EQ(b.g.s.Enemy_status(3), 0);
    // HP unchanged: no enemy turn follows the final blow.
    EXPECT_EQ(b.g.s.Player_status(PS::hp), 100);
    b.expect_closed();
}

TEST(Attack, FrightenedHeroOnlyTriesToMove)
{
    // A roll of 1 of 3 ends the fright; 2 and 3 keep it.
    for (int roll : {1, 2, 3}) {
        SCOPED_TRACE(roll);
        Battle b;
        b.g.s.Battle_flag(3) = true;
        // The doubled attack is set as well, to show that a frightened hero strikes no blow even
        // then.
        b.g.s.Battle_flag(1) = true;
        // The first draw is the enemy's luck; the second decides whether the hero recovers, after
        // the enemy's attack.
        b.p.give_draws({{1, 5}, {roll, 3}});
        Command_kougeki_Click(b.g);
        const bool recovered = roll == 1;
        EXPECT_EQ(b.p.transcript, said(QStringLiteral("おびえて体が動かない・・・！")) + said(kEnemyHits) +
                                      said(recovered ? QStringLiteral("体が動くようになった！") : QString()));
        EXPECT_EQ(b.p.live_commands, 0);
        EXPECT_EQ(b.g.s.Enemy_status(3), 500);
        EXPECT_EQ(b.g.s.Battle_flag(3), !recovered);
        // Only a recovered hero is offered every command again.
        b.expect_offered(recovered);
    }
}

TEST(Flee, SucceedsFourTimesInFiveButNeverFromABoss)
{
    struct Case {
        int number;
        int roll;
        bool away;
    } cases[] = {
        {1, 1, true},   {1, 4, true},   {1, 5, false},
        {65, 1, true},  {65, 5, false},  // the enemy of the last mail is no boss
        {61, 1, false}, {61, 4, false}, {61, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.number << " roll " << c.roll);
        Battle b(c.number);
        b.p.give_draws({{c.roll, 5}});
        // Which draws a failed flee takes depends on the enemy: other numbers than 1 take one more
        // before the attack's luck.
        if (!c.away && c.number != 1) b.p.give_draws({{2, 6}});  // its special move stays untried
        if (!c.away) b.p.give_draws({{1, 5}});
        Command_nigeru_Click(b.g);
        EXPECT_EQ(b.p.live_commands, 0);
        // Every queued draw was taken.
        EXPECT_TRUE(b.p.randoms.empty());
        if (c.away) {
            EXPECT_EQ(b.p.transcript, said(QStringLiteral("逃げるのに成功しました。")));
            EXPECT_FALSE(b.g.s.Boss_battle);
            ASSERT_FALSE(b.f().Picture_back.ops.empty());
            EXPECT_EQ(b.f().Picture_back.ops.front(), (DrawOp{ImageList::haikei, 1, 414, 0}));  // the view again
            EXPECT_EQ(b.g.s.Player_status(PS::experience), 0);
            // Fleeing earns nothing: experience stays 0 and money stays at the fixture's 500.
            EXPECT_EQ(b.g.s.Player_status(PS::money), 500);
            b.expect_closed();
        } else {
            const QString hit = Enemy_label(b.g.s) + QStringLiteral("の攻撃、15ダメージ受けた！");
            EXPECT_EQ(b.p.transcript, said(QStringLiteral("逃げるのに失敗しました！")) + said(hit));
            // A failed flee leaves a boss battle as it was; among these cases only 61 is a boss.
            EXPECT_EQ(b.g.s.Boss_battle, c.number == 61);
            b.expect_offered(true);
        }
    }
}

// In each case the hero's action leaves the enemy a turn, and its 15 damage meets exactly the 15
// HP the hero is given.
TEST(Fall, HitPointsGoneInTheEnemysTurnBringTheTitleBack)
{
    struct Case {
        const char* action;
        void (*act)(Battle&);
        QStringList before;  // what the hero's action showed
    } cases[] = {
        {"attack",
         [](Battle& b) {
             b.p.give_draws({{1, 5}, {1, 5}});
             Command_kougeki_Click(b.g);
         },
         said(QStringLiteral("巨大アリLv.5に15ダメージ与えた！"))},
        {"frightened",
         [](Battle& b) {
             b.g.s.Battle_flag(3) = true;
             b.p.give_draws({{1, 5}});
             Command_kougeki_Click(b.g);
         },
         said(QStringLiteral("おびえて体が動かない・・・！"))},
        {"flee",
         [](Battle& b) {
             // Draw 5 of 5 fails the flee; 1 of 5 is the luck of the enemy's attack.
             b.p.give_draws({{5, 5}, {1, 5}});
             Command_nigeru_Click(b.g);
         },
         said(QStringLiteral("逃げるのに失敗しました！"))},
        {"item",
         [](Battle& b) {
             // Row 3 is 集中力キャンディー, whose use costs the turn.
             b.open_items(1);
             b.p.give_draws({{1, 5}});
             b.choose(3);
         },
         said(QStringLiteral("集中力キャンディーを使った。攻撃力が2倍になった。"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Made before b, so the save is there when the fall reloads it.
        InSaveFolder folder;
        Battle b;
        b.g.s.Player_status(PS::hp) = 15;
        c.act(b);
        EXPECT_EQ(b.p.transcript,
                  c.before + said(kEnemyHits) + QStringList({"serifu: 力尽きた・・・。", "repaint", "pause 450"}));
        EXPECT_TRUE(b.g.title.visible);
        EXPECT_FALSE(b.g.main.visible);
        // 90 is the saved HP, not the 0 the fall left.
        EXPECT_EQ(b.g.s.Player_status(PS::hp), 90);  // the saved game is back
        EXPECT_TRUE(b.p.randoms.empty());
    }
}

TEST(ItemCommands, OpenTheListWithAPrompt)
{
    for (int mode : {1, 2}) {
        Battle b;
        b.open_items(mode);
        EXPECT_EQ(b.g.s.Item_mode, mode);
        // The bag is listed in its own order, each entry as name[count].
        EXPECT_EQ(b.f().List_item.entries, QStringList({"射牙[1]", "元気プリン[3]", "集中力キャンディー[1]",
                                                        "撃退スプレー[1]", "プラスドライバー[1]"}));
        // The first row starts selected.
        EXPECT_EQ(b.f().List_item.selected, 0);
        EXPECT_EQ(b.f().Label_serifu.caption, mode == 1 ? QStringLiteral("使うアイテムを選んで下さい。")
                                                        : QStringLiteral("合成するアイテムを選んで下さい。"));
        for (Control* c : {&b.f().Command_kougeki, &b.f().Command_item, &b.f().Command_gousei, &b.f().Command_nigeru})
            EXPECT_FALSE(c->enabled);
        for (Control* c : {static_cast<Control*>(&b.f().List_item), &b.f().Command_kettei, &b.f().Command_cansel})
            EXPECT_TRUE(c->visible);
        EXPECT_EQ(b.f().focus, &b.f().List_item);
        EXPECT_TRUE(b.p.transcript.isEmpty());

        // A row chosen shows what the item is.
        b.f().List_item.set_selected(1);
        // Selecting row 2 only describes item 16, 元気プリン, without using it.
        EXPECT_EQ(b.f().Label_serifu.caption, Item_description(16));
    }
}

TEST(ItemCommands, DecidingWithNoRowDoesNothing)
{
    for (bool empty : {true, false}) {
        Battle b;
        // slots_used 0 empties the bag; the other case keeps its items but selects no row.
        if (empty) b.g.s.Player_status(PS::slots_used) = 0;
        b.open_items(1);
        if (!empty) b.f().List_item.selected = -1;
        ASSERT_EQ(b.f().List_item.entries.isEmpty(), empty);
        const QString shown = b.f().Label_serifu.caption;
        // A copy of the whole state, to compare after all three ways of deciding have been tried.
        const GameState before = b.g.s;
        Command_kettei_Click(b.g);
        // 13 is the carriage-return key code, the Enter of the next test.
        List_item_KeyDown(b.g, 13);
        List_item_Click(b.g);
        EXPECT_EQ(b.g.s.Item_slot, before.Item_slot);
        EXPECT_EQ(b.g.s.Player_status, before.Player_status);
        EXPECT_EQ(b.g.s.Item_mode, 1);
        EXPECT_EQ(b.f().Label_serifu.caption, shown);
        EXPECT_TRUE(b.f().List_item.visible);
        EXPECT_TRUE(b.p.transcript.isEmpty());
    }
}

TEST(ItemCommands, AnAcceptedItemCostsTheTurnByClickOrEnter)
{
    for (bool enter : {false, true}) {
        Battle b;
        b.open_items(1);
        b.p.give_draws({{1, 5}});
        // Index 2 is row 3, 集中力キャンディー.
        b.f().List_item.set_selected(2);
        List_item_KeyDown(b.g, 'A');  // other keys do nothing
        EXPECT_TRUE(b.p.transcript.isEmpty());
        enter ? List_item_KeyDown(b.g, 13) : Command_kettei_Click(b.g);
        // Flag 1 is the doubled attack the candy gives.
        EXPECT_TRUE(b.g.s.Battle_flag(1));
        EXPECT_EQ(b.p.transcript,
                  said(QStringLiteral("集中力キャンディーを使った。攻撃力が2倍になった。")) + said(kEnemyHits));
        EXPECT_EQ(b.p.live_commands, 0);
        for (Control* c : {static_cast<Control*>(&b.f().List_item), &b.f().Command_kettei, &b.f().Command_cansel})
            EXPECT_FALSE(c->visible);
        b.expect_offered(true);
    }
}

TEST(ItemCommands, RefusalsAndFirstChoicesCostNoTurn)
{
    // Healing at full HP is refused; the list stays for another choice.
    Battle b;
    b.g.s.Player_status(PS::hp) = 150;
    b.open_items(1);
    // Row 2, 元気プリン, heals, so it is refused at the full 150 HP.
    b.choose(2);
    EXPECT_EQ(b.f().Label_serifu.caption, QStringLiteral("体力が減ってないので使えない。"));
    EXPECT_TRUE(b.f().List_item.visible);
    EXPECT_TRUE(b.p.transcript.isEmpty());

    // The screwdriver asks for its target; キャンセル steps back, then closes the list.
    b.choose(5);
    // Mode 5 waits for the screwdriver's target.
    EXPECT_EQ(b.g.s.Item_mode, 5);
    EXPECT_TRUE(b.f().List_item.visible);
    Command_cansel_Click(b.g);
    EXPECT_EQ(b.g.s.Item_mode, 1);
    EXPECT_EQ(b.f().Label_serifu.caption, QStringLiteral("使うアイテムを選んで下さい。"));
    EXPECT_TRUE(b.f().List_item.visible);
    // A second キャンセル, now in mode 1, closes the list.
    Command_cansel_Click(b.g);
    EXPECT_EQ(b.g.s.Item_mode, 1);
    for (Control* c : {static_cast<Control*>(&b.f().List_item), &b.f().Command_kettei, &b.f().Command_cansel})
        EXPECT_FALSE(c->visible);
    EXPECT_TRUE(b.offered_all());
    EXPECT_EQ(b.f().Label_serifu.caption, QStringLiteral("どうしますか？"));
    EXPECT_EQ(b.f().focus, &b.f().Command_kougeki);

    // The first item of a synthesis asks for its partner; キャンセル goes back to the first choice.
    b.open_items(2);
    b.choose(2);
    // Mode 4 waits for the synthesis partner.
    EXPECT_EQ(b.g.s.Item_mode, 4);
    Command_cansel_Click(b.g);
    EXPECT_EQ(b.g.s.Item_mode, 2);
    EXPECT_EQ(b.f().Label_serifu.caption, QStringLiteral("合成するアイテムを選んで下さい。"));
    EXPECT_TRUE(b.f().List_item.visible);
    EXPECT_TRUE(b.p.transcript.isEmpty());
    // Still 150 HP: no item was used anywhere in this test.
    EXPECT_EQ(b.g.s.Player_status(PS::hp), 150);
}

TEST(ItemCommands, ACompletedSynthesisCostsTheTurn)
{
    Battle b;
    b.open_items(2);
    b.choose(2);
    b.p.give_draws({{1, 5}});
    // Row 3 is the partner; the draw queued just before it is the luck of the enemy's attack.
    b.choose(3);
    // After the synthesis the mode returns to 2, the synthesis list.
    EXPECT_EQ(b.g.s.Item_mode, 2);
    ASSERT_EQ(b.p.transcript.size(), 6);
    // The first line, the synthesis result, is left unchecked; the rest is its pause and the
    // enemy's attack.
    EXPECT_EQ(b.p.transcript.mid(1), QStringList({"repaint", "pause 195"}) + said(kEnemyHits));
    EXPECT_FALSE(b.f().List_item.visible);
    b.expect_offered(true);
}

TEST(ItemCommands, TheEscapeSprayEndsTheBattleWithoutAnEnemyTurn)
{
    // Enemy 62 is a boss (61..64), so the spray ends even a boss battle.
    Battle b(62);
    b.open_items(1);
    b.choose(4);  // no draw is given: an enemy turn would fail the test
    // Three lines in all and no enemy attack.
    EXPECT_EQ(b.p.transcript.size(), 3);
    EXPECT_FALSE(b.f().List_item.visible);
    EXPECT_FALSE(b.g.s.Boss_battle);
    b.expect_closed();
}
