#pragma once
// What the windows show of the game's state: the operations the rules call to
// present it. They read the state and write the window models, nothing more.
struct Game;

// The field's hit-point label: hit points "/" maximum, in the poison's colour and with a
// tool tip telling what poison does while the hero is poisoned.
void Field_show_hit_points(Game& g);
// The field's compass, area numbers and hit points, as a game starts or continues.
void Field_show_labels(Game& g);
// The area number of one direction, on the field and on the map.
void Area_label_show(Game& g, int direction);
// The status screen's number boxes.
void Status_show(Game& g);
// Shows the title screen with the focus on the first enabled button.
void Title_show(Game& g);
