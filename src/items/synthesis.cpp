#include "items/synthesis.h"

#include "core/game.h"
#include "items/inventory.h"
#include "items/item_list.h"

namespace {
// Asks for the partner of `item`: first row selected, the list focused.
void Gousei_ask_partner(Game& g, int target, int item)
{
    ListBox& list = Item_list(g, target);
    if (!list.entries.isEmpty()) list.set_selected(0);
    Item_message(g, target, g.s.Item_text(item, 1) + QStringLiteral("と何を合成しますか？"));
    g.main.set_focus(list);
}

// The slot that holds `item`, searched from the last used one; 0 when none.
int Item_find(const GameState& s, int item)
{
    for (int slot = s.Player_status(PS::slots_used); slot >= 1; --slot)
        if (s.Item_slot(slot, 1) == item) return slot;
    return 0;
}
}

int Gousei_result(const GameState& s, int a, int b)
{
    const bool weapon_a = a >= 1 && a <= kWeaponCount;
    const bool weapon_b = b >= 1 && b <= kWeaponCount;
    const int bonus = weapon_a && weapon_b ? 6 : weapon_a || weapon_b ? 15 : 0;
    int r = (a + b + bonus) / 2;
    const int kind = s.Item_data(r, 2);
    if (kind != 1 && kind != 6) r = 16;
    // Never one of the two that went in.
    if (r == a || r == b) r = 16;
    if (r == a || r == b) r = 29;
    if (r == a || r == b) r = 38;
    return r;
}

bool Item_gousei(Game& g, int slot, int target)
{
    GameState& s = g.s;
    const int used = s.Player_status(PS::slots_used);
    if (slot < 1 || slot > used) return false;  // no row chosen
    if (s.Item_mode != 2 && s.Item_mode != 4) return false;

    const int x = s.Item_slot(slot, 1);
    if (!Item_check_equipped(g, x, s.Item_slot(slot, 2) - 1)) {
        Item_message(g, target, QStringLiteral("合成するアイテムを選んで下さい。"));
        return false;
    }

    // A first choice whose slot is gone is taken as a fresh first choice.
    const int first = s.Gousei_pair(1);
    if (s.Item_mode == 2 || first < 1 || first > used) {
        s.Gousei_pair(1) = static_cast<u8>(slot);
        s.Item_mode = 4;
        Gousei_ask_partner(g, target, x);
        return false;
    }

    s.Gousei_pair(2) = static_cast<u8>(slot);
    if (first == slot) {
        g.p.message_box(QStringLiteral("同じアイテムを合成することはできません"), QStringLiteral("エラー"), Buttons::Ok);
        Gousei_ask_partner(g, target, x);
        return false;
    }

    const int a = s.Item_slot(first, 1);
    const int b = x;
    Item_remove(g, first, 1);
    Item_remove(g, Item_find(s, b), 1);  // b may have moved up a slot
    const int r = Gousei_result(s, a, b);
    const bool added = Item_add(g, r, 1);
    Item_list_fill(g, target);
    s.Item_mode = 2;
    const QString name = s.Item_text(r, 1);
    Item_message(g, target, added ? name + QStringLiteral("を手に入れた。")
                                  : name + QStringLiteral("ができたが、これ以上持てないので置いていった。"));
    return true;
}
