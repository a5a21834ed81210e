#include "battle/encounter.h"

#include "battle/battle_start.h"
#include "windows/game.h"

int Encounter_region(Game& g)
{
    const GameState& s = g.s;
    int sum = 0;  // the direction numbers whose area is above 0
    for (int k = 1; k <= 4; ++k)
        if (s.Area_count(k) > 0) sum += k;
    const bool south = s.Area_count(3) > 0;
    switch (sum) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return south ? 3 : (g.p.draw0(2) == 0 ? 1 : 2);
    case 4:
        return 4;
    case 5:
        if (south) return g.p.draw0(2) == 0 ? 2 : 3;
        return g.p.draw0(2) == 0 ? 4 : 1;
    case 7:
        return g.p.draw0(2) == 0 ? 3 : 4;
    default:
        // 0 is the home area. Other sums need opposite directions both above 0,
        // which only a hand-edited save can give; they are met like home.
        return g.p.draw(4);
    }
}

int Encounter_band(Game& g, int area)
{
    // Two areas to a band; on the even areas between, a draw picks one of the two.
    auto either = [&g](int lower) { return g.p.draw(2) == 1 ? lower : lower + 1; };
    if (area <= 1) return 1;
    switch (area) {
    case 2:
        return either(1);
    case 3:
        return 2;
    case 4:
        return either(2);
    case 5:
        return 3;
    case 6:
        return either(3);
    case 7:
        return 4;
    case 8:
        return either(4);
    default:
        return 5;  // 9 and 10
    }
}

void Encounter_start(Game& g)
{
    GameState& s = g.s;
    s.Player_status(PS::battle_lock) = 1;
    const int region = Encounter_region(g);
    const int band = Encounter_band(g, s.Area_count(region));
    s.Enemy_status(ES::level_offset) = band - 3 + g.p.draw0(2);
    s.Enemy_status(ES::number) = Enemy_in_bands(region, band, band, g.p.draw0(Enemies_in_bands(region, band, band)));
    Battle_start(g);
}
