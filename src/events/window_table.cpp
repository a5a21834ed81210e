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
const std::vector<KeyHook>& no_keys()
{
    static const std::vector<KeyHook> none;
    return none;
}

const std::vector<ClickHook>& no_clicks()
{
    static const std::vector<ClickHook> none;
    return none;
}

Control& named(const FormModel& form, const char* name)
{
    Control* c = form.control(name);
    if (!c) {
        std::fprintf(stderr, "%s has no control %s for its event table\n", form.window->name, name);
        std::abort();
    }
    return *c;
}
}

const std::vector<WindowEntry>& Game_windows()
{
    static const std::vector<WindowEntry> windows{
        {[](Game& g) -> FormModel& { return g.title; }, Form_title_clicks, no_keys, nullptr, nullptr, nullptr,
         Form_title_Load},
        {[](Game& g) -> FormModel& { return g.main; }, Form_main_clicks, Form_main_keys, Form_main_KeyDown, nullptr,
         Field_key_ahead},
        {[](Game& g) -> FormModel& { return g.shop; }, Form_shop_clicks, Form_shop_keys, nullptr},
        {[](Game& g) -> FormModel& { return g.status; }, Form_status_clicks, Form_status_keys, nullptr},
        {[](Game& g) -> FormModel& { return g.map; }, no_clicks, no_keys, Form_map_KeyDown, Map_close, Field_key_ahead},
        {[](Game& g) -> FormModel& { return g.help; }, Form_help_clicks, no_keys, nullptr, Help_close},
        {[](Game& g) -> FormModel& { return g.log; }, no_clicks, no_keys, Form_log_KeyDown, Log_close, Field_key_ahead},
    };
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
        for (const ClickHook& h : w.clicks()) named(form, h.control).on_click = [&g, f = h.handler] { f(g); };
        for (const KeyHook& h : w.keys()) named(form, h.control).on_key = [&g, f = h.handler](int k) { f(g, k); };
        if (w.key_down) form.on_key = [&g, f = w.key_down](int k) { f(g, k); };
        form.on_close = [&g, close = w.close ? w.close : Game_close_request] { close(g); };
    }
}
