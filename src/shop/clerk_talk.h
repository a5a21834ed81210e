#pragma once
// Talking with the shop clerk. She answers with one of her own lines or with
// something the player once said, and learns by chaining: a phrase she does
// not know waits, and the next phrase she does not know becomes its answer.
#include <QString>

struct Game;

// 話す: the talk box, and her opening line.
void Command_hanasu_Click(Game& g);
// 決定 or Enter while talking: the typed phrase goes to her, the box is emptied, her reply is shown.
void Shop_talk_step(Game& g);
// Her reply to a typed phrase (without the 店員「」 frame); she may learn from it.
QString Clerk_talk(Game& g, const QString& typed);
