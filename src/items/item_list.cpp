/*
 * Builds and drives the list box of the screen chosen by target. Item_list_fill writes one row per
 * stock entry or bag slot, and Item_show_text maps the selected row back to its item for the
 * description. Item_list_ask and Item_select_cancel reset the selection and the prompt when a
 * choice starts or steps back. All of them read Shop_mode, Item_mode and the slot count from the
 * shared GameState.
 */
#include "items/item_list.h"

#include "windows/game.h"
#include "windows/item_screen.h"

namespace {
// The shop's list shows its goods while the hero buys; every other list shows the bag.
bool shows_stock(const Game& g, int target) { return target == Target::shop && g.s.Shop_mode == ShopMode::buy; }
}

void Item_list_fill(Game& g, int target)
{
    ListBox& list = Item_screen(g, target).list;
    const GameState& s = g.s;
    list.clear();
    // Rows go in slot (or stock) order: the selected row + 1 is the slot.
    if (shows_stock(g, target)) {
        for (int i = 1; i <= kShopStockCount; ++i) {
            const int item = Shop_stock(i);
            list.entries << QStringLiteral("%1:%2円").arg(Item_name(item)).arg(Shop_buy_price(s, item));
        }
    } else {
        for (int slot = 1; slot <= s.Player_status(PS::slots_used); ++slot)
            list.entries << QStringLiteral("%1[%2]").arg(Item_name(s.Item_slot(slot, 1))).arg(s.Item_slot(slot, 2));
    }
    // An empty list keeps no selection, which Item_show_text then treats as nothing chosen.
    if (!list.entries.isEmpty()) list.set_selected(0);
}

void Item_show_text(Game& g, int target)
{
    const ItemScreen screen = Item_screen(g, target);
    const GameState& s = g.s;
    const int row = screen.list.selected + 1;
    const int rows = shows_stock(g, target) ? kShopStockCount : s.Player_status(PS::slots_used);
    // row is counted from 1; an unset selection, or one past the rows of the current source,
    // returns without showing anything.
    if (row < 1 || row > rows) return;  // nothing selected: nothing to describe
    const int item = shows_stock(g, target) ? Shop_stock(row) : s.Item_slot(row, 1);
    Item_screen_say(g, screen, Item_description(item));
}

void Item_list_ask(Game& g, int target, const QString& prompt)
{
    const ItemScreen screen = Item_screen(g, target);
    if (!screen.list.entries.isEmpty()) screen.list.set_selected(0);
    Item_screen_say(g, screen, prompt);
    screen.form.set_focus(screen.list);
}

void Item_select_cancel(Game& g, int target)
{
    QString prompt;
    if (g.s.Item_mode == IM::gousei_partner) {
        g.s.Item_mode = IM::gousei_first;
        prompt = kSynthesisPrompt;
    } else if (g.s.Item_mode == IM::screwdriver_target) {
        g.s.Item_mode = IM::use;
        prompt = kUsePrompt;
    } else {
        // Any other mode has no second choice to leave, so nothing changes.
        return;
    }
    Item_list_ask(g, target, prompt);
    if (Control* cancel = Item_screen(g, target).second_choice_cancel) cancel->visible = false;
}
