/*
 * Lays out the map window, which stands beside the main window. It has a square picture of the
 * cells in the middle and four area labels, one in each margin, placed top, right, bottom and left
 * like the main window's compass labels.
 */
#include "windows/form_map.h"

#include "core/game_state.h"
#include "windows/layout_rows.h"

// The layout rows are laid out by hand, a control to a row or two.
// clang-format off

namespace {
// 32 pixels is 480 twips. A label 330 high placed 75 down ends at 405, and a side label 450 wide
// placed 15 in ends at 465, so both stop short of the picture.
constexpr int kMargin = 32 * kTwipsPerPixel;                          // room for the area numbers
constexpr int kSide = kMapSidePixels * kTwipsPerPixel;                // the picture of the cells
constexpr int kWindow = kSide + 2 * kMargin;
constexpr int kLabelWidth = 450, kLabelHeight = 330;

ControlLayout area(const char* name, int left, int top)
{
    return {.name = name, .kind = Kind::Label, .parent = "", .left = left, .top = top, .width = kLabelWidth,
            .height = kLabelHeight, .caption = "", .tooltip = "現在いる場所です", .back = kPanelColour, .fore = kWhite,
            .align = Align::Centre, .border = true, .widest = "-10"};
}
}

const WindowLayout& Form_map_window()
{
    static const WindowLayout w{"Form_map", "地図", kWindow, kWindow, kFormColour, "Form_main"};
    return w;
}

const std::vector<ControlLayout>& Form_map_layout()
{
    // Centres the top and bottom labels across the window and the side labels down it.
    const int middle = (kWindow - kLabelWidth) / 2;
    const int side_top = (kWindow - kLabelHeight) / 2;
    static const std::vector<ControlLayout> rows{
        area("Label_basyo(1)", middle, 75),
        area("Label_basyo(2)", kWindow - kLabelWidth - 15, side_top),
        area("Label_basyo(3)", middle, kWindow - kLabelHeight - 75),
        area("Label_basyo(4)", 15, side_top),
        {.name = "Picture_chizu", .kind = Kind::PictureBox, .parent = "", .left = kMargin, .top = kMargin,
         .width = kSide, .height = kSide, .caption = "", .tooltip = "見たことのある場所です（M キーで閉じます）",
         .back = 0x00402010},
    };
    return rows;
}

Form_map::Form_map()
{
    window = &Form_map_window();
    controls = Layout_bind(Form_map_layout(), {{"Label_basyo(1)", &Label_basyo(1)},
                                               {"Label_basyo(2)", &Label_basyo(2)},
                                               {"Label_basyo(3)", &Label_basyo(3)},
                                               {"Label_basyo(4)", &Label_basyo(4)},
                                               {"Picture_chizu", &Picture_chizu}});
    // The whole picture is on screen from (0, 0), so an opaque drawing of the full side at the
    // origin clears what was drawn before.
    Picture_chizu.visible_w = kMapSidePixels;
    Picture_chizu.visible_h = kMapSidePixels;
}
// clang-format on
