#pragma once
// The shop: the picture of the inside with its clerk, the list of goods or of
// the bag, the talk box, the money, the clerk's lines and the four commands.
#include "windows/controls.h"

const WindowLayout& Form_shop_window();
const std::vector<ControlLayout>& Form_shop_layout();

struct Form_shop : FormModel {
    ListBox List_item;      // the goods, or the bag
    TextBox Text_nyuryoku;  // the talk box
    Button Command_cansel;  // キャンセル
    Button Command_kettei;  // 決定
    PictureBox Picture_shop;
    Label Label_kane;       // the money
    Label Label_serifu;     // the clerk's lines
    Button Command_kau;     // 買う
    Button Command_uru;     // 売る
    Button Command_hanasu;  // 話す
    Button Command_deru;    // 店を出る

    Form_shop();
};

// The shop's screen states: idle (neither), buying or selling (the list), talking
// (the talk box). キャンセル and 決定 come with the list or the box, and the four
// commands are usable only while idle.
void Shop_show_state(Form_shop& f, bool list, bool talk);
