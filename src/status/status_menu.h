#pragma once
// The status screen's menu: message speed, save, delete, quit.
struct Game;

// Asks the message speed (1 fast .. 5 slow) and keeps a valid answer.
void Menu_speed_Click(Game& g);
// Saves the game.
void Menu_save_Click(Game& g);
// After a Yes, saves the game as deleted: つづきから is not offered at the next start.
void Menu_delete_Click(Game& g);
// Ends the program as the close box does: at once when data.dat holds the game as
// it stands, otherwise after asking whether to save, end unsaved or go on.
void Menu_quit_Click(Game& g);
