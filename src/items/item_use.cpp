#include "items/item_use.h"

#include "core/error_box.h"
#include "core/pacing.h"
#include "items/inventory.h"
#include "items/item_effect.h"
#include "items/item_list.h"
#include "windows/game.h"
#include "windows/item_screen.h"

namespace {
// The screwdriver's target was chosen: one more of it, one screwdriver less.
// Aimed at itself or at an item held nine times, it asks again; false then.
bool Screwdriver_apply(Game& g, int& slot, int item, int target, QString& message)
{
    GameState& s = g.s;
    message = kScrewdriverPrompt;
    if (item == Item::screwdriver) {
        Error_box(g, QStringLiteral("プラスドライバーには使えません"));
        return false;
    }
    if (!Item_add(g, item, 1)) {
        Item_full_box(g);
        return false;
    }
    message = Item_name(item) + QStringLiteral("の個数が1増えた。");
    s.Item_mode = IM::use;
    if (Control* cancel = Item_screen(g, target).second_choice_cancel) cancel->visible = false;
    const int driver = Item_find(g, Item::screwdriver);
    if (driver == 0) return true;  // it was in the list a moment ago; never take from a slot that is not there
    slot = driver;
    Item_consume(g, slot, Item::screwdriver, target);
    return true;
}
}

ItemOutcome Item_use(Game& g, int& slot, int target, QString& message)
{
    GameState& s = g.s;
    const int used = s.Player_status(PS::slots_used);
    // Only a row that shows a slot in use can be chosen.
    if (slot < 1 || slot > used || slot > kItemCount) return ItemOutcome::Refused;
    const int item = s.Item_slot(slot, 1);
    const ItemScreen screen = Item_screen(g, target);

    if (s.Item_mode == IM::screwdriver_target) {
        if (!Screwdriver_apply(g, slot, item, target, message)) {
            Item_screen_say(g, screen, message);
            return ItemOutcome::Choosing;
        }
    } else {
        const QString why = Item_refusal(g, item, target);
        if (!why.isEmpty()) {
            message = why;
            Item_screen_say(g, screen, message);
            return ItemOutcome::Refused;
        }
        Item_effect(g, item, target, message);
        Item_consume(g, slot, item, target);
        if (item == Item::escape_spray) return ItemOutcome::BattleLeft;
        if (item >= Item::weaker_call && item <= Item::final_call) return ItemOutcome::BattleCalled;
    }

    // Keep the used item's row chosen when the list still has the same rows.
    if (s.Player_status(PS::slots_used) == used && s.Item_mode != IM::screwdriver_target)
        screen.list.set_selected(slot - 1);

    if (screen.after_use) screen.after_use(g);
    Item_screen_say(g, screen, message);
    return s.Item_mode == IM::screwdriver_target ? ItemOutcome::Choosing : ItemOutcome::Used;
}
