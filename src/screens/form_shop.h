#pragma once
// The shop: the picture of the inside with its clerk, the list of goods or of
// the bag, the talk box, the money, the clerk's lines and the four commands.
#include "platform/controls.h"
#include "screens/window_table.h"

const WindowLayout& Form_shop_window();
const std::vector<ControlLayout>& Form_shop_layout();
// The four commands, 決定, キャンセル, the list and the talk box.
const std::vector<ClickHook>& Form_shop_clicks();
const std::vector<KeyHook>& Form_shop_keys();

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
