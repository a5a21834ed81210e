/*
 * Builds the field and battle window from its layout table and switches it between those two
 * layouts. The constructor binds every control to its row, sets which part of the wide canvas the
 * view shows, and starts in the field layout. The layout functions then only change visibility,
 * enabled flags, place and focus on the bound controls, so they rely on the constructor having
 * run.
 */
#include "windows/form_main.h"

#include "core/game_state.h"
#include "windows/layout_rows.h"

// The layout rows are laid out by hand, a control to a row or two.
// clang-format off

namespace {
// Every label of this window is white on the panel colour with a border; widest fixes the text
// size for the longest value, as 999/999 does for hit points.
ControlLayout label(const char* name, int left, int top, int width, int height, const char* tooltip,
                    Align align = Align::Centre, const char* widest = "")
{
    return {.name = name, .kind = Kind::Label, .parent = "", .left = left, .top = top, .width = width,
            .height = height, .caption = "", .tooltip = tooltip, .back = kPanelColour, .fore = kWhite,
            .align = align, .border = true, .widest = widest};
}
}

const WindowLayout& Form_main_window()
{
    static const WindowLayout w{"Form_main", "雪灯月鈴花影", 8370, 6975, kFormColour};
    return w;
}

const std::vector<ControlLayout>& Form_main_layout()
{
    // Row order is the control order, front to back, so the list and its buttons come before the
    // view they stand over. Tab indexes run 0 for the list, 1 to 7 for the buttons and 8 for the
    // frame. A line row gives two end points: Line1 runs from (0, 5580) to (1515, 5580), and Line2
    // one pixel (15 twips) lower.
    static const std::vector<ControlLayout> rows{
        {.name = "List_item", .kind = Kind::ListBox, .parent = "", .left = 4680, .top = 120, .width = 3615,
         .height = 4380, .caption = "", .tooltip = "", .back = kPanelColour, .fore = kWhite, .tab_index = 0},
        Cancel_row(Button_row("Command_cansel", 5760, 4560, 1215, 375, "キャンセル", "キャンセルします", 1)),
        Button_row("Command_kettei", 7080, 4560, 1215, 375, "決定", "決定します", 2),
        Button_row("Command_status", 7005, 5085, 1335, 435, "status", "現在の状態を見ることができます", 3, 15.75),
        Button_row("Command_kougeki", 5520, 5085, 1335, 435, "攻撃", "攻撃します", 4),
        Button_row("Command_item", 7005, 5550, 1335, 435, "アイテム", "アイテムを使います", 5),
        Button_row("Command_gousei", 7005, 6015, 1335, 435, "合成", "アイテムを合成します", 6),
        Button_row("Command_nigeru", 7005, 6480, 1335, 435, "逃げる", "逃げます", 7),
        label("Label_serifu", 1515, 5085, 5415, 1845, "", Align::Left),
        label("Label_tairyoku", 270, 5130, 930, 330, "現在の体力です", Align::Centre, "999/999"),
        label("Label_basyo(1)", 510, 5760, 450, 330, "現在いる場所です"),
        label("Label_basyo(4)", 30, 6180, 450, 330, "現在いる場所です"),
        Glyphs_row(label("Label_hougaku", 510, 6180, 450, 330, "現在向いている方角です"), kDirectionNames),
        label("Label_basyo(2)", 990, 6180, 450, 330, "現在いる場所です"),
        label("Label_basyo(3)", 510, 6600, 450, 330, "現在いる場所です"),
        {.name = "Line1(0)", .kind = Kind::Line, .parent = "", .left = 0, .top = 5580, .width = 1515,
         .height = 5580, .caption = "", .tooltip = "", .fore = 0x00808080},
        {.name = "Line2", .kind = Kind::Line, .parent = "", .left = 0, .top = 5595, .width = 1515,
         .height = 5595, .caption = "", .tooltip = "", .fore = 0x00E0E0E0},
        // The view lies behind everything: the item list and its buttons stand over it.
        {.name = "Picture_kazari", .kind = Kind::Panel, .parent = "", .left = 30, .top = 0, .width = 8310,
         .height = 5010, .caption = "", .tooltip = "", .border = true, .tab_index = 8},
        {.name = "Picture_back", .kind = Kind::PictureBox, .parent = "Picture_kazari", .left = -6210,
         .top = 0, .width = 14460, .height = 4950, .caption = "", .tooltip = "M キーで地図を、F1 キーで操作説明を開きます", .back = 0x00000080},
        {.name = "Image1", .kind = Kind::ClickArea, .parent = "Picture_back", .left = 6210, .top = 1650,
         .width = 1365, .height = 1650, .caption = "", .tooltip = "左を向きます（S キー、← キー）。操作説明は F1 キー"},
        {.name = "Image2", .kind = Kind::ClickArea, .parent = "Picture_back", .left = 7575, .top = 1650,
         .width = 5520, .height = 1650, .caption = "", .tooltip = "前に進みます（E キー、↑ キー）。操作説明は F1 キー"},
        {.name = "Image3", .kind = Kind::ClickArea, .parent = "Picture_back", .left = 13095, .top = 1650,
         .width = 1365, .height = 1650, .caption = "", .tooltip = "右を向きます（F キー、→ キー）。操作説明は F1 キー"},
    };
    return rows;
}

Form_main::Form_main()
{
    window = &Form_main_window();
    // Every row of the table needs a name here or Layout_bind aborts; the row Line1(0) is bound to
    // the member Line1.
    controls = Layout_bind(Form_main_layout(),
                           {{"Picture_kazari", &Picture_kazari}, {"Picture_back", &Picture_back}, {"Image1", &Image1},
                            {"Image2", &Image2}, {"Image3", &Image3}, {"List_item", &List_item},
                            {"Command_cansel", &Command_cansel}, {"Command_kettei", &Command_kettei},
                            {"Command_status", &Command_status}, {"Command_kougeki", &Command_kougeki},
                            {"Command_item", &Command_item}, {"Command_gousei", &Command_gousei},
                            {"Command_nigeru", &Command_nigeru}, {"Label_serifu", &Label_serifu},
                            {"Label_tairyoku", &Label_tairyoku}, {"Label_basyo(1)", &Label_basyo(1)},
                            {"Label_basyo(2)", &Label_basyo(2)}, {"Label_basyo(3)", &Label_basyo(3)},
                            {"Label_basyo(4)", &Label_basyo(4)}, {"Label_hougaku", &Label_hougaku},
                            {"Line1(0)", &Line1}, {"Line2", &Line2}});
    // Only canvas columns 414..963 show through the frame (550 x 330 pixels).
    Picture_back.visible_x = 414;
    // The canvas is 14460 twips (964 pixels) wide and sits 6210 twips (414 pixels) left of the
    // frame, so 414 + 550 ends at its right edge. visible_y stays 0, since the canvas is only 330
    // pixels high. The three click areas fill the same span: 91, 368 and 91 pixels from column
    // 414.
    Picture_back.visible_w = 550;
    Picture_back.visible_h = 330;
    // Until a game starts, the battle controls are hidden as in the field layout.
    Form_main_field_layout(*this);
}

void Form_main_show_item_list(Form_main& f, bool shown)
{
    f.List_item.visible = shown;
    f.Command_kettei.visible = shown;
    f.Command_cansel.visible = shown;
}

void Form_main_battle_layout(Form_main& f)
{
    f.Command_nigeru.enabled = true;
    f.Command_gousei.enabled = true;
    f.Command_item.enabled = true;
    f.Command_kougeki.enabled = true;
    // 攻撃 takes the status button's place; the status button stays enabled but hidden.
    f.Command_kougeki.left = f.Command_status.left;
    f.Command_kougeki.top = f.Command_status.top;
    f.Command_kougeki.visible = true;
    f.Command_status.enabled = true;
    f.Command_status.visible = false;
    f.Command_item.visible = true;
    f.Command_gousei.visible = true;
    f.Command_nigeru.visible = true;
    Form_main_show_item_list(f, false);
    // set_focus counts this move in focus_requests; 攻撃 is not an option, so no Click runs.
    f.set_focus(f.Command_kougeki);
}

void Form_main_field_layout(Form_main& f)
{
    // Only visibility is reset here. The battle buttons keep their enabled flags, and 攻撃 keeps the
    // status button's place; the battle layout sets both again.
    Form_main_show_item_list(f, false);
    f.Label_serifu.caption.clear();
    f.Command_kougeki.visible = false;
    f.Command_status.visible = true;
    f.Command_status.enabled = true;
    f.Command_item.visible = false;
    f.Command_gousei.visible = false;
    f.Command_nigeru.visible = false;
}

// Picture_kazari is a panel, not an option, so this only moves the focus and counts the request.
void Form_main_focus_view(Form_main& f) { f.set_focus(f.Picture_kazari); }
// clang-format on
