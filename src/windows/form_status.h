#pragma once
// The status screen: the hero's numbers, the item menu (use, synthesize, give,
// receive) over the inventory list, and the game's menu.
#include "core/checked_array.h"
#include "windows/controls.h"

const WindowLayout& Form_status_window();
const std::vector<ControlLayout>& Form_status_layout();

// The options of the item menu, by their index in Option_item.
namespace Option {
constexpr int use = 0, gousei = 1, give = 2, receive = 3;
}

struct Form_status : FormModel {
    Button Command_chusi;
    Button Command_morau;
    Button Command_modoru;
    TextBox Text_setumei;
    Button Command_cansel;
    Button Command_kettei;
    ListBox List_item;
    ArrayFrom<OptionButton, 0, 3> Option_item;
    Frame Frame2;
    ArrayFrom<TextBox, 0, 10> Text_status;
    ArrayFrom<Label, 0, 11> Label1;  // the captions of the number boxes; Label1(4) is not used
    Frame Frame1;
    Menu m;
    MenuItem ms, h1, gs, gc, h2, gq;

    Form_status();
};
