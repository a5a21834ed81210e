#pragma once
// The item menu of the status screen: the four options, 決定, キャンセル and the list.
struct Game;

// An option was chosen: use, synthesize or give, each with its prompt.
void Option_item_Click(Game& g);
// Enter on an option moves on to the list (or to 受け取る while a request is open).
void Option_item_KeyDown(Game& g, int key_code);
// 決定: the selected row is used, synthesized or given, by Item_mode.
void Status_kettei_Click(Game& g);
// キャンセル: steps back from a second choice.
void Status_cansel_Click(Game& g);
// A row chosen in the list shows its description.
void Status_list_Click(Game& g);
// Enter in the list acts as 決定.
void Status_list_KeyDown(Game& g, int key_code);
