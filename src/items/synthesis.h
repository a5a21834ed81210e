#pragma once
// Synthesis: two different items of the inventory make a third.
#include "items/item_use.h"

struct Game;
struct GameState;

// Handles a choice in the list while synthesizing (Item_mode 2: the first item,
// 4: its partner): Choosing after the first choice or the same row twice,
// Refused for the last equipped one, Used when a synthesis was completed.
ItemOutcome Item_gousei(Game& g, int slot, int target);
// The item that items a and b make, by the fixed rule; never a or b.
int Gousei_result(int a, int b);
