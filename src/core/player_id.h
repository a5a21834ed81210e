#pragma once
// The Player ID: seven decimal digits, four drawn at random and three check digits.
//
// Positions are counted 1..7 from the left. Positions 1, 2, 4 and 6 are random
// digits 1..9, drawn in that order. Positions 3, 5 and 7 are check digits,
// computed in that order, each the units digit of the sum of three others:
//   d3 = (d1 + d2 + d4) mod 10
//   d5 = (d2 + d3 + d6) mod 10
//   d7 = (d1 + d4 + d5) mod 10
// The leading digit is always random, so it is never 0 and every ID has seven digits.
#include <QString>

struct GameCore;

// Makes a new ID from four draws.
int Player_id_make(GameCore& g);
// True when the seven digit characters' check digits agree with the scheme.
// The caller has made sure the text is seven digits "0".."9".
bool Player_id_checks(const QString& digits);
