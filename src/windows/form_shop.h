#pragma once
// The shop: the picture of the inside with its clerk, the list of goods or of
// the bag, the talk box, the money, the clerk's lines and the four commands.
#include "windows/controls.h"

const WindowLayout& Form_shop_window();
const std::vector<ControlLayout>& Form_shop_layout();

struct Form_shop : FormModel {
    ListBox List_item;
    TextBox Text_nyuryoku;
    Button Command_cansel;
    Button Command_kettei;
    PictureBox Picture_shop;
    Label Label_kane;
    Label Label_serifu;
    Button Command_kau;
    Button Command_uru;
    Button Command_hanasu;
    Button Command_deru;

    Form_shop();
};

// The shop's screen states: idle (neither), buying or selling (the list), talking
// (the talk box). キャンセル and 決定 come with the list or the box, and the four
// commands are usable only while idle.
void Shop_show_state(Form_shop& f, bool list, bool talk);
