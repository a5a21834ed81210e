#pragma once
// The checks of a record of data.dat that look at several values together.
#include "core/game_state.h"

#include <QString>
#include <optional>

// Nothing when the record's values agree as play keeps them (the name on the
// flag, the used slots, hit points, IDs, area counters, the boss, worn items,
// the clerk's pairs); otherwise the message naming the line. `base` is the line
// before the record.
std::optional<QString> Save_check_record(const GameState& t, int base);
