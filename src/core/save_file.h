#pragma once
// The save file data.dat: the saved fields of GameState as 6906 lines of
// comma-separated values in code page 932, CR LF after every line.
//
// Texts: a text goes into the file between double quotes, unchanged and
// unescaped, so only texts that Text_storable accepts can be stored. The game
// keeps every other text out where it is typed (the name dialog, for one, asks
// again), so every text the game accepts comes back exactly. As a last guard Save_encode writes any character that could
// not come back as "？", so a stray quote can never break the file.
//
// Reading is strict: every line must have the layout Save_encode writes
// (LF-only line ends are accepted too), numbers as it writes them (no leading
// zero, no "-0"), every value must lie within its field's bounds, and the values
// must agree with one another as play keeps them (the inventory, the area
// counters, the boss, the IDs' check digits, the clerk's pairs, what is worn).
// A file the game cannot use is refused with a message naming the line, never
// half read.
#include <QByteArray>
#include <QString>
#include <optional>

struct GameState;
struct GameCore;

// The number of lines of one saved record.
constexpr int kSaveLines = 6906;

// The bytes of data.dat for the saved fields of s.
QByteArray Save_encode(const GameState& s);

// Reads bytes into the saved fields of s. On failure returns a message for the
// player naming the line and the bad value, and leaves s untouched.
std::optional<QString> Save_decode(const QByteArray& bytes, GameState& s);

// True when text can be written to data.dat and read back exactly: no double
// quote, no control character, and every character has a code page 932 form
// that reads back as the same character.
bool Text_storable(const QString& text);

// Writes ./data.dat in one piece; the old file stays whole when anything fails.
// A failure shows its cause in a box titled エラー and returns false: the game
// goes on, so the player can make room and save again.
bool Data_save(GameCore& g);

// Saves the game as one to continue (つづきから), as the status menu's save
// does; after a failure (its box shown) the state is as it was.
bool Game_save(GameCore& g);

// True when saving the game now (as Game_save would) writes exactly what data.dat
// holds as this game last wrote or read it: nothing would be lost by ending.
bool Game_is_saved(const GameCore& g);

// Reads ./data.dat into g.s. A missing or unusable file (anything but a regular
// file) shows the reason in a box titled エラー and ends the program. A damaged
// one (unreadable or too large) is named with its full path in a box titled エラー
// that asks whether to keep it as data.dat.damaged-… and start from a fresh save;
// いいえ ends the program with nothing touched.
void Data_load(GameCore& g);
