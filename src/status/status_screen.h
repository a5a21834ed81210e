#pragma once
// The status screen: opening it from the field, the hero's numbers, and the way back.
struct Game;

// The field's "status" button: opens the status screen in the use mode.
void Command_status_Click(Game& g);
// Back to the field screen, its hit points rewritten; the focus is left as it was.
void Status_close(Game& g);
// 戻る.
void Command_modoru_Click(Game& g);
