#pragma once
struct Game;

// Victory: a beaten boss opens its cell; experience, money, at most one level,
// sometimes the enemy's item; then the field again.
void Battle_win(Game& g);
// The hero's fall: 力尽きた・・・。, the title screen, and data.dat read again.
void Hero_down(Game& g);
// Back to the field layout and the battle lock released; the caller has redrawn the view.
void Battle_close(Game& g);
