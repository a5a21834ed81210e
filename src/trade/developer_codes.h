#pragma once
// The hidden test modes, part of the game: typed at the もらう prompt in place of
// an ID, each code gives the hero what a tester needs.
struct Game;

constexpr const char* kTestCodeStrength = "カイハツヨウ1";  // level 99 and the best numbers
constexpr const char* kTestCodeItems = "カイハツヨウ2";     // nine of every item
constexpr const char* kTestCodeMoney = "カイハツヨウ3";     // all the money a purse holds

void Test_mode1(Game& g);
void Test_mode2(Game& g);
void Test_mode3(Game& g);
