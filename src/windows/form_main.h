#pragma once
// The field and battle screen: the first-person view, its three click areas,
// the battle commands, the item list, the message area and the compass labels.
#include "core/checked_array.h"
#include "windows/controls.h"

const WindowLayout& Form_main_window();
const std::vector<ControlLayout>& Form_main_layout();

struct Form_main : FormModel {
    Control Picture_kazari;   // the sunken frame around the view
    PictureBox Picture_back;  // the first-person view, wider than its frame
    ClickArea Image1;         // the view's left strip: turn left
    ClickArea Image2;         // its middle: step forward
    ClickArea Image3;         // its right strip: turn right
    ListBox List_item;        // the battle's item list
    Button Command_cansel;    // キャンセル
    Button Command_kettei;    // 決定
    Button Command_status;
    Button Command_kougeki;        // 攻撃
    Button Command_item;           // アイテム
    Button Command_gousei;         // 合成
    Button Command_nigeru;         // 逃げる
    Label Label_serifu;            // the message area
    Label Label_tairyoku;          // hit points
    Array1<Label, 4> Label_basyo;  // the area numbers, by direction
    Label Label_hougaku;           // the compass
    Control Line1;                 // the two lines above the compass
    Control Line2;

    Form_main();
};

// The field layout: the step and turn commands and the status button, no battle commands.
void Form_main_field_layout(Form_main& f);
// The focus on the view, where Enter opens nothing: a key meant for the screen that
// just ended (a battle's 攻撃, a shop's button, a box) cannot open another.
void Form_main_focus_view(Form_main& f);
// The battle layout: the four battle commands, 攻撃 in the status button's place
// and focused, the item list closed. The message area is left as it is.
void Form_main_battle_layout(Form_main& f);
// Shows or hides the battle's item list with its 決定 and キャンセル buttons.
void Form_main_show_item_list(Form_main& f, bool shown);
