#pragma once
// The field and battle screen: the first-person view, its three click areas,
// the battle commands, the item list, the message area and the compass labels.
#include "core/checked_array.h"
#include "platform/controls.h"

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
    Form_main(const Form_main&) = delete;
    Form_main& operator=(const Form_main&) = delete;
    // Every control, in the order of the layout table (front to back).
    std::vector<Control*> controls();
};

// The field layout: the step and turn commands and the status button, no battle commands.
void Form_main_field_layout(Form_main& f);
