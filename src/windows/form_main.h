#pragma once
// The field and battle screen: the first-person view, its three click areas,
// the battle commands, the item list, the message area and the compass labels.
#include "core/checked_array.h"
#include "windows/controls.h"

const WindowLayout& Form_main_window();
const std::vector<ControlLayout>& Form_main_layout();

struct Form_main : FormModel {
    Control Picture_kazari;
    PictureBox Picture_back;
    ClickArea Image1;
    ClickArea Image2;
    ClickArea Image3;
    ListBox List_item;
    Button Command_cansel;
    Button Command_kettei;
    Button Command_status;
    Button Command_kougeki;
    Button Command_item;
    Button Command_gousei;
    Button Command_nigeru;
    Label Label_serifu;
    Label Label_tairyoku;
    Array1<Label, 4> Label_basyo;
    Label Label_hougaku;
    Control Line1;
    Control Line2;

    Form_main();
};

// The field layout: the step and turn commands and the status button, no battle commands.
void Form_main_field_layout(Form_main& f);
// Shows or hides the battle's item list with its 決定 and キャンセル buttons.
void Form_main_show_item_list(Form_main& f, bool shown);
