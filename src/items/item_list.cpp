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
    // Rows go in slot order: the selected row + 1 is the slot.
    for (int slot = 1; slot <= s.Player_status(PS::slots_used); ++slot)
        list.entries << QStringLiteral("%1[%2]").arg(s.Item_text(s.Item_slot(slot, 1), 1)).arg(s.Item_slot(slot, 2));
    if (!list.entries.isEmpty()) list.set_selected(0);
}

void Item_show_text(Game& g, int target)
{
    const ListBox& list = Item_list(g, target);
    const GameState& s = g.s;
    const int row = list.selected + 1;
    if (row < 1 || row > s.Player_status(PS::slots_used)) return;  // nothing selected: nothing to describe
    const int item = s.Item_slot(row, 1);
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
