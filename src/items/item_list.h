#pragma once
// The item lists of the screens. A target names the screen: 0 the status
// screen, 1 the battle screen, 2 the shop. A row r (from 1) is inventory slot r,
// or stock entry r while the hero buys in the shop.
#include <QString>

struct Game;
struct ListBox;

// The list box of a target screen.
ListBox& Item_list(Game& g, int target);
// Puts a text in the target screen's message area.
void Item_message(Game& g, int target, const QString& text);
// Fills the target's list with the bag (元気プリン[3]) and selects its first row.
void Item_list_fill(Game& g, int target);
// Shows the description of the selected row's item.
void Item_show_text(Game& g, int target);
// Steps back from a second choice (synthesis partner, screwdriver target) to the first.
void Item_select_cancel(Game& g, int target);
