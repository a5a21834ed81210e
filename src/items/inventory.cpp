/*
 * Keeps the hero's bag as a packed run of slots 1..Player_status(PS::slots_used), each holding an
 * item number in column 1 and its count in column 2. Item_add and Item_remove keep the run packed
 * with each item in one slot, and Item_find looks a slot up by item number. Item_consume and
 * Item_offer build on them to use up and to receive items. Item_check_equipped guards removals
 * that would take away the equipped weapon or the worn shoes.
 */
#include "items/inventory.h"

#include "core/error_box.h"
#include "core/pacing.h"
#include "items/item_list.h"
#include "windows/game.h"

#include <algorithm>

bool Item_add(Game& g, int item, int count)
{
    GameState& s = g.s;
    int used = s.Player_status(PS::slots_used);
    for (int slot = used; slot >= 1; --slot) {
        if (s.Item_slot(slot, 1) != item) continue;
        // A stack already at kMaxCount refuses the whole addition; a smaller stack is raised and
        // clipped to kMaxCount, so any surplus is lost.
        if (s.Item_slot(slot, 2) >= kMaxCount) return false;
        s.Item_slot(slot, 2) = static_cast<u8>(std::min(kMaxCount, s.Item_slot(slot, 2) + count));
        return true;
    }
    // No slot holds the item yet, so it opens the slot just past the last used one.
    ++used;
    s.Player_status(PS::slots_used) = used;
    s.Item_slot(used, 1) = static_cast<u8>(item);
    s.Item_slot(used, 2) = static_cast<u8>(count);
    return true;
}

void Item_remove(Game& g, int slot, int count)
{
    GameState& s = g.s;
    const int left = std::max(0, s.Item_slot(slot, 2) - count);
    s.Item_slot(slot, 2) = static_cast<u8>(left);
    if (left > 0) return;
    // The slot closes; the ones after it move up so no gap is left.
    const int used = s.Player_status(PS::slots_used);
    // Example: with 3 slots used, emptying slot 1 moves slot 2 to 1 and slot 3 to 2, and the used
    // count drops to 2.
    for (int t = slot; t < used; ++t) {
        s.Item_slot(t, 1) = s.Item_slot(t + 1, 1);
        s.Item_slot(t, 2) = s.Item_slot(t + 1, 2);
    }
    s.Player_status(PS::slots_used) = used - 1;
}

void Item_consume(Game& g, int slot, int item, int target)
{
    // Weapons, the clerk's favourite and the shoes are kept; the screwdriver
    // waits until its target has been chosen.
    const bool stays = item < Item::puddin || item == Item::favourite || item == Item::shoes ||
                       (item == Item::screwdriver && g.s.Item_mode == IM::screwdriver_target);
    if (stays) return;
    Item_remove(g, slot, 1);
    Item_list_fill(g, target);
}

bool Item_check_equipped(Game& g, int item, int remaining)
{
    const GameState& s = g.s;
    // remaining is the count the action would leave, for example 0 when the last of the equipped
    // weapon would go.
    const bool last_weapon = item == s.Player_status(PS::weapon) && remaining <= 0;
    const bool last_shoes = item == Item::shoes && s.Player_status(PS::shoes) == 1 && remaining <= 0;
    if (!last_weapon && !last_shoes) return true;
    Error_box(g, QStringLiteral("装備中です"));
    return false;
}

int Item_find(const Game& g, int item)
{
    for (int slot = g.s.Player_status(PS::slots_used); slot >= 1; --slot)
        if (g.s.Item_slot(slot, 1) == item) return slot;
    return 0;
}

void Item_full_box(Game& g) { Error_box(g, QStringLiteral("そのアイテムは、これ以上持てません")); }

bool Item_offer(Game& g, int item, const QString& question)
{
    if (g.p.message_box(question, QStringLiteral("アイテム"), Buttons::YesNo) != Answer::Yes) return false;
    if (!Item_add(g, item, 1)) {
        Item_full_box(g);
        return false;
    }
    Message_show(g, Item_name(item) + QStringLiteral("を手に入れた。"));
    return true;
}
