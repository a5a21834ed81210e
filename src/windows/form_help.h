#pragma once
// 操作説明: the keys of every screen, what the field's numbers mean, how a
// trade goes and where the game is saved, a page at a time. F1 opens and closes it.
#include "core/checked_array.h"
#include "windows/controls.h"
#include "windows/help_pages.h"

const WindowLayout& Form_help_window();
const std::vector<ControlLayout>& Form_help_layout();

// Page `page` (1..kHelpPages) of the table, and the name of its option button, Option_page(page).
const HelpPage& Help_page(int page);
const char* Help_option_name(int page);

struct Form_help : FormModel {
    Array1<OptionButton, kHelpPages> Option_page;  // one page each, in the table's order
    Label Label_setumei;                           // the page's text
    Button Command_tojiru;                         // 閉じる, and what Escape presses

    Form_help();
};
