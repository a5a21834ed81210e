#pragma once
// What each item does when it is used: the item's own reasons to be refused and
// its effect, side by side for every item in one table (item_effect.cpp).
#include <QString>

struct Game;

// Why `item` may not be used now on the target screen (Target::), or an empty text
// when it may: first where it may be used at all (its usable column), then the item's
// own checks. A check that names a state of the battle is asked only in battle, and
// only of an item that may be used there.
QString Item_refusal(const Game& g, int item, int target);
// Applies one use of item; message receives what the player is told.
void Item_effect(Game& g, int item, int target, QString& message);
