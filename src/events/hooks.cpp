/*
 * Tables that pair each control name of a window with the handler its Click or KeyDown event runs,
 * one table per window and event kind. Each table is a function-local static built on the first
 * call and returned by reference, so the reference stays valid for the program's life and
 * Events_wire can loop over it. Each name must match a control in that window's layout, because
 * Events_wire looks every name up and stops the program when it is absent.
 */
#include "events/hooks.h"

#include "battle/battle_commands.h"
#include "field/field_screen.h"
#include "help/help_screen.h"
#include "shop/clerk_talk.h"
#include "shop/shop_trade.h"
#include "status/item_menu.h"
#include "status/status_menu.h"
#include "status/status_screen.h"
#include "title/startup.h"
#include "trade/trade_handshake.h"
#include "windows/form_help.h"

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
    // Command_kettei, Command_cansel and List_item also appear in the shop or status tables with
    // other handlers; a table is only looked up among its own window's controls, so the names do
    // not clash.
    static const std::vector<ClickHook> hooks{
        {"Image1", Image1_Click},
        {"Image2", Image2_Click},
        {"Image3", Image3_Click},
        {"Command_status", Command_status_Click},
        {"Command_kougeki", Command_kougeki_Click},
        {"Command_item", Command_item_Click},
        {"Command_gousei", Command_gousei_Click},
        {"Command_nigeru", Command_nigeru_Click},
        {"Command_kettei", Command_kettei_Click},
        {"Command_cansel", Command_cansel_Click},
        {"List_item", List_item_Click},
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

const std::vector<ClickHook>& Form_shop_clicks()
{
    static const std::vector<ClickHook> hooks{
        {"Command_kau", Command_kau_Click},       {"Command_uru", Command_uru_Click},
        {"Command_hanasu", Command_hanasu_Click}, {"Command_cansel", Shop_cansel_Click},
        {"Command_deru", Command_deru_Click},     {"Command_kettei", Shop_kettei_Click},
        {"List_item", Shop_list_Click},
    };
    return hooks;
}

const std::vector<KeyHook>& Form_shop_keys()
{
    // The list and the input box run the same key handler, so a key pressed in either reaches
    // Shop_enter_key.
    static const std::vector<KeyHook> hooks{
        {"List_item", Shop_enter_key},
        {"Text_nyuryoku", Shop_enter_key},
    };
    return hooks;
}

const std::vector<ClickHook>& Form_status_clicks()
{
    // The four Option_item controls run one handler, and a ClickHook passes only the Game, so
    // nothing in the hook tells it which of the four was clicked.
    static const std::vector<ClickHook> hooks{
        {"Option_item(0)", Option_item_Click},
        {"Option_item(1)", Option_item_Click},
        {"Option_item(2)", Option_item_Click},
        {"Option_item(3)", Option_item_Click},
        {"List_item", Status_list_Click},
        {"Command_kettei", Status_kettei_Click},
        {"Command_cansel", Status_cansel_Click},
        {"Command_modoru", Command_modoru_Click},
        {"ms", Menu_speed_Click},
        {"gs", Menu_save_Click},
        {"gc", Menu_delete_Click},
        {"gq", Menu_quit_Click},
        {"Command_morau", Trade_receive},
        {"Command_chusi", Trade_cancel},
    };
    return hooks;
}

const std::vector<KeyHook>& Form_status_keys()
{
    static const std::vector<KeyHook> hooks{
        {"Option_item(0)", Option_item_KeyDown}, {"Option_item(1)", Option_item_KeyDown},
        {"Option_item(2)", Option_item_KeyDown}, {"Option_item(3)", Option_item_KeyDown},
        {"List_item", Status_list_KeyDown},
    };
    return hooks;
}

const std::vector<ClickHook>& Form_help_clicks()
{
    // Every page's option shows its page, however many rows the help's table has.
    static const std::vector<ClickHook> hooks = [] {
        std::vector<ClickHook> h;
        // There is one entry for each page from 1 to kHelpPages, named by Help_option_name, so the
        // table grows with the page count.
        for (int k = 1; k <= kHelpPages; ++k) h.push_back({Help_option_name(k), Option_page_Click});
        // Help_close is also the help window's close handler in Game_windows, so this button and
        // the close box act alike.
        h.push_back({"Command_tojiru", Help_close});
        return h;
    }();
    return hooks;
}
