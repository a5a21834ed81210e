#pragma once
// The game as it is played: its windows' events tied to the handlers, so that a
// click, a key or a selection made by the game itself runs what a player's would.
#include "events/window_table.h"
#include "windows/game.h"

struct WiredGame : Game {
    explicit WiredGame(Platform& platform) : Game(platform) { Events_wire(*this); }
};
