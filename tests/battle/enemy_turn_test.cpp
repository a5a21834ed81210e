/*
 * Drives Enemy_turn against a level-5 hero with 100 of 150 HP and defense 10, facing an enemy with
 * 40 of 60 HP and attack 25. A plain enemy draws only a luck value from 1 to 5. An enemy with a
 * special move first rolls 1 to 6 and tries the move only on a 1. For the swap, fear and poison
 * moves it then draws a coin from 1 to 2. A frightened enemy instead rolls 1 to 3, and its turn
 * changes neither the hero's HP nor any move flag. Each outcome is checked through the hero's HP,
 * the hit points' box, the battle flags and the transcript.
 */
#include "battle/battle_start.h"
#include "battle/enemy_turn.h"
#include "events/wired_game.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
// A level-5 hero (100 of 150 HP, defense 10) facing enemy `number` at offset 0.
struct Fight : ShowingGame {
    // Enemy_status(3) holds the current HP, Enemy_status(4) the maximum and Enemy_status(5) the
    // attack.
    explicit Fight(int number)
    {
        g.s.Player_status(PS::level) = 5;
        g.s.Player_status(PS::hp) = 100;
        g.s.Player_status(PS::hp_max) = 150;
        g.s.Player_status(PS::defense) = 10;
        g.s.Player_status(PS::battle_lock) = 1;
        g.s.Enemy_status(1) = number;
        g.s.Enemy_status(3) = 40;
        g.s.Enemy_status(4) = 60;
        g.s.Enemy_status(5) = 25;
    }
};

// Only the luck draw is given for this enemy, so its turn makes no move roll.
constexpr int kPlain = 1;  // 巨大アリ, no special move
}

TEST(EnemyTurn, PlainAttackDamage)
{
    struct Case {
        int attack, defense;
        // Battle_flag(5) doubles the enemy's attack, and Battle_flag(2) halves the damage the hero
        // takes.
        bool enemy_doubled, hero_doubled;
        int luck;  // the draw from 0..4
        int damage;
    } cases[] = {
        {25, 10, false, false, 0, 15}, {25, 10, false, false, 4, 19},
        {10, 10, false, false, 0, 1},                                 // never less than 1
        {3, 10, false, false, 4, 5},   {17, 10, true, false, 0, 14},  // 7 doubled
        {15, 10, false, true, 1, 3},                                  // 5 halved, rounding down
        {17, 10, true, true, 0, 7},                                   // doubled, then halved
        {16, 10, true, true, 2, 8},    {11, 10, false, true, 0, 1},   // 1 halved is 0: back to 1
        {5, 10, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attack << " vs " << c.defense << " x2 " << c.enemy_doubled << " /2 "
                                        << c.hero_doubled << " luck " << c.luck);
        Fight f(kPlain);
        f.g.s.Enemy_status(5) = c.attack;
        f.g.s.Player_status(PS::defense) = c.defense;
        f.g.s.Battle_flag(5) = c.enemy_doubled;
        f.g.s.Battle_flag(2) = c.hero_doubled;
        // The draw runs from 1 to 5 and adds one less than its value. Attack 25 against defense 10
        // gives 15 to 19. A difference at or below zero counts as 1, so attack 3 with luck 4 still
        // deals 5.
        f.p.give_draws({{c.luck + 1, 5}});
        Enemy_turn(f.g);
        EXPECT_EQ(f.g.s.Player_status(PS::hp), 100 - c.damage);
        EXPECT_EQ(f.g.main.Label_tairyoku.caption, QStringLiteral("%1/150").arg(100 - c.damage));
        EXPECT_EQ(f.p.transcript, said(QStringLiteral("巨大アリLv.5の攻撃、%1ダメージ受けた！").arg(c.damage)));
        // The damage line shows up in the transcript, and the message box is left empty.
        EXPECT_TRUE(f.g.main.Label_serifu.caption.isEmpty());
    }
}

TEST(EnemyTurn, HitPointsStopAtZero)
{
    Fight f(kPlain);
    f.g.s.Player_status(PS::hp) = 3;
    f.p.give_draws({{5, 5}});
    Enemy_turn(f.g);
    // HP 3 minus 19 stops at 0, while the message still names the full 19.
    EXPECT_EQ(f.g.s.Player_status(PS::hp), 0);
    EXPECT_EQ(f.g.main.Label_tairyoku.caption, QStringLiteral("0/150"));
    EXPECT_EQ(f.p.transcript, said(QStringLiteral("巨大アリLv.5の攻撃、19ダメージ受けた！")));
}

TEST(EnemyTurn, FrightenedEnemyStandsStillOrRecovers)
{
    for (int roll : {1, 2, 3}) {
        Fight f(11);  // ブレイクマン: even a fear enemy makes no move while frightened
        f.g.s.Battle_flag(7) = true;
        f.p.give_draws({{roll, 3}});
        Enemy_turn(f.g);
        // Only a roll of 1 of 3 clears Battle_flag(7); the hero's HP stay at 100 whatever the
        // roll.
        EXPECT_EQ(f.g.s.Battle_flag(7), roll != 1);
        EXPECT_EQ(f.g.s.Player_status(PS::hp), 100);
        EXPECT_EQ(f.p.transcript,
                  said(roll == 1 ? QStringLiteral("ブレイクマンLv.5は動けるようになった。")
                                 : QStringLiteral("ブレイクマンLv.5は、おびえて動けないでいる・・・！")));
    }
}

TEST(EnemyTurn, SpecialMoves)
{
    const QString odd = QStringLiteral("はアヤシイ動きをしている。");
    struct Case {
        int number;
        bool protected_;  // Battle_flag(4)
        int coin;         // the draw from 0..1, or -1 when none is made
        const char* outcome;
        // frightened is read from Battle_flag(3), attack_up from Battle_flag(5) and defense_up
        // from Battle_flag(6).
        bool frightened, poisoned, attack_up, defense_up;
        int hero_hp, enemy_hp;
    } cases[] = {
        // HP swap (レオン): the enemy's HP go no higher than its maximum of 60.
        {13, false, 1, "レオンLv.5の体力と自分の体力を交換された！", false, false, false, false, 40, 60},
        {13, true, 1, "レオンLv.5の体力と自分の体力を交換された！", false, false, false, false, 40, 60},
        {13, false, 0, "しかし何も起きなかった。", false, false, false, false, 100, 40},
        // Fear (ブレイクマン).
        {11, false, 1, "おびえて体が動かなくなった！", true, false, false, false, 100, 40},
        {11, false, 0, "しかし何も起きなかった。", false, false, false, false, 100, 40},
        {11, true, 1, "しかし何も起きなかった。", false, false, false, false, 100, 40},
        // Poison (セルフィッシュ).
        {6, false, 1, "毒にかかった！", false, true, false, false, 100, 40},
        {6, false, 0, "しかし何も起きなかった。", false, false, false, false, 100, 40},
        {6, true, 1, "しかし何も起きなかった。", false, false, false, false, 100, 40},
        // The doublings (カール, モーリス) always work, protection or not.
        {7, true, -1, "カールLv.5の攻撃力が2倍になった。", false, false, true, false, 100, 40},
        {8, false, -1, "モーリスLv.5の防御力が2倍になった。", false, false, false, true, 100, 40},
        {65, false, -1, "作者Lv.??の防御力が2倍になった。", false, false, false, true, 100, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.number << " protected " << c.protected_ << " coin " << c.coin);
        Fight f(c.number);
        f.g.s.Battle_flag(4) = c.protected_;
        // A roll of 1 of 6 makes the enemy try its move. The coin is given only to moves that use
        // one.
        f.p.give_draws({{1, 6}});
        if (c.coin >= 0) f.p.give_draws({{c.coin + 1, 2}});
        Enemy_turn(f.g);
        const QString label = Enemy_label(f.g.s);
        EXPECT_EQ(f.p.transcript, said(label + odd + QString::fromUtf8(c.outcome)));
        EXPECT_EQ(f.g.s.Battle_flag(3), c.frightened);
        EXPECT_EQ(f.g.s.Player_status(PS::poisoned), c.poisoned ? 1 : 0);
        EXPECT_EQ(f.g.s.Battle_flag(5), c.attack_up);
        EXPECT_EQ(f.g.s.Battle_flag(6), c.defense_up);
        EXPECT_EQ(f.g.s.Player_status(PS::hp), c.hero_hp);  // no damage besides the swap
        // A successful swap gives the hero the enemy's 40 HP and gives the enemy the hero's 100,
        // capped at its maximum of 60. Protection stops fear and poison but not the swap.
        EXPECT_EQ(f.g.s.Enemy_status(3), c.enemy_hp);
        // The hit points' box is rewritten by a swap that takes, and by poison for its look.
        const bool rewritten = (c.number == 13 && c.coin == 1) || c.poisoned;
        EXPECT_EQ(f.g.main.Label_tairyoku.caption, rewritten ? QStringLiteral("%1/150").arg(c.hero_hp) : QString());
        // Nothing is left over, so the doublings take no coin and no move takes a luck draw.
        EXPECT_TRUE(f.p.randoms.empty());
    }
}

TEST(EnemyTurn, MoveThatWouldChangeNothingIsAPlainAttack)
{
    struct Case {
        int number;
        void (*set)(GameState&);
        const char* label;
    } cases[] = {
        {13, [](GameState& s) { s.Enemy_status(3) = 100; }, "レオンLv.5"},  // as many HP as the hero
        {11, [](GameState& s) { s.Battle_flag(3) = true; }, "ブレイクマンLv.5"},
        {6, [](GameState& s) { s.Player_status(PS::poisoned) = 1; }, "セルフィッシュLv.5"},
        {7, [](GameState& s) { s.Battle_flag(5) = true; }, "カールLv.5"},
        {8, [](GameState& s) { s.Battle_flag(6) = true; }, "モーリスLv.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        for (int roll : {1, 2, 6}) {
            Fight f(c.number);
            c.set(f.g.s);
            // This is read before the turn, because a doubled attack deals 30 instead of 15.
            const bool doubled = f.g.s.Battle_flag(5);
            // Whatever the roll, the move would change nothing, so the turn attacks, and the luck
            // draw of 1 of 5 adds 0.
            f.p.give_draws({{roll, 6}, {1, 5}});  // the roll is made all the same
            Enemy_turn(f.g);
            const int damage = doubled ? 30 : 15;
            EXPECT_EQ(f.g.s.Player_status(PS::hp), 100 - damage);
            EXPECT_EQ(f.p.transcript,
                      said(QString::fromUtf8(c.label) + QStringLiteral("の攻撃、%1ダメージ受けた！").arg(damage)));
        }
    }
}

TEST(EnemyTurn, MoveTriedOnlyOnARollOfOne)
{
    for (int roll : {2, 3, 4, 5, 6}) {
        Fight f(11);
        f.p.give_draws({{roll, 6}, {3, 5}});
        Enemy_turn(f.g);
        EXPECT_FALSE(f.g.s.Battle_flag(3));
        // A roll from 2 to 6 skips the move. The luck draw of 3 of 5 adds 2, so 25 - 10 + 2 = 17
        // damage, leaving 83 HP.
        EXPECT_EQ(f.g.s.Player_status(PS::hp), 83);
        EXPECT_EQ(f.p.transcript, said(QStringLiteral("ブレイクマンLv.5の攻撃、17ダメージ受けた！")));
    }
}
