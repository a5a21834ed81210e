#pragma once
// What a close request from the window system (the close box, Alt+F4) does:
// never drop the player's progress without asking.
struct Game;

// On the title screen, or when data.dat already holds the game as it stands,
// the program ends. Elsewhere the player chooses: save and
// end, end without saving, or go on playing (the default). In a battle the game
// cannot be saved, so only ending without saving or going on are offered. A
// save that fails shows its box and the game goes on.
void Game_close_request(Game& g);
