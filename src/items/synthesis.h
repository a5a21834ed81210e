#pragma once
// Synthesis: two different items of the inventory make a third.
struct Game;
struct GameState;

// Handles a choice in the list while synthesizing (Item_mode 2: the first item,
// 4: its partner). Returns true only when a synthesis was completed.
bool Item_gousei(Game& g, int slot, int target);
// The item that items a and b make, by the fixed rule; never a or b.
int Gousei_result(const GameState& s, int a, int b);
