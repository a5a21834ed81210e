#include "help/log_screen.h"

#include "field/field_screen.h"
#include "windows/game.h"

void Log_toggle(Game& g) { g.log.visible = !g.log.visible; }

// The log stands beside the field as the map does: when a window manager gives it the
// focus, the field's keys still walk and turn.
void Form_log_KeyDown(Game& g, int key_code)
{
    if (key_code == Key::escape) Log_close(g);
    else if (g.main.visible) Form_main_KeyDown(g, key_code);
}

void Log_close(Game& g) { g.log.visible = false; }
