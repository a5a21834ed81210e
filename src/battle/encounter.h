#pragma once
// Random encounters on the field: which enemy the hero meets, from how far he
// has walked in each direction.
struct Game;

// The region (1 north, 2 east, 3 south, 4 west) whose enemies come: the one
// direction whose area number is above 0, a draw between two such directions,
// or a draw from 1..4 in the home area.
int Encounter_region(Game& g);
// The band (1..5) within a region, from the region's area number: two areas
// to a band, with a draw between the two bands on the even areas.
int Encounter_band(Game& g, int area);
// A random encounter: the battle lock, region, band, level offset and enemy
// number in that order of draws, then Battle_start.
void Encounter_start(Game& g);
