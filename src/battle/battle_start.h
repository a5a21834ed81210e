#pragma once
// Setting up a battle against Enemy_status(1) at level offset Enemy_status(2).
#include <QString>

struct Game;

// Derives the enemy's numbers, draws it over the view, announces it and shows
// the battle commands. The caller has set the battle lock and Enemy_status(1..2).
void Battle_start(Game& g);
// Draws the enemy's picture over the view at canvas (500, 50) and refreshes it.
void Enemy_image(Game& g);
