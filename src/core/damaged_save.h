#pragma once
// A data.dat the game cannot read is no dead end: the player may keep it under a
// name of its own and start again from a fresh save.
#include <QByteArray>
#include <QString>
#include <optional>

// The fresh save of a new installation (it holds no game to continue).
const QByteArray& Fresh_save();

// The free name to keep a damaged data.dat under: data.dat.damaged-YYYYMMDD-HHMMSS
// of the local time, with -2, -3, … after it when that name is taken.
QString Damaged_save_name();

// Renames data.dat to `name`, never replacing a file that has it; the cause in
// the player's words when it cannot.
std::optional<QString> Damaged_save_set_aside(const QString& name);
