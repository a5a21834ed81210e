#pragma once
// Reading data.dat's bytes back. Reading is strict: every line must have the
// layout Save_encode writes (LF-only line ends are accepted too), numbers as it
// writes them (no leading zero, no "-0"), every value must lie within its field's
// bounds, and the values must agree with one another as play keeps them (the
// inventory, the area counters, the boss, the IDs' check digits, the clerk's
// pairs, what is worn). A file the game cannot use is refused with a message
// naming the line, never half read.
#include <QByteArray>
#include <QString>
#include <optional>

struct GameState;

// Reads bytes into the saved fields of s. On failure returns a message for the
// player naming the line and the bad value, and leaves s untouched.
std::optional<QString> Save_decode(const QByteArray& bytes, GameState& s);
