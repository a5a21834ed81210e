#pragma once
// Which handler answers a click or a key on which control, for each window.
// The Qt front end and the tests both dispatch through these tables.
#include <vector>

struct Game;

struct ClickHook {
    const char* control;
    void (*handler)(Game&);
};

struct KeyHook {
    const char* control;
    void (*handler)(Game&, int key_code);
};

const std::vector<ClickHook>& Form_title_clicks();
const std::vector<ClickHook>& Form_main_clicks();
const std::vector<KeyHook>& Form_main_keys();

// Ties the list boxes' Click events to their handlers, so that a selection
// made by the game runs them as a player's would.
void Events_wire(Game& g);
