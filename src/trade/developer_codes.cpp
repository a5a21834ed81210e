/*
 * Sets the hero's numbers, items or money straight to their caps; the callers redraw the status or
 * the list afterwards.
 */
#include "trade/developer_codes.h"

#include "windows/game.h"

void Developer_code_strength(Game& g)
{
    GameState& s = g.s;
    s.Player_status(PS::level) = kMaxLevel;
    for (int i : {PS::hp, PS::hp_max, PS::base_attack, PS::attack, PS::defense}) s.Player_status(i) = kStatusCap;
    s.Player_status(PS::experience) = kMoneyCap;
}

void Developer_code_items(Game& g)
{
    GameState& s = g.s;
    // Slot i holds item i, so the first kItemCount slots are filled and slots_used matches.
    for (int i = 1; i <= kItemCount; ++i) {
        s.Item_slot(i, 1) = static_cast<u8>(i);
        s.Item_slot(i, 2) = kMaxCount;
    }
    s.Player_status(PS::slots_used) = kItemCount;
}

void Developer_code_money(Game& g) { g.s.Player_status(PS::money) = kMoneyCap; }
