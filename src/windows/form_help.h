#pragma once
// 操作説明: the keys of every screen, what the field's numbers mean, how a
// trade goes and where the game is saved, a page at a time. F1 opens and closes it.
#include "core/checked_array.h"
#include "windows/controls.h"

const WindowLayout& Form_help_window();
const std::vector<ControlLayout>& Form_help_layout();

// The pages, in the order of their option buttons.
constexpr int kHelpPages = 7;
struct HelpPage {
    const char* caption;  // the option button's
    const char* text;     // "%1" stands for the save folder
};
const HelpPage& Help_page(int index);

struct Form_help : FormModel {
    Array1<OptionButton, kHelpPages> Option_page;  // one page each, index 1..7
    Label Label_setumei;                           // the page's text
    Button Command_tojiru;                         // 閉じる, and what Escape presses

    Form_help();
};
