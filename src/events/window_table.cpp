/*
 * The registry of the game's windows and of the keys that act on all of them, with two passes over
 * it: Events_load runs the Load events as the program starts, and Events_wire turns every hook
 * into a callback on the window's model. The callbacks capture the Game by reference, so the Game
 * must outlive every form it wires.
 */
#include "events/window_table.h"

#include "field/field_screen.h"
#include "help/help_screen.h"
#include "help/log_screen.h"
#include "status/close_request.h"
#include "title/startup.h"
#include "windows/game.h"

#include <cstdio>
#include <cstdlib>

namespace {
Control& named(const FormModel& form, const char* name)
{
    Control* c = form.control(name);
    // A missing control means a hook table and a layout disagree, so the program stops at once and
    // prints both names on stderr.
    if (!c) {
        std::fprintf(stderr, "%s has no control %s for its event table\n", form.window->name, name);
        std::abort();
    }
    return *c;
}
}

const std::vector<WindowEntry>& Game_windows()
{
    // A window to a row, its columns named.
    // clang-format off
    static const std::vector<WindowEntry> windows{
        {.model = [](Game& g) -> FormModel& { return g.title; }, .clicks = Form_title_clicks, .load = Form_title_Load},
        {.model = [](Game& g) -> FormModel& { return g.main; },
         .clicks = Form_main_clicks,
         .keys = Form_main_keys,
         .key_down = Form_main_KeyDown,
         .key_ahead = Field_key_ahead},
        {.model = [](Game& g) -> FormModel& { return g.shop; }, .clicks = Form_shop_clicks, .keys = Form_shop_keys},
        {.model = [](Game& g) -> FormModel& { return g.status; }, .clicks = Form_status_clicks, .keys = Form_status_keys},
        {.model = [](Game& g) -> FormModel& { return g.map; },
         .key_down = Form_map_KeyDown,
         .close = Map_close,
         .key_ahead = Field_key_ahead},
        {.model = [](Game& g) -> FormModel& { return g.help; }, .clicks = Form_help_clicks, .close = Help_close},
        {.model = [](Game& g) -> FormModel& { return g.log; },
         .key_down = Form_log_KeyDown,
         .close = Log_close,
         .key_ahead = Field_key_ahead},
    };
    // clang-format on
    return windows;
}

const std::vector<GlobalKey>& Game_global_keys()
{
    static const std::vector<GlobalKey> keys{
        {Key::f1, Help_toggle},
        {Key::f2, Log_toggle},
    };
    return keys;
}

void Events_load(Game& g)
{
    for (const WindowEntry& w : Game_windows())
        if (w.load) w.load(g);
}

void Events_wire(Game& g)
{
    for (const WindowEntry& w : Game_windows()) {
        FormModel& form = w.model(g);
        if (w.clicks)
            for (const ClickHook& h : w.clicks()) named(form, h.control).on_click = [&g, f = h.handler] { f(g); };
        if (w.keys)
            for (const KeyHook& h : w.keys()) named(form, h.control).on_key = [&g, f = h.handler](int k) { f(g, k); };
        if (w.key_down) form.on_key = [&g, f = w.key_down](int k) { f(g, k); };
        // Every window gets a close callback; a window without its own close handler falls back to
        // Game_close_request.
        form.on_close = [&g, close = w.close ? w.close : Game_close_request] { close(g); };
    }
}
