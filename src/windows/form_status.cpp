/*
 * Builds the status window's layout rows and ties them to the members of Form_status. Small
 * helpers fix the shared size, colour, font or parent of each kind of row, so each row in the
 * table gives only what differs. The table is made once as a function-local static. The
 * constructor binds every row by name and then selects the first item option.
 */
#include "windows/form_status.h"

#include "windows/layout_rows.h"

// The layout rows are laid out by hand, a control to a row or two.
// clang-format off

namespace {
// Only the options and Frame2 set this; captions and number boxes leave font_pt unset, and buttons
// take Button_row's 12.
constexpr double kDefaultFontPt = 9;  // the window's own font, for the options and their frame

// The status screen's buttons are all of one size.
ControlLayout button(const char* name, int left, int top, const char* caption, const char* tooltip, int tab)
{
    // The three bottom buttons sit 1320 apart (4440, 5760, 7080), and キャンセル and 決定 reuse the last
    // two lefts one row higher, at top 5280.
    return Button_row(name, left, top, 1215, 375, caption, tooltip, tab);
}

ControlLayout option(const char* name, int left, int width, const char* caption, const char* tooltip, int tab)
{
    // All four options share top 360 and height 255, so they form one row within Frame2's span of
    // 4680 to 8295 (the last ends at 7320 + 855 = 8175). Their parent stays empty, so they are not
    // Frame2's children.
    return {.name = name, .kind = Kind::OptionButton, .parent = "", .left = left, .top = 360, .width = width,
            .height = 255, .caption = caption, .tooltip = tooltip, .back = kFormColour, .font_pt = kDefaultFontPt,
            .tab_index = tab};
}

// A number box, its text sized for the widest value it shows ("" for a box of
// words); only the ID box may be typed in (the game never reads it back).
ControlLayout number(const char* name, int left, int top, int width, const char* widest, bool editable = false)
{
    // editable also sets the tab order: the ID box takes 11, right after Text_setumei's 10, and
    // every locked box gets -1.
    return {.name = name, .kind = Kind::TextBox, .parent = "", .left = left, .top = top, .width = width,
            .height = 360, .caption = "", .tooltip = "", .back = kPanelColour, .fore = kWhite, .align = Align::Centre,
            .border = true, .tab_index = editable ? 11 : -1, .locked = !editable, .widest = widest};
}

// A caption inside Frame1, right-aligned and sized to its text.
ControlLayout caption(const char* name, int left, int top, const char* text)
{
    // Label1(10) is the only caption made straight from here. All the others go through
    // box_caption, which gives them a fixed width.
    return {.name = name, .kind = Kind::Label, .parent = "Frame1", .left = left, .top = top, .width = 0,
            .height = 0, .caption = text, .tooltip = "", .fore = kWindowTextColour, .align = Align::Right,
            .autosize = true, .transparent = true};
}

// A caption to the left of its number box: its text ends a little before the box
// however wide it is in the font at hand (it grows to the left).
ControlLayout box_caption(const char* name, int top, const char* text)
{
    constexpr int kFrameLeft = 30, kBoxLeft = 870, kGap = 90;  // the gap: 6 pixels
    ControlLayout row = caption(name, 0, top, text);
    // With the caption at 0 inside Frame1 (window left 30), a width of 870 - 30 - 90 = 750 puts
    // its right edge at 780, 90 short of the boxes at 870. Right alignment keeps the text against
    // that edge.
    row.width = kBoxLeft - kFrameLeft - kGap;
    return row;
}

ControlLayout menu_item(const char* name, const char* caption)
{
    // Items hang under the menu row named m; h1 and h2, whose caption is "-", are the two
    // separators.
    return {.name = name, .kind = Kind::MenuItem, .parent = "m", .left = 0, .top = 0, .width = 0, .height = 0,
            .caption = caption, .tooltip = ""};
}
}

const WindowLayout& Form_status_window()
{
    static const WindowLayout w{"Form_status", "雪灯月鈴花影", 8370, 6735, kFormColour};
    return w;
}

const std::vector<ControlLayout>& Form_status_layout()
{
    // The tab order runs the options 0 to 3, the list 4, 決定 5, キャンセル 6, 戻る 7, 受け取る 8, 中止 9,
    // Text_setumei 10 and the ID box 11, whatever the order of the rows. Frame2 follows the
    // options and Frame1 the number boxes, the frames lying behind them. Each caption's top is 120
    // below its box's (240 against 360, 773 against 893), 120 being Frame1's top.
    static const std::vector<ControlLayout> rows{
        button("Command_chusi", 4440, 6240, "中止", "受け取りを中止します", 9),
        button("Command_morau", 5760, 6240, "受け取る", "受け取ります", 8),
        button("Command_modoru", 7080, 6240, "戻る", "戻ります", 7),
        {.name = "Text_setumei", .kind = Kind::TextBox, .parent = "", .left = 120, .top = 5760, .width = 8175,
         .height = 360, .caption = "", .tooltip = "", .back = kPanelColour, .fore = kWhite, .align = Align::Centre,
         .border = true, .tab_index = 10},
        Cancel_row(button("Command_cansel", 5760, 5280, "キャンセル", "キャンセルします", 6)),
        button("Command_kettei", 7080, 5280, "決定", "決定します", 5),
        {.name = "List_item", .kind = Kind::ListBox, .parent = "", .left = 4680, .top = 840, .width = 3615,
         .height = 4380, .caption = "", .tooltip = "", .back = kPanelColour, .fore = kWhite, .tab_index = 4},
        option("Option_item(0)", 4800, 855, "使う", "アイテムを使います", 0),
        option("Option_item(1)", 5680, 735, "合成", "アイテムを合成します", 1),
        option("Option_item(2)", 6440, 855, "あげる", "アイテムを他の人にあげます", 2),
        option("Option_item(3)", 7320, 855, "もらう", "アイテムを他の人からもらいます", 3),
        {.name = "Frame2", .kind = Kind::Frame, .parent = "", .left = 4680, .top = 120, .width = 3615,
         .height = 615, .caption = "アイテム", .tooltip = "", .back = kFormColour, .font_pt = kDefaultFontPt},
        number("Text_status(0)", 870, 360, 1095, "9999999", true),
        number("Text_status(1)", 870, 893, 1935, ""),
        number("Text_status(2)", 870, 1426, 495, "99"),
        number("Text_status(3)", 870, 1959, 1095, "999/999"),
        number("Text_status(4)", 870, 2492, 1095, ""),
        number("Text_status(5)", 870, 3025, 1095, "999"),
        number("Text_status(6)", 870, 3558, 1095, "999"),
        number("Text_status(7)", 870, 4091, 1095, "99999"),
        number("Text_status(8)", 3270, 4091, 1095, "99999"),
        number("Text_status(9)", 870, 4624, 1095, "99999"),
        number("Text_status(10)", 870, 5160, 3495, ""),
        // The frame behind the number boxes; its captions follow it.
        {.name = "Frame1", .kind = Kind::Frame, .parent = "", .left = 30, .top = 120, .width = 4545,
         .height = 5520, .caption = "", .tooltip = "", .back = kFormColour},
        box_caption("Label1(1)", 240, "ID"),
        box_caption("Label1(0)", 773, "名前"),
        box_caption("Label1(2)", 1306, "レベル"),
        box_caption("Label1(3)", 1839, "体力"),
        box_caption("Label1(7)", 2372, "武器"),
        box_caption("Label1(5)", 2905, "攻撃力"),
        box_caption("Label1(6)", 3438, "防御力"),
        box_caption("Label1(9)", 3971, "経験値"),
        caption("Label1(10)", 2760, 3600, "次のレベルまで"),
        box_caption("Label1(8)", 4504, "金"),
        box_caption("Label1(11)", 5040, "備考"),
        {.name = "m", .kind = Kind::Menu, .parent = "", .left = 0, .top = 0, .width = 0, .height = 0,
         .caption = "メニュー(&M)", .tooltip = ""},
        menu_item("ms", "メッセージスピード変更(&M)"),
        menu_item("h1", "-"),
        menu_item("gs", "ゲームデータを保存する(&S)"),
        menu_item("gc", "ゲームデータを消去する(&C)"),
        menu_item("h2", "-"),
        menu_item("gq", "ゲームを終了する(&X)"),
    };
    return rows;
}

Form_status::Form_status()
{
    window = &Form_status_window();
    // All 42 rows of the table are bound here. Label1(4) has no row and no pair.
    controls = Layout_bind(
        Form_status_layout(),
        {{"Command_chusi", &Command_chusi},     {"Command_morau", &Command_morau},
         {"Command_modoru", &Command_modoru},   {"Text_setumei", &Text_setumei},
         {"Command_cansel", &Command_cansel},   {"Command_kettei", &Command_kettei},
         {"List_item", &List_item},             {"Option_item(0)", &Option_item(0)},
         {"Option_item(1)", &Option_item(1)},   {"Option_item(2)", &Option_item(2)},
         {"Option_item(3)", &Option_item(3)},   {"Frame2", &Frame2},
         {"Text_status(0)", &Text_status(0)},   {"Text_status(1)", &Text_status(1)},
         {"Text_status(2)", &Text_status(2)},   {"Text_status(3)", &Text_status(3)},
         {"Text_status(4)", &Text_status(4)},   {"Text_status(5)", &Text_status(5)},
         {"Text_status(6)", &Text_status(6)},   {"Text_status(7)", &Text_status(7)},
         {"Text_status(8)", &Text_status(8)},   {"Text_status(9)", &Text_status(9)},
         {"Text_status(10)", &Text_status(10)}, {"Label1(0)", &Label1(0)},
         {"Label1(1)", &Label1(1)},             {"Label1(2)", &Label1(2)},
         {"Label1(3)", &Label1(3)},             {"Label1(5)", &Label1(5)},
         {"Label1(6)", &Label1(6)},             {"Label1(7)", &Label1(7)},
         {"Label1(8)", &Label1(8)},             {"Label1(9)", &Label1(9)},
         {"Label1(10)", &Label1(10)},           {"Label1(11)", &Label1(11)},
         {"Frame1", &Frame1},                   {"m", &m},
         {"ms", &ms},                           {"h1", &h1},
         {"gs", &gs},                           {"gc", &gc},
         {"h2", &h2},                           {"gq", &gq}});
    // "使う" is selected when the window is first loaded.
    Option_item(Option::use).value = true;
}
// clang-format on
