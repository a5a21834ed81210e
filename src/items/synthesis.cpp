/*
 * Synthesises two bag items into a third in two steps. The first choice's slot is kept in
 * Gousei_pair(1) while Item_mode waits for a partner, and the second choice consumes one of each
 * and adds Gousei_result. Item_mode moves from gousei_first to gousei_partner and back. The
 * second-choice cancel control is shown only between the two picks.
 */
#include "items/synthesis.h"

#include "core/error_box.h"
#include "core/pacing.h"
#include "items/inventory.h"
#include "items/item_list.h"
#include "windows/game.h"
#include "windows/item_screen.h"

namespace {
// Asks for the partner of `item`; on the status screen キャンセル steps back.
void Gousei_ask_partner(Game& g, int target, int item)
{
    Item_list_ask(g, target, Item_name(item) + QStringLiteral("と何を合成しますか？"));
    if (Control* cancel = Item_screen(g, target).second_choice_cancel) cancel->visible = true;
}
}

int Gousei_result(int a, int b)
{
    const bool weapon_a = a >= 1 && a <= kWeaponCount;
    const bool weapon_b = b >= 1 && b <= kWeaponCount;
    // Worked numbers: weapons 2 and 5 give (2+5+6)/2 = 6. One weapon adds 15 instead, and none
    // adds 0. The result is then replaced by the pudding when its kind is not 1 or 6.
    const int bonus = weapon_a && weapon_b ? 6 : weapon_a || weapon_b ? 15 : 0;
    int r = (a + b + bonus) / 2;
    const int kind = Item_kind(r);
    if (kind != 1 && kind != 6) r = Item::puddin;
    // Never one of the two that went in.
    if (r == a || r == b) r = Item::puddin;
    if (r == a || r == b) r = Item::antidote;
    if (r == a || r == b) r = Item::nullifier;
    return r;
}

ItemOutcome Item_gousei(Game& g, int slot, int target)
{
    GameState& s = g.s;
    const int used = s.Player_status(PS::slots_used);
    if (slot < 1 || slot > used) return ItemOutcome::Refused;  // no row chosen
    if (s.Item_mode != IM::gousei_first && s.Item_mode != IM::gousei_partner) return ItemOutcome::Refused;
    const ItemScreen screen = Item_screen(g, target);

    const int x = s.Item_slot(slot, 1);
    if (!Item_check_equipped(g, x, s.Item_slot(slot, 2) - 1)) {
        Item_screen_say(g, screen, kSynthesisPrompt);
        return ItemOutcome::Refused;
    }

    // A first choice whose slot is gone is taken as a fresh first choice.
    const int first = s.Gousei_pair(1);
    if (s.Item_mode == IM::gousei_first || first < 1 || first > used) {
        s.Gousei_pair(1) = static_cast<u8>(slot);
        s.Item_mode = IM::gousei_partner;
        Gousei_ask_partner(g, target, x);
        return ItemOutcome::Choosing;
    }

    s.Gousei_pair(2) = static_cast<u8>(slot);
    if (first == slot) {
        Error_box(g, QStringLiteral("同じアイテムを合成することはできません"));
        Gousei_ask_partner(g, target, x);
        return ItemOutcome::Choosing;
    }

    const int a = s.Item_slot(first, 1);
    const int b = x;
    Item_remove(g, first, 1);
    Item_remove(g, Item_find(g, b), 1);  // b may have moved up a slot
    const int r = Gousei_result(a, b);
    // When the bag refuses the result, both inputs are already gone and the result is left behind,
    // as the message says.
    const bool added = Item_add(g, r, 1);
    Item_list_fill(g, target);
    s.Item_mode = IM::gousei_first;
    if (screen.second_choice_cancel) screen.second_choice_cancel->visible = false;
    const QString name = Item_name(r);
    Item_screen_say(g, screen,
                    added ? name + QStringLiteral("を手に入れた。")
                          : name + QStringLiteral("ができたが、これ以上持てないので置いていった。"));
    return ItemOutcome::Used;
}
