#include "status/item_menu.h"

#include "battle/battle_start.h"
#include "items/item_list.h"
#include "items/item_use.h"
#include "items/synthesis.h"
#include "status/status_screen.h"
#include "trade/trade_handshake.h"
#include "windows/game.h"
#include "windows/item_screen.h"

namespace {
// The option selected now; the options exclude one another, so there is one.
int selected_option(const Form_status& f)
{
    for (int i = Option::use; i <= Option::receive; ++i)
        if (f.Option_item(i).value) return i;
    return Option::use;
}

// The use, synthesis and give modes share one look: the list and 決定, no request buttons.
void choose_mode(Game& g, u8 mode, const QString& prompt)
{
    Form_status& f = g.status;
    g.s.Item_mode = mode;
    f.List_item.visible = true;
    f.Command_kettei.visible = true;
    f.Command_cansel.visible = false;
    f.Command_chusi.visible = false;
    f.Command_morau.visible = false;
    f.Text_setumei.caption = prompt;
}
}

void Option_item_Click(Game& g)
{
    switch (selected_option(g.status)) {
    case Option::use:
        choose_mode(g, IM::use, kUsePrompt);
        break;
    case Option::gousei:
        choose_mode(g, IM::gousei_first, kSynthesisPrompt);
        break;
    case Option::give:
        choose_mode(g, IM::give, Trade_give_prompt(g.s));
        break;
    case Option::receive:
        Trade_request(g);
        break;
    default:
        break;
    }
}

void Option_item_KeyDown(Game& g, int key_code)
{
    if (key_code != Key::enter) return;
    Form_status& f = g.status;
    if (selected_option(f) != Option::receive) {
        if (!f.List_item.entries.isEmpty()) f.List_item.set_selected(0);
        f.set_focus(f.List_item);
    } else if (g.s.Player_status(PS::awaited_giver) != 0) {
        f.set_focus(f.Command_morau);
    }
}

void Status_kettei_Click(Game& g)
{
    const ListBox& list = g.status.List_item;
    // An empty list, or no row chosen, names no slot: nothing to do.
    if (list.selected < 0 || list.selected >= list.entries.size()) return;
    int slot = list.selected + 1;
    QString message;
    switch (g.s.Item_mode) {
    case IM::use:
    case IM::screwdriver_target:
        if (Item_use(g, slot, Target::status, message) == ItemOutcome::BattleCalled) {
            // The called enemy appears on the field screen, after the words of the item.
            Message_show(g, message);
            Status_close(g);
            Battle_start(g);
        }
        break;
    case IM::gousei_first:
    case IM::gousei_partner:
        Item_gousei(g, slot, Target::status);
        break;
    case IM::give:
        Trade_give(g);
        break;
    default:
        break;
    }
}

void Status_cansel_Click(Game& g) { Item_select_cancel(g, Target::status); }

void Status_list_Click(Game& g)
{
    if (g.status.List_item.selected >= 0) Item_show_text(g, Target::status);
}

void Status_list_KeyDown(Game& g, int key_code)
{
    if (key_code == Key::enter) Status_kettei_Click(g);
}
