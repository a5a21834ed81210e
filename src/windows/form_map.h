#pragma once
// The map (地図): a small window beside the field window with the cells the hero
// has seen, the hero in the middle, and the four area numbers around it.
#include "core/checked_array.h"
#include "windows/controls.h"

const WindowLayout& Form_map_window();
const std::vector<ControlLayout>& Form_map_layout();

// Pixels of one map cell.
constexpr int kMapCellPixels = 7;

struct Form_map : FormModel {
    PictureBox Picture_chizu;      // the cells, row 1 at the top
    Array1<Label, 4> Label_basyo;  // the area numbers, by direction, at the map's four sides

    Form_map();
};
