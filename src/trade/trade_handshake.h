#pragma once
// Passing items between two games, on the status screen: the receiver asks
// (もらう, password 1), the giver gives (あげる, password 2), the receiver takes
// them (受け取る) or calls the request off (中止).
struct Game;

// The ID prompt's access codes to the hidden test modes, part of the game.
constexpr const char* kTestCodeStrength = "カイハツヨウ1";  // level 99 and the best numbers
constexpr const char* kTestCodeItems = "カイハツヨウ2";     // nine of every item
constexpr const char* kTestCodeMoney = "カイハツヨウ3";     // all the money a purse holds

// もらう: shows the open request, or asks the giver's ID and shows password 1.
void Trade_request(Game& g);
// 決定 while giving: the count and password 1, then password 2; the items leave at once.
void Trade_give(Game& g);
// 受け取る: password 2, a last question, and the items arrive.
void Trade_receive(Game& g);
// 中止: after a Yes, the request is closed.
void Trade_cancel(Game& g);

void Test_mode1(Game& g);
void Test_mode2(Game& g);
void Test_mode3(Game& g);
