#pragma once
// The title screen: two buttons over a panel, the title and the credit line.
#include "windows/controls.h"

const WindowLayout& Form_title_window();
const std::vector<ControlLayout>& Form_title_layout();

struct Form_title : FormModel {
    Button Command_tudukikara;  // つづきから
    Button Command_hajimekara;  // はじめから
    Control Picture1;           // the panel behind the two buttons
    Label Label1;               // the title
    Label Label2;               // the credit line

    Form_title();
};
