#pragma once
// Start-up and the title screen: reading the save, the new game, continuing.
struct Game;

// The title screen's Load event: reads data.dat, seeds the random numbers,
// offers つづきから only for a saved game.
void Form_title_Load(Game& g);
// はじめから: asks the hero's name and starts a new game on a fresh map; a
// cancelled name box leaves the title and the game as they were.
void Command_hajimekara_Click(Game& g);
// つづきから: shows the field of the game that data.dat held.
void Command_tudukikara_Click(Game& g);
