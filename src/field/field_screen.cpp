/*
 * Turns and steps the hero on the field window, from a click on one of the view's three strips or
 * from a key, and shows or hides the map window. Turns and steps are refused while the hero has
 * fallen or a battle holds the lock; Field_key_ahead applies the same test to keys typed during a
 * pause.
 */
#include "field/field_screen.h"

#include "core/pacing.h"
#include "field/field_step.h"
#include "windows/game.h"
#include "windows/map_view.h"
#include "windows/view.h"

void Field_turn(Game& g, int delta)
{
    GameState& s = g.s;
    if (s.Player_status(PS::hp) <= 0 || s.Player_status(PS::battle_lock) == 1) return;
    g.main.Label_serifu.caption.clear();
    // Wraps past the ends: facing 1 and turning left gives 0, which becomes 4; facing 4 and
    // turning right gives 5, which becomes 1.
    int d = s.Player_status(PS::direction) + delta;
    if (d <= 0) d = 4;
    if (d >= 5) d = 1;
    s.Player_status(PS::direction) = d;
    View_draw(g);
    g.main.Label_hougaku.caption = Direction_name(d);
    Movement_pause(g);
}

void Image1_Click(Game& g) { Field_turn(g, -1); }
void Image3_Click(Game& g) { Field_turn(g, +1); }

void Image2_Click(Game& g)
{
    if (g.s.Player_status(PS::hp) <= 0 || g.s.Player_status(PS::battle_lock) == 1) return;
    g.main.Label_serifu.caption.clear();
    Field_step(g);
}

void Form_main_KeyDown(Game& g, int key_code)
{
    // Repaints before handling the key; any key other than these does nothing here.
    g.p.repaint_now();
    if (key_code == Key::e || key_code == Key::up) Image2_Click(g);
    else if (key_code == Key::s || key_code == Key::left) Field_turn(g, -1);
    else if (key_code == Key::f || key_code == Key::right) Field_turn(g, +1);
    else if (key_code == Key::m) Map_toggle(g);
}

bool Field_key_ahead(Game& g, int key_code)
{
    const bool moves = key_code == Key::e || key_code == Key::up || key_code == Key::s || key_code == Key::left ||
                       key_code == Key::f || key_code == Key::right;
    const GameState& s = g.s;
    // M is never typed ahead, only movement keys.
    return moves && g.main.visible && s.Player_status(PS::battle_lock) != 1 && s.Player_status(PS::hp) > 0;
}

void Map_toggle(Game& g)
{
    g.map.visible = !g.map.visible;
    Map_show(g);
}

// The map belongs to the field: when it has the focus (a window manager may give
// it after a dialog), the field's keys still walk, turn and close it.
void Form_map_KeyDown(Game& g, int key_code) { Form_main_KeyDown(g, key_code); }

void Map_close(Game& g) { g.map.visible = false; }
