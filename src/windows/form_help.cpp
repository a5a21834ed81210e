#include "windows/form_help.h"

#include "windows/layout_rows.h"

#include <string>
#include <utility>
#include <vector>

// The layout rows are laid out by hand, a control to a row or two.
// clang-format off

namespace {
constexpr int kWidth = 8370, kHeight = 6360;
constexpr int kTextHeight = 5160;  // the longest page, with a line to spare
constexpr double kOptionPt = 10.5;
constexpr int kCharPixels = 14;         // a full-width character at the options' size
constexpr int kOptionRoomPixels = 32;   // the round mark and the gap after the caption

// An option as wide as its caption of `chars` full-width characters, after the one before it.
ControlLayout page_option(const char* name, int index, const char* caption, int chars, int left)
{
    return {.name = name, .kind = Kind::OptionButton, .parent = "", .left = left, .top = 120,
            .width = (kOptionRoomPixels + chars * kCharPixels) * kTwipsPerPixel, .height = 300, .caption = caption,
            .tooltip = "", .back = kFormColour, .font_pt = kOptionPt, .tab_index = index};
}

void check_page(int page)
{
    if (page < 1 || page > kHelpPages) detail::index_fault(page, kHelpPages);
}
}

const HelpPage& Help_page(int page)
{
    check_page(page);
    return kHelpPageTable[page - 1];
}

const char* Help_option_name(int page)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int k = 1; k <= kHelpPages; ++k) n.push_back("Option_page(" + std::to_string(k) + ")");
        return n;
    }();
    check_page(page);
    return names[page - 1].c_str();
}

const WindowLayout& Form_help_window()
{
    static const WindowLayout w{"Form_help", "操作説明", kWidth, kHeight, kFormColour};
    return w;
}

const std::vector<ControlLayout>& Form_help_layout()
{
    // The options side by side, each as wide as its caption.
    static const std::vector<ControlLayout> rows = [] {
        std::vector<ControlLayout> r;
        int left = 120;
        for (int k = 1; k <= kHelpPages; ++k) {
            const char* caption = Help_page(k).caption;
            const int chars = static_cast<int>(QString::fromUtf8(caption).size());
            r.push_back(page_option(Help_option_name(k), k - 1, caption, chars, left));
            left += r.back().width;
        }
        r.insert(r.end(), {
            {.name = "Label_setumei", .kind = Kind::Label, .parent = "", .left = 120, .top = 540, .width = kWidth - 240,
             .height = kTextHeight, .caption = "", .tooltip = "", .back = kPanelColour, .fore = kWhite, .align = Align::Left,
             .border = true},
            Cancel_row(Button_row("Command_tojiru", kWidth - 1335, 540 + kTextHeight + 120, 1215, 375, "閉じる",
                                  "操作説明を閉じます（F1 キー、Esc キー）", kHelpPages)),
        });
        return r;
    }();
    return rows;
}

Form_help::Form_help()
{
    window = &Form_help_window();
    std::vector<std::pair<const char*, Control*>> named{{"Label_setumei", &Label_setumei},
                                                        {"Command_tojiru", &Command_tojiru}};
    for (int k = 1; k <= kHelpPages; ++k) named.emplace_back(Help_option_name(k), &Option_page(k));
    controls = Layout_bind(Form_help_layout(), named);
}
// clang-format on
