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
    Button Command_chusi;   // 中止
    Button Command_morau;   // 受け取る
    Button Command_modoru;  // 戻る
    TextBox Text_setumei;   // the line of descriptions, prompts and passwords
    Button Command_cansel;  // キャンセル
    Button Command_kettei;  // 決定
    ListBox List_item;
    ArrayFrom<OptionButton, 0, 3> Option_item;  // 使う, 合成, あげる, もらう
    Frame Frame2;                               // アイテム, around the options
    ArrayFrom<TextBox, 0, 10> Text_status;      // the number boxes, ID first
    ArrayFrom<Label, 0, 11> Label1;             // the captions of the number boxes; Label1(4) is not used
    Frame Frame1;                               // around the number boxes
    Menu m;                                     // メニュー: speed, save, delete, quit, with two separators
    MenuItem ms, h1, gs, gc, h2, gq;

    Form_status();
};
