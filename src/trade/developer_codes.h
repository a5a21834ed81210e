#pragma once
// The developers' hidden codes (カイハツヨウ, 開発用), part of the game: typed at the
// もらう prompt in place of an ID, each gives the hero at once what a tester needs.
struct Game;

constexpr const char* kDeveloperCodeStrength = "カイハツヨウ1";  // level 99 and the best numbers
constexpr const char* kDeveloperCodeItems = "カイハツヨウ2";     // nine of every item
constexpr const char* kDeveloperCodeMoney = "カイハツヨウ3";     // all the money a purse holds

void Developer_code_strength(Game& g);
void Developer_code_items(Game& g);
void Developer_code_money(Game& g);
