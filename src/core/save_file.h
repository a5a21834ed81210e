#pragma once
// The save file data.dat in the game's folder: writing it in one piece, reading
// it at start-up and after a fall. Its bytes are made by Save_encode and read by
// Save_decode, included here for the callers of both.
#include "core/save_decode.h"
#include "core/save_encode.h"

#include <QByteArray>
#include <QString>

struct GameState;
struct GameCore;

// Writes ./data.dat in one piece; the old file stays whole when anything fails.
// data.dat behind a symbolic link is written where it points, the link kept; a
// data.dat the player made read-only is never saved over. A failure shows its
// cause in a box titled エラー and returns false: the game goes on, so the player
// can make room (or allow writing) and save again.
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
