/*
 * Moves between the field form and the status form: opening fills the list, shows the numbers and
 * resets to the use mode before switching; closing switches back and rewrites the hit points that
 * items used here may have changed.
 */
#include "status/status_screen.h"

#include "field/field_screen.h"
#include "items/item_list.h"
#include "windows/game.h"
#include "windows/item_screen.h"
#include "windows/views.h"

void Command_status_Click(Game& g)
{
    Form_status& f = g.status;
    g.s.Item_mode = IM::use;
    Item_list_fill(g, Target::status);
    Status_show(g);
    f.Command_cansel.visible = false;
    f.Command_chusi.visible = false;
    f.Command_morau.visible = false;
    f.Text_setumei.caption = kUsePrompt;
    Form_switch(g.main, f);
    // Clears the field's speech line so old words are gone on return.
    g.main.Label_serifu.caption.clear();
    // Focusing 使う selects it, and with it the use mode, if another option was chosen.
    f.set_focus(f.Option_item(Option::use));
}

void Status_close(Game& g)
{
    Form_switch(g.status, g.main);
    Form_main_focus_view(g.main);
    Field_show_hit_points(g);
}

void Command_modoru_Click(Game& g) { Status_close(g); }
