#pragma once
// Every window of the game, registered once: its model (which carries its
// layout table), the handlers of its controls' Click and KeyDown events by
// control name, the key handler of the window itself, its close and Load
// events. The Qt binder and the event wiring both loop over this table, so a
// new window's model is known to both through its row here.
#include "events/hooks.h"

#include <vector>

struct FormModel;

struct WindowEntry {
    FormModel& (*model)(Game&);
    const std::vector<ClickHook>& (*clicks)() = nullptr;  // its controls' clicks, or null for none
    const std::vector<KeyHook>& (*keys)() = nullptr;      // its controls' keys, or null for none
    void (*key_down)(Game&, int key_code) = nullptr;      // sees every key before the controls do, or null
    void (*close)(Game&) = nullptr;                       // a close request; null asks before the game ends
    // A key that may be typed ahead while a handler pauses and is handled after it, or null for none.
    bool (*key_ahead)(Game&, int key_code) = nullptr;
    // The window's Load event, run as the program starts, or null.
    void (*load)(Game&) = nullptr;
};

const std::vector<WindowEntry>& Game_windows();

// A key that does the same on every window of the game, before the window sees it.
struct GlobalKey {
    int key_code;
    void (*handler)(Game&);
};
const std::vector<GlobalKey>& Game_global_keys();

// Runs every window's Load event, in the table's order, as the program starts
// (the title's reads the save file).
void Events_load(Game& g);

// Ties every hook to its control's event, and every window's close request to
// the one handler that asks before progress is lost, so that a click made by the game
// (a list's selection, an option's focus) runs it as a player's would. A hook
// that names no control stops the program: the tables and layouts disagree.
void Events_wire(Game& g);
