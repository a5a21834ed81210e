#pragma once
// Passing items between two games, on the status screen: the receiver asks
// (もらう, password 1), the giver gives (あげる, password 2), the receiver takes
// them (受け取る) or calls the request off (中止).
#include <QString>

struct Game;
struct GameState;

// What the list says while giving: the password 2 of the last gift, kept until
// the next gift, then the request to choose an item.
QString Trade_give_prompt(const GameState& s);

// もらう: shows the open request, or asks the giver's ID and shows password 1.
void Trade_request(Game& g);
// 決定 while giving: the count and password 1, then password 2; the items leave at once.
void Trade_give(Game& g);
// 受け取る: password 2, a last question, and the items arrive.
void Trade_receive(Game& g);
// 中止: after a Yes, the request is closed.
void Trade_cancel(Game& g);
