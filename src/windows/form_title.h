#pragma once
// The title screen: two buttons over a panel, the title and the credit line.
#include "windows/controls.h"

const WindowLayout& Form_title_window();
const std::vector<ControlLayout>& Form_title_layout();

struct Form_title : FormModel {
    Button Command_tudukikara;
    Button Command_hajimekara;
    Control Picture1;
    Label Label1;
    Label Label2;

    Form_title();
};
