#pragma once
// Using an item chosen in a list: the checks that may refuse it, its effect,
// using it up, and the message that tells what happened.
#include <QString>

struct Game;

// Uses the item of `slot` on the target screen (0 status, 1 battle). Returns
// false when a check refused it (the reason is shown, nothing changes). After a
// completed screwdriver use, slot names the screwdriver's slot.
bool Item_use(Game& g, int& slot, int target, QString& message);
// Applies one use of item; message receives what the player is told.
void Item_effect(Game& g, int item, int target, QString& message);
