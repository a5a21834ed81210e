/*
 * The enemy's half of a battle round. A frightened enemy either comes to its senses or stands
 * still; any other enemy tries its special move when a draw of six comes up 1 and the move would
 * change something, and strikes otherwise. Its moves change the same GameState flags and statuses
 * that the hero's turn reads, and hit points are redrawn as soon as they change. Each turn ends
 * with a pause and an empty message line.
 */
#include "battle/enemy_turn.h"

#include "battle/battle_start.h"
#include "core/pacing.h"
#include "windows/game.h"
#include "windows/views.h"

#include <algorithm>

namespace {
// A move is only tried when it would change something now.
bool worth_trying(const GameState& s, int move)
{
    // A move already in effect is never tried again, so the enemy strikes instead; swap is tried
    // only when the enemy has fewer hit points than the hero. Move::none and unknown values fall
    // to false.
    switch (move) {
    case Move::swap:
        return s.Enemy_status(ES::hp) < s.Player_status(PS::hp);
    case Move::fear:
        return !s.Battle_flag(BF::hero_frightened);
    case Move::poison:
        return s.Player_status(PS::poisoned) == 0;
    case Move::attack_up:
        return !s.Battle_flag(BF::enemy_attack_doubled);
    case Move::defense_up:
        return !s.Battle_flag(BF::enemy_defense_doubled);
    default:
        return false;
    }
}

// The enemy strikes; returns the damage dealt.
int strike(Game& g)
{
    GameState& s = g.s;
    const int d =
        Blow_damage(s.Enemy_status(ES::attack), s.Player_status(PS::defense), s.Battle_flag(BF::enemy_attack_doubled),
                    s.Battle_flag(BF::hero_defense_doubled), g.p.draw0(5));
    // Damage beyond the hero's remaining hit points leaves exactly 0, never a negative value.
    s.Player_status(PS::hp) = std::max(s.Player_status(PS::hp) - d, 0);
    Field_show_hit_points(g);
    return d;
}

// Tries the special move; returns what happened, after the opening words.
QString special_move(Game& g, int move, const QString& label)
{
    GameState& s = g.s;
    const QString nothing = QStringLiteral("しかし何も起きなかった。");
    switch (move) {
    case Move::swap: {
        // Swap, fear and poison work only when draw0(2) gives 1, and fear and poison also fail
        // while hero_protected is set; the attack and defense rises make no draw and always work.
        if (g.p.draw0(2) != 1) return nothing;
        Hit_points_swap(s);
        Field_show_hit_points(g);
        return label + QStringLiteral("の体力と自分の体力を交換された！");
    }
    case Move::fear:
        if (g.p.draw0(2) != 1 || s.Battle_flag(BF::hero_protected)) return nothing;
        s.Battle_flag(BF::hero_frightened) = true;
        return QStringLiteral("おびえて体が動かなくなった！");
    case Move::poison:
        if (g.p.draw0(2) != 1 || s.Battle_flag(BF::hero_protected)) return nothing;
        s.Player_status(PS::poisoned) = 1;
        Field_show_hit_points(g);  // the hit points' box takes the poisoned look
        return QStringLiteral("毒にかかった！");
    case Move::attack_up:
        s.Battle_flag(BF::enemy_attack_doubled) = true;
        return label + QStringLiteral("の攻撃力が2倍になった。");
    default:  // defense_up
        s.Battle_flag(BF::enemy_defense_doubled) = true;
        return label + QStringLiteral("の防御力が2倍になった。");
    }
}
}

void Enemy_turn(Game& g)
{
    GameState& s = g.s;
    const QString label = Enemy_label(g.s);

    if (s.Battle_flag(BF::enemy_frightened)) {
        // A frightened enemy only stands there, or comes to its senses.
        if (g.p.draw(3) == 1) {
            s.Battle_flag(BF::enemy_frightened) = false;
            Message_show(g, label + QStringLiteral("は動けるようになった。"));
        } else {
            Message_show(g, label + QStringLiteral("は、おびえて動けないでいる・・・！"));
        }
    } else {
        const int move = Enemy_special_move(s.Enemy_status(ES::number));
        // Short-circuiting keeps the order of draws: draw(6) is made only for an enemy that has a
        // move, and it is made even when worth_trying then refuses, so the strike's draw comes
        // after it.
        const bool special = move != Move::none && g.p.draw(6) == 1 && worth_trying(s, move);
        if (special) {
            Message_show(g, label + QStringLiteral("はアヤシイ動きをしている。") + special_move(g, move, label));
        } else {
            const int d = strike(g);
            Message_show(g,
                         label + QStringLiteral("の攻撃、") + QString::number(d) + QStringLiteral("ダメージ受けた！"));
        }
    }
    Message_pause(g);
    // Cleared only after the pause, so the message stays readable until then.
    g.main.Label_serifu.caption.clear();
}
