#pragma once
// A data.dat the game cannot read is no dead end: the player may keep it under a
// name of its own and start again from a fresh save.
#include <QByteArray>
#include <QString>
#include <optional>

struct SaveTarget;

// The fresh save of a new installation (it holds no game to continue).
const QByteArray& Fresh_save();

// The free name to keep a damaged data.dat under, in `folder` (the folder of the
// file data.dat is or links to): data.dat.damaged-YYYYMMDD-HHMMSS of the local
// time, with -2, -3, … after it when that name is taken; a path when the folder
// is not the game's own.
QString Damaged_save_name(const QByteArray& folder);

// Keeps the damaged file under `kept` and puts the fresh save in its place. At
// every moment data.dat is the damaged file or the fresh one, and the damaged
// bytes are never lost: the fresh file is written in full first, the damaged one
// then gets its second name, and only then is the fresh one renamed over it.
// When a step fails, the cause in the player's words and what became of the files.
std::optional<QString> Damaged_save_replace(const SaveTarget& target, const QString& kept);
