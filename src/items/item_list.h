#pragma once
// The item lists of the screens (see item_screen.h for the targets). A row r
// (from 1) is inventory slot r, or stock entry r while the hero buys in the shop.
#include <QString>

struct Game;

// What the list asks for in each mode: an item to use, to synthesise, to give.
inline const QString kUsePrompt = QStringLiteral("使うアイテムを選んで下さい。");
inline const QString kSynthesisPrompt = QStringLiteral("合成するアイテムを選んで下さい。");
inline const QString kGivePrompt = QStringLiteral("あげるアイテムを選んで下さい。");

// Fills the target's list with the bag (元気プリン[3]) and selects its first row.
void Item_list_fill(Game& g, int target);
// Shows the description of the selected row's item.
void Item_show_text(Game& g, int target);
// Selects the first row of the target's list, shows `prompt` and gives the list the focus.
void Item_list_ask(Game& g, int target, const QString& prompt);
// Steps back from a second choice (synthesis partner, screwdriver target) to the first.
void Item_select_cancel(Game& g, int target);
