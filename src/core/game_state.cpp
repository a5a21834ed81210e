/*
 * Rules of play computed from plain numbers or read from the state, which battle, movement and
 * shop code share. Only the hit-point swap writes to the state.
 */
#include "core/game_state.h"

#include <algorithm>

QString Direction_name(int direction)
{
    // Decoding the UTF-8 bytes gives one QChar per kanji, so a direction indexes a whole name
    // rather than a byte.
    const QString names = QString::fromUtf8(kDirectionNames);
    // Out of range, including 0 for facing nowhere, gives an empty name.
    if (direction < 1 || direction > names.size()) return {};
    return names.at(direction - 1);
}

MapCell Direction_step(int direction)
{
    // North lowers the row and east raises the column.
    switch (direction) {
    case 1:
        return {-1, 0};
    case 2:
        return {0, 1};
    case 3:
        return {1, 0};
    case 4:
        return {0, -1};
    default:
        return {0, 0};
    }
}

MapCell Cell_ahead(int direction)
{
    const MapCell step = Direction_step(direction);
    // Facing east (2) gives (25, 26).
    return {kMapCentre + step.row, kMapCentre + step.column};
}

// Level 3 needs 6 x 3 x 4 = 72.
i32 Level_up_experience(i32 level) { return 6 * level * (level + 1); }

int Blow_damage(int attack, int defense, bool attack_doubled, bool defense_doubled, int luck)
{
    // Attack 7 against defense 4 gives 3, or 6 when attack is doubled. Halving a floor of 1 gives
    // 0, which is raised back to 1.
    int d = attack - defense;
    if (d <= 0) d = 1;
    if (attack_doubled) d *= 2;
    if (defense_doubled) d /= 2;
    if (d <= 0) d = 1;
    return d + luck;
}

void Hit_points_swap(GameState& s)
{
    // The hero's value is kept before it is overwritten. Hero 5 of 20 against enemy 30 of 40
    // leaves the hero at 20 and the enemy at 5.
    const i32 hero = s.Player_status(PS::hp);
    s.Player_status(PS::hp) = std::min(s.Enemy_status(ES::hp), s.Player_status(PS::hp_max));
    s.Enemy_status(ES::hp) = std::min(hero, s.Enemy_status(ES::hp_max));
}

i16 Area_of_steps(int net_steps)
{
    // The shift puts -24..24 in area 0 and 25 in area 1. The negative branch rounds down, so -25
    // gives -((1 + 48) / 49) = -1.
    const int shifted = net_steps + 24;
    return static_cast<i16>(shifted >= 0 ? shifted / 49 : -((-shifted + 48) / 49));
}

QString Enemy_label(const GameState& s)
{
    const int n = s.Enemy_status(ES::number);
    const QString name = Enemy_name(n);
    if (!Enemy_is_regular(n)) return name + QStringLiteral("Lv.??");
    // A hero of level 10 against offset 4 gives Lv.14.
    return name + QStringLiteral("Lv.") +
           QString::number(s.Player_status(PS::level) + s.Enemy_status(ES::level_offset));
}

// Integer division drops a half unit: a price of 15 costs 7 under the discount.
int Shop_buy_price(const GameState& s, int item) { return s.Shop_discount ? Item_price(item) / 2 : Item_price(item); }

int Shop_sell_price(int item) { return Item_price(item) / 2; }
