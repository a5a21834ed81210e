#include "items/item_list.h"

#include "items/item_screen.h"
#include "screens/game.h"

void Item_list_fill(Game& g, int target)
{
    ListBox& list = Item_screen(g, target).list;
    const GameState& s = g.s;
    list.clear();
    // Rows go in slot order: the selected row + 1 is the slot.
    for (int slot = 1; slot <= s.Player_status(PS::slots_used); ++slot)
        list.entries << QStringLiteral("%1[%2]").arg(s.Item_text(s.Item_slot(slot, 1), 1)).arg(s.Item_slot(slot, 2));
    if (!list.entries.isEmpty()) list.set_selected(0);
}

void Item_show_text(Game& g, int target)
{
    const ItemScreen screen = Item_screen(g, target);
    const GameState& s = g.s;
    const int row = screen.list.selected + 1;
    if (row < 1 || row > s.Player_status(PS::slots_used)) return;  // nothing selected: nothing to describe
    screen.message.caption = s.Item_text(s.Item_slot(row, 1), 2);
}

void Item_list_ask(Game& g, int target, const QString& prompt)
{
    const ItemScreen screen = Item_screen(g, target);
    if (!screen.list.entries.isEmpty()) screen.list.set_selected(0);
    screen.message.caption = prompt;
    screen.form.set_focus(screen.list);
}

void Item_select_cancel(Game& g, int target)
{
    QString prompt;
    if (g.s.Item_mode == IM::gousei_partner) {
        g.s.Item_mode = IM::gousei_first;
        prompt = QStringLiteral("合成するアイテムを選んで下さい。");
    } else if (g.s.Item_mode == IM::screwdriver_target) {
        g.s.Item_mode = IM::use;
        prompt = QStringLiteral("使うアイテムを選んで下さい。");
    } else {
        return;
    }
    Item_list_ask(g, target, prompt);
    if (Control* cancel = Item_screen(g, target).second_choice_cancel) cancel->visible = false;
}
