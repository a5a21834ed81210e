#pragma once
// Setting up a battle against Enemy_status(ES::number) at level offset Enemy_status(ES::level_offset).
#include <QString>

struct Game;

// Derives the enemy's numbers, draws it over the view, announces it and shows
// the battle commands. The caller has set the battle lock, the enemy number and its level offset.
void Battle_start(Game& g);
// Draws the enemy's picture over the view at canvas (500, 50) and refreshes it.
void Enemy_image(Game& g);
