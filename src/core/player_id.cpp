/*
 * Makes and checks Player IDs as digits indexed 1..7. One routine fills the check digits for both.
 */
#include "core/player_id.h"

#include "core/game_core.h"

namespace {
// Fills the three check digits of d (index 1..7; index 0 unused).
void check_digits(int (&d)[8])
{
    // Order matters, since d5 uses d3 and d7 uses d5.
    d[3] = (d[1] + d[2] + d[4]) % 10;
    d[5] = (d[2] + d[3] + d[6]) % 10;
    d[7] = (d[1] + d[4] + d[5]) % 10;
}
}

int Player_id_make(GameCore& g)
{
    int d[8] = {};
    // random() lies in [0, 1), so each draw is 1..9.
    for (int pos : {1, 2, 4, 6}) d[pos] = static_cast<int>(g.p.random() * 9) + 1;
    check_digits(d);
    int id = 0;
    for (int pos = 1; pos <= 7; ++pos) id = id * 10 + d[pos];
    return id;
}

bool Player_id_checks(const QString& digits)
{
    if (digits.size() != 7) return false;
    int d[8] = {};
    for (int pos = 1; pos <= 7; ++pos) d[pos] = digits[pos - 1].unicode() - '0';
    int expected[8];
    std::copy(std::begin(d), std::end(d), std::begin(expected));
    // The check digits are recomputed from the typed random digits, then compared.
    check_digits(expected);
    return expected[3] == d[3] && expected[5] == d[5] && expected[7] == d[7];
}
