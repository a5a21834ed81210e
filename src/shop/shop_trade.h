#pragma once
// The shop screen: opening and leaving it, its idle, buying and selling states,
// and the deals themselves.
struct Game;

// Opens the shop from the field: full prices, the money, the clerk's welcome.
void Shop_enter(Game& g);
// 買う and 売る: the list of goods or of the bag, the other commands disabled.
void Command_kau_Click(Game& g);
void Command_uru_Click(Game& g);
// キャンセル: back to the idle state from buying, selling or talking.
void Shop_cansel_Click(Game& g);
// 店を出る: the clerk says goodbye and the field comes back as it was.
void Command_deru_Click(Game& g);
// 決定: buys, sells or talks, by Shop_mode.
void Shop_kettei_Click(Game& g);
// A row chosen in the list shows its item's description.
void Shop_list_Click(Game& g);
// Enter in the list or in the talk box acts as 決定.
void Shop_enter_key(Game& g, int key_code);
