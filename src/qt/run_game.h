#pragma once
// The game's whole start-up on real windows, shared by the program and its
// start-up benchmark: load the save, show the title centred, run the event loop.
#include <functional>

class Pictures;
class QApplication;

// `when_shown` (optional) runs once the title window is on screen, given the game's pictures.
int Run_game(QApplication& app, const std::function<void(const Pictures&)>& when_shown = {});
