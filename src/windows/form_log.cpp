#include "windows/form_log.h"

#include "windows/layout_rows.h"

// The layout rows are laid out by hand, a control to a row or two.
// clang-format off

namespace {
// As high as the field window and narrower than the map, so that it fits beside the field
// wherever the map does; standing over the field's left edge it stops short of the status button.
constexpr int kWidth = 5250, kHeight = 6975;
constexpr int kMargin = 120;
}

const WindowLayout& Form_log_window()
{
    static const WindowLayout w{"Form_log", "履歴", kWidth, kHeight, kFormColour, kBesideScreen, true};
    return w;
}

const std::vector<ControlLayout>& Form_log_layout()
{
    static const std::vector<ControlLayout> rows{
        {.name = "Text_rireki", .kind = Kind::TextArea, .parent = "", .left = kMargin, .top = kMargin,
         .width = kWidth - 2 * kMargin, .height = kHeight - 2 * kMargin, .caption = "",
         .tooltip = "これまでのメッセージです（F2 キー、Esc キーで閉じます）", .back = kPanelColour, .fore = kWhite,
         .font_pt = 10.5},
    };
    return rows;
}

Form_log::Form_log()
{
    window = &Form_log_window();
    controls = Layout_bind(Form_log_layout(), {{"Text_rireki", &Text_rireki}});
}
// clang-format on
