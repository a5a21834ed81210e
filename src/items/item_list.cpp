#include "items/item_list.h"

#include "core/game.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Only the battle screen has its list so far; the status screen and the shop come later.
[[noreturn]] void no_such_screen(int target)
{
    std::fprintf(stderr, "no item list for target %d yet\n", target);
    std::abort();
}

// The shop's list shows its stock while the hero buys; every other list the bag.
bool shows_stock(const Game& g, int target) { return target == 2 && g.s.Shop_mode == 0; }
}

ListBox& Item_list(Game& g, int target)
{
    if (target != 1) no_such_screen(target);
    return g.main.List_item;
}

void Item_message(Game& g, int target, const QString& text)
{
    if (target != 1) no_such_screen(target);
    g.main.Label_serifu.caption = text;
}

void Item_list_fill(Game& g, int target)
{
    ListBox& list = Item_list(g, target);
    const GameState& s = g.s;
    list.clear();
    // Rows go in slot (or stock) order: the selected row + 1 is the slot.
    if (shows_stock(g, target)) {
        for (int i = 1; i <= kShopStockCount; ++i) {
            const int item = s.Shop_stock(i);
            int price = s.Item_data(item, 1);
            if (s.Shop_discount) price /= 2;
            list.entries << QStringLiteral("%1:%2円").arg(s.Item_text(item, 1)).arg(price);
        }
    } else {
        for (int slot = 1; slot <= s.Player_status(PS::slots_used); ++slot)
            list.entries << QStringLiteral("%1[%2]").arg(s.Item_text(s.Item_slot(slot, 1), 1)).arg(s.Item_slot(slot, 2));
    }
    if (!list.entries.isEmpty()) list.set_selected(0);
}

void Item_show_text(Game& g, int target)
{
    const ListBox& list = Item_list(g, target);
    const GameState& s = g.s;
    const int row = list.selected + 1;
    const bool stock = shows_stock(g, target);
    const int rows = stock ? kShopStockCount : s.Player_status(PS::slots_used);
    if (row < 1 || row > rows) return;  // nothing selected: nothing to describe
    const int item = stock ? s.Shop_stock(row) : s.Item_slot(row, 1);
    Item_message(g, target, s.Item_text(item, 2));
}

void Item_select_cancel(Game& g, int target)
{
    ListBox& list = Item_list(g, target);
    QString prompt;
    if (g.s.Item_mode == 4) {
        g.s.Item_mode = 2;
        prompt = QStringLiteral("合成するアイテムを選んで下さい。");
    } else if (g.s.Item_mode == 5) {
        g.s.Item_mode = 1;
        prompt = QStringLiteral("使うアイテムを選んで下さい。");
    } else {
        return;
    }
    if (!list.entries.isEmpty()) list.set_selected(0);
    Item_message(g, target, prompt);
    g.main.set_focus(list);
}
