/*
 * Maps control names to their handlers for the title and main windows. Each table is built once on
 * its first call and returned by reference. The main window's item list is instead wired straight
 * to its handler's click.
 */
#include "screens/events.h"

#include "battle/battle_commands.h"
#include "core/game.h"
#include "core/startup.h"
#include "field/field_screen.h"

const std::vector<ClickHook>& Form_title_clicks()
{
    static const std::vector<ClickHook> hooks{
        {"Command_tudukikara", Command_tudukikara_Click},
        {"Command_hajimekara", Command_hajimekara_Click},
    };
    return hooks;
}

const std::vector<ClickHook>& Form_main_clicks()
{
    static const std::vector<ClickHook> hooks{
        {"Image1", Image1_Click},
        {"Image2", Image2_Click},
        {"Image3", Image3_Click},
        {"Command_kougeki", Command_kougeki_Click},
        {"Command_item", Command_item_Click},
        {"Command_gousei", Command_gousei_Click},
        {"Command_nigeru", Command_nigeru_Click},
        {"Command_kettei", Command_kettei_Click},
        {"Command_cansel", Command_cansel_Click},
    };
    return hooks;
}

const std::vector<KeyHook>& Form_main_keys()
{
    static const std::vector<KeyHook> hooks{
        {"List_item", List_item_KeyDown},
    };
    return hooks;
}

void Events_wire(Game& g)
{
    // The closure holds a reference to the game that owns this list box, so the two are destroyed
    // together and the reference cannot outlive its target.
    g.main.List_item.on_click = [&g] { List_item_Click(g); };
}
