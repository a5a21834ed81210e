#pragma once
// The hero's inventory: slots of (item number, count), counts up to nine,
// used slots 1..Player_status(13) without gaps, one slot per item number.
#include <QString>

struct Game;

// Adds count of item: to its slot (at most 9 in all), or to a new last slot.
// Returns false, changing nothing, when the hero already holds nine.
bool Item_add(Game& g, int item, int count);
// Takes count away from a slot; an emptied slot closes and later slots move up.
void Item_remove(Game& g, int slot, int count);
// Takes one used item away unless it stays (weapons, item 23, the shoes, the
// screwdriver while its target is being chosen), then refills the target's list.
void Item_consume(Game& g, int slot, int item, int target);
// False (after the box 装備中です) when the action would leave none of the
// equipped weapon or of the worn shoes; true otherwise.
bool Item_check_equipped(Game& g, int item, int remaining);

// The slot that holds item, searched from the last used slot down; 0 when none does.
int Item_find(const Game& g, int item);

// The box that tells the hero already holds nine of an item.
void Item_full_box(Game& g);
// Asks `question` in a Yes/No box titled アイテム; on Yes adds one of item and says
// so on the field screen, or shows the full box. True when the item was taken.
bool Item_offer(Game& g, int item, const QString& question);
