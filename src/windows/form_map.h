#pragma once
// The map (地図): a small window beside the field window with the cells the hero
// has seen, the hero in the middle, and the four area numbers around it.
#include "core/checked_array.h"
#include "core/game_state.h"
#include "windows/controls.h"

const WindowLayout& Form_map_window();
const std::vector<ControlLayout>& Form_map_layout();

// The map's picture is this many pixels square: all 49 cells at the smallest
// cell size (8 pixels), or the part seen so far at a larger one.
constexpr int kMapSidePixels = 8 * kMapSize;

struct Form_map : FormModel {
    PictureBox Picture_chizu;      // the seen cells around the hero, north at the top
    Array1<Label, 4> Label_basyo;  // the area numbers, by direction, at the map's four sides

    Form_map();
};
