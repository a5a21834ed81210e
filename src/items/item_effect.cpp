#include "items/item_use.h"

#include "items/inventory.h"
#include "windows/item_screen.h"
#include "windows/game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kCap = kStatusCap;  // no number of the hero grows past this

// One use of the jar: any item the random sources may yield (kinds 1, 2 and 4), never the jar itself.
int Jar_draw(Game& g)
{
    for (;;) {
        const int k = g.p.draw(kItemCount);
        const int kind = g.s.Item_data(k, ID::kind);
        if (k != Item::jar && (kind == 1 || kind == 2 || kind == 4)) return k;
    }
}

// Growth by a fraction of one number: at least 1, never past the cap.
int Growth(double f, int value) { return std::max(1, static_cast<int>(f * value)); }
}

void Item_effect(Game& g, int item, int target, QString& message)
{
    GameState& s = g.s;
    const QString name = s.Item_text(item, 1);
    const QString used = name + QStringLiteral("を使った。");
    message.clear();

    if (item >= 1 && item <= kWeaponCount) {
        s.Player_status(PS::weapon) = item;
        s.Player_status(PS::attack) = std::min(kCap, s.Weapon_power(item) + s.Player_status(PS::base_attack));
        message = name + QStringLiteral("を装備した。");
        return;
    }

    switch (item) {
    case Item::puddin: case Item::good_herb: case Item::green_tea: case Item::taurine_fruit:
    case Item::last_healing: {
        static const double share[5] = {0.2, 0.4, 0.6, 0.8, 1.0};
        const int max = s.Player_status(PS::hp_max);
        const int amount = item == Item::last_healing ? max : static_cast<int>(max * share[item - Item::puddin]);
        s.Player_status(PS::hp) = std::min(max, s.Player_status(PS::hp) + amount);
        message = used + QStringLiteral("体力が回復した。");
        break;
    }
    case Item::swap_chestnut: {
        // Both sides of the test are looked at, so the draw is made against bosses too.
        const bool swapped = g.p.draw0(2) == 1 && s.Enemy_status(ES::number) <= kLastEnemy;
        if (swapped) {
            Hit_points_swap(s);
            message = used + Enemy_label(s) + QStringLiteral("の体力と自分の体力を交換した。");
        } else {
            message = used + Enemy_label(s) + QStringLiteral("には効かなかった。");
        }
        break;
    }
    case Item::fear_sweet:
        if (g.p.draw0(2) == 1) {
            s.Battle_flag(BF::enemy_frightened) = true;
            message = used + Enemy_label(s) + QStringLiteral("は、おびえて動けなくなった。");
        } else {
            message = used + Enemy_label(s) + QStringLiteral("には効かなかった。");
        }
        break;
    case Item::favourite:
        message = used + QStringLiteral("何も起きなかった。");
        break;
    case Item::shoes:
        if (s.Player_status(PS::shoes) == 1) {
            s.Player_status(PS::shoes) = 0;
            message = name + QStringLiteral("をはずした。");
        } else {
            s.Player_status(PS::shoes) = 1;
            message = name + QStringLiteral("を装備した。");
        }
        break;
    case Item::weaker_call:
    case Item::stronger_call: {
        // A weaker or a stronger enemy answers the call; the status screen then starts the battle.
        // The weaker call reaches a region's first band, the stronger its third.
        const bool stronger = item == Item::stronger_call;
        s.Player_status(PS::battle_lock) = 1;
        s.Enemy_status(ES::level_offset) = g.p.draw0(3) + (stronger ? 0 : -2);
        const int b = First_enemy_of_region(g.p.draw(4)) + (stronger ? 2 * kEnemiesPerBand : 0);
        s.Enemy_status(ES::number) = b + g.p.draw0(6);
        message = used;
        break;
    }
    case Item::final_call:
        // Every boss is beaten (checked before): the last enemy comes, not as a boss.
        s.Player_status(PS::battle_lock) = 1;
        s.Enemy_status(ES::number) = kEnemyCount;
        s.Enemy_status(ES::level_offset) = kLastEnemyLevelOffset;
        message = used;
        break;
    case Item::jar: {
        const int k = Jar_draw(g);
        const QString found = s.Item_text(k, 1);
        // Nine already held: the jar is broken all the same, the find stays behind.
        message = Item_add(g, k, 1) ? used + found + QStringLiteral("を手に入れた。")
                                    : used + found + QStringLiteral("が出てきたが、これ以上持てないので置いていった。");
        break;
    }
    case Item::antidote:
        s.Player_status(PS::poisoned) = 0;
        message = used + QStringLiteral("体内の毒が消えた。");
        break;
    case Item::protein: case Item::amino_tablet: case Item::creatine: {
        static const double share[3] = {0.03, 0.05, 0.07};
        const double f = share[item - Item::protein];
        switch (g.p.draw(3)) {
        case 1:
            s.Player_status(PS::hp_max) =
                std::min(kCap, s.Player_status(PS::hp_max) + Growth(f, s.Player_status(PS::hp_max)));
            message = used + QStringLiteral("体力がUPした。");
            break;
        case 2: {
            const int up = Growth(f, s.Player_status(PS::base_attack));
            s.Player_status(PS::base_attack) = std::min(kCap, s.Player_status(PS::base_attack) + up);
            s.Player_status(PS::attack) = std::min(kCap, s.Player_status(PS::attack) + up);
            message = used + QStringLiteral("攻撃力がUPした。");
            break;
        }
        default:
            s.Player_status(PS::defense) =
                std::min(kCap, s.Player_status(PS::defense) + Growth(f, s.Player_status(PS::defense)));
            message = used + QStringLiteral("防御力がUPした。");
            break;
        }
        break;
    }
    case Item::escape_spray:
        message = used + QStringLiteral("逃げるのに成功しました。");
        break;
    case Item::screwdriver: {
        // The screwdriver only asks for its target now; the next choice in the list is that target.
        const ItemScreen screen = Item_screen(g, target);
        screen.list.set_selected(0);
        screen.form.set_focus(screen.list);
        if (screen.second_choice_cancel) screen.second_choice_cancel->visible = true;
        s.Item_mode = IM::screwdriver_target;
        message = kScrewdriverPrompt;
        break;
    }
    case Item::focus_candy:
        s.Battle_flag(BF::hero_attack_doubled) = true;
        message = used + QStringLiteral("攻撃力が2倍になった。");
        break;
    case Item::tough_yoghurt:
        s.Battle_flag(BF::hero_defense_doubled) = true;
        message = used + QStringLiteral("防御力が2倍になった。");
        break;
    case Item::guts_foundation:
        s.Battle_flag(BF::hero_protected) = true;
        message = used + QStringLiteral("毒、おびえが効かなくなった。");
        break;
    case Item::nullifier:
        s.Battle_flag(BF::enemy_attack_doubled) = false;
        s.Battle_flag(BF::enemy_defense_doubled) = false;
        message = used + Enemy_label(s) + QStringLiteral("の攻撃力、防御力アップを無効にした。");
        break;
    default:
        std::fprintf(stderr, "Item_effect: no item %d\n", item);
        std::abort();
    }
}
