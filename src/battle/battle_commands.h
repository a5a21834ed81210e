#pragma once
// The hero's side of a battle on the field screen: the four commands, the item
// list with 決定 and キャンセル, and the two sequences other battle code shares.
struct Game;

void Command_kougeki_Click(Game& g);  // 攻撃
void Command_nigeru_Click(Game& g);   // 逃げる
void Command_item_Click(Game& g);     // アイテム
void Command_gousei_Click(Game& g);   // 合成
void Command_kettei_Click(Game& g);   // 決定
void Command_cansel_Click(Game& g);   // キャンセル
// A row chosen in the battle's item list shows its description.
void List_item_Click(Game& g);
// Enter in the battle's item list acts as 決定.
void List_item_KeyDown(Game& g, int key_code);

// Offers the next command: どうしますか？, 攻撃 focused (alone while the hero is frightened).
void Battle_offer_command(Game& g);
