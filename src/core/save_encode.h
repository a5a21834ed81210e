#pragma once
// The bytes of data.dat: the saved fields of GameState as 6906 lines of
// comma-separated values in code page 932, CR LF after every line.
//
// Texts: a text goes into the file between double quotes, unchanged and
// unescaped, so only texts that Text_storable accepts can be stored. The game
// keeps every other text out where it is typed (the name dialog, for one, asks
// again), so every text the game accepts comes back exactly. As a last guard Save_encode writes any character that
// could not come back as "？", so a stray quote can never break the file.
#include <QByteArray>
#include <QString>

struct GameState;

// The number of lines of one saved record.
constexpr int kSaveLines = 6906;

// The bytes of data.dat for the saved fields of s.
QByteArray Save_encode(const GameState& s);

// True when text can be written to data.dat and read back exactly: no double
// quote, no control character, and every character has a code page 932 form
// that reads back as the same character.
bool Text_storable(const QString& text);
