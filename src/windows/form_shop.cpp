/*
 * Describes the shop window as a table of control rows, ties those rows to the members of
 * Form_shop, and switches the window between its idle, list and talk states. The window record and
 * the row table are each built once, as function-local statics, and handed out by reference, so
 * every Form_shop points at the same layout. After binding, the constructor sets the picture's
 * visible size. Shop_show_state only changes what is shown and usable, never the contents of the
 * list or the boxes.
 */
#include "windows/form_shop.h"

#include "windows/layout_rows.h"

// The layout rows are laid out by hand, a control to a row or two.
// clang-format off

const WindowLayout& Form_shop_window()
{
    static const WindowLayout w{"Form_shop", "雪灯月鈴花影", 8370, 6975, kFormColour};
    return w;
}

const std::vector<ControlLayout>& Form_shop_layout()
{
    // Front to back: the list, the talk box and their two buttons lie over the picture.
    static const std::vector<ControlLayout> rows{
        {.name = "List_item", .kind = Kind::ListBox, .parent = "", .left = 4680, .top = 120, .width = 3615,
         .height = 4380, .caption = "", .tooltip = "", .back = kPanelColour, .fore = kWhite, .tab_index = 0},
        {.name = "Text_nyuryoku", .kind = Kind::TextBox, .parent = "", .left = 120, .top = 4560, .width = 5415,
         .height = 360, .caption = "", .tooltip = "話したい事を入力します", .back = 0x00FFFFFF, .fore = 0x00000000,
         .border = true, .tab_index = 1},
        Cancel_row(Button_row("Command_cansel", 5760, 4560, 1215, 375, "キャンセル", "キャンセルします", 2)),
        Button_row("Command_kettei", 7080, 4560, 1215, 375, "決定", "決定します", 3),
        {.name = "Picture_shop", .kind = Kind::PictureBox, .parent = "", .left = 30, .top = 0, .width = 8310,
         .height = 5010, .caption = "", .tooltip = "", .back = 0x00000000},
        {.name = "Label_kane", .kind = Kind::Label, .parent = "", .left = 240, .top = 5130, .width = 1005,
         .height = 330, .caption = "", .tooltip = "所持してる金額です", .back = kPanelColour, .fore = kWhite,
         .align = Align::Centre, .border = true, .widest = "99999"},
        {.name = "Label_serifu", .kind = Kind::Label, .parent = "", .left = 1515, .top = 5085, .width = 5415,
         .height = 1845, .caption = "", .tooltip = "", .back = kPanelColour, .fore = kWhite, .border = true},
        Button_row("Command_kau", 7005, 5085, 1335, 435, "買う", "アイテムを買います", 4),
        Button_row("Command_uru", 7005, 5550, 1335, 435, "売る", "アイテムを売ります", 5),
        Button_row("Command_hanasu", 7005, 6015, 1335, 435, "話す", "店員と話します", 6),
        Button_row("Command_deru", 7005, 6480, 1335, 435, "店を出る", "店を出ます", 7),
    };
    return rows;
}

Form_shop::Form_shop()
{
    window = &Form_shop_window();
    // Each pair names a layout row and the member it belongs to; all eleven rows of
    // Form_shop_layout appear here, once each.
    controls = Layout_bind(Form_shop_layout(),
                           {{"List_item", &List_item}, {"Text_nyuryoku", &Text_nyuryoku},
                            {"Command_cansel", &Command_cansel}, {"Command_kettei", &Command_kettei},
                            {"Picture_shop", &Picture_shop}, {"Label_kane", &Label_kane},
                            {"Label_serifu", &Label_serifu}, {"Command_kau", &Command_kau},
                            {"Command_uru", &Command_uru}, {"Command_hanasu", &Command_hanasu},
                            {"Command_deru", &Command_deru}});
    // The shop picture fills the whole box.
    Picture_shop.visible_w = 554;
    // The rows count 15 units to a pixel (the status window's gap of 90 is 6 pixels), so the 8310
    // by 5010 box is 554 by 334 pixels, the same size Image_list_info gives the shop list's
    // picture.
    Picture_shop.visible_h = 334;
}

void Shop_show_state(Form_shop& f, bool list, bool talk)
{
    // Buying, for example (list true, talk false), shows the list, hides the talk box, shows キャンセル
    // and 決定 and disables 買う, 売る, 話す and 店を出る; calling with both false undoes all of it.
    const bool busy = list || talk;
    f.List_item.visible = list;
    f.Text_nyuryoku.visible = talk;
    f.Command_cansel.visible = busy;
    f.Command_kettei.visible = busy;
    for (Button* b : {&f.Command_kau, &f.Command_uru, &f.Command_hanasu, &f.Command_deru}) b->enabled = !busy;
}
// clang-format on
