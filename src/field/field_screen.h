#pragma once
// The field screen's turning commands, keys and labels.
struct Game;

// Turns the hero by -1 (left) or +1 (right), unless fallen or in battle.
void Field_turn(Game& g, int delta);
// Click areas of the view: left strip turns left, right strip turns right.
void Image1_Click(Game& g);
void Image3_Click(Game& g);
// The middle strip of the view (and the E key): a step, unless fallen or in battle.
void Image2_Click(Game& g);
// A key pressed on the field screen, seen before its controls: E (↑) steps, S (←) and F (→) turn, M opens the map.
void Form_main_KeyDown(Game& g, int key_code);
// True for a key typed while a step or a turn pauses that is to be handled after
// it: a step or a turn, while the hero stands on the field out of battle.
bool Field_key_ahead(Game& g, int key_code);
// M on the field or on the map: opens or closes the map beside the field window.
void Map_toggle(Game& g);
// A key pressed on the map acts as on the field.
void Form_map_KeyDown(Game& g, int key_code);
// The map window's close box closes the map, never the game.
void Map_close(Game& g);
