#include "trade/developer_codes.h"

#include "windows/game.h"

void Test_mode1(Game& g)
{
    GameState& s = g.s;
    s.Player_status(PS::level) = kMaxLevel;
    for (int i : {PS::hp, PS::hp_max, PS::base_attack, PS::attack, PS::defense}) s.Player_status(i) = kStatusCap;
    s.Player_status(PS::experience) = kMoneyCap;
}

void Test_mode2(Game& g)
{
    GameState& s = g.s;
    for (int i = 1; i <= kItemCount; ++i) {
        s.Item_slot(i, 1) = static_cast<u8>(i);
        s.Item_slot(i, 2) = kMaxCount;
    }
    s.Player_status(PS::slots_used) = kItemCount;
}

void Test_mode3(Game& g) { g.s.Player_status(PS::money) = kMoneyCap; }
