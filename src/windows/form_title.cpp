/*
 * Lays out the title window as a fixed table of five rows and binds each to its member of
 * Form_title.
 */
#include "windows/form_title.h"

#include "windows/layout_rows.h"

// The layout rows are laid out by hand, a control to a row or two.
// clang-format off

const WindowLayout& Form_title_window()
{
    static const WindowLayout w{"Form_title", "雪灯月鈴花影", 8370, 6975, kFormColour};
    return w;
}

const std::vector<ControlLayout>& Form_title_layout()
{
    // The panel spans 2438 to 5933 and is centred at 4185.5, as are both buttons (3278 + 1815 / 2)
    // and, within half a unit, the title (3120 + 2130 / 2 = 4185). The buttons keep 120 from the
    // panel's top (2520 - 2400) and bottom (3855 - 3735). つづきから comes first and takes tab place 0,
    // though はじめから sits above it.
    static const std::vector<ControlLayout> rows{
        Button_row("Command_tudukikara", 3278, 3240, 1815, 495, "つづきから", "ゲームをつづきからします", 0),
        Button_row("Command_hajimekara", 3278, 2520, 1815, 495, "はじめから", "ゲームをはじめからします", 1),
        {.name = "Picture1", .kind = Kind::Panel, .parent = "", .left = 2438, .top = 2400, .width = 3495,
         .height = 1455, .caption = "", .tooltip = "", .back = kPanelColour},
        {.name = "Label1", .kind = Kind::Label, .parent = "", .left = 3120, .top = 2040, .width = 2130,
         .height = 315, .caption = "雪灯月鈴花影", .tooltip = "", .back = 0x00800000, .fore = 0x00FFFFC0,
         .font_pt = 15.75, .align = Align::Centre, .autosize = true},
        {.name = "Label2", .kind = Kind::Label, .parent = "", .left = 6840, .top = 6600, .width = 1350,
         .height = 240, .caption = "2026 雪灯", .tooltip = "", .fore = kWindowTextColour,
         .align = Align::Centre, .autosize = true, .transparent = true},
    };
    return rows;
}

Form_title::Form_title()
{
    window = &Form_title_window();
    controls = Layout_bind(Form_title_layout(), {{"Command_tudukikara", &Command_tudukikara},
                                                 {"Command_hajimekara", &Command_hajimekara},
                                                 {"Picture1", &Picture1},
                                                 {"Label1", &Label1},
                                                 {"Label2", &Label2}});
}
// clang-format on
