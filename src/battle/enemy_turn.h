#pragma once
struct Game;

// The enemy's reply to the hero's action: stand frightened, try its special
// move, or strike. Shows one message, pauses, and leaves the message area empty.
void Enemy_turn(Game& g);
