#include "title/startup.h"

#include "core/error_box.h"
#include "core/pacing.h"
#include "core/player_id.h"
#include "core/save_file.h"
#include "core/typed_text.h"
#include "field/field_screen.h"
#include "field/map_generation.h"
#include "windows/game.h"
#include "windows/view.h"
#include "windows/views.h"

#include <optional>

namespace {
// Asks until the name has 1..7 characters and can be kept in the save file. A
// name of the wrong length is simply asked again; a name holding a character the
// file cannot keep is first refused in a box naming that character. A cancelled
// box gives no name: the player goes back to the title.
std::optional<QString> ask_name(Game& g)
{
    for (;;) {
        const std::optional<QString> typed = g.p.input_or_cancel(
            QStringLiteral("主人公の名前を入力して下さい（最大7文字）"), QStringLiteral("名前登録"));
        if (!typed) return std::nullopt;
        const QString name = Text_keepable_form(*typed);
        const qsizetype length = Typed_length(name);
        if (length < 1 || length > 7) continue;
        if (const std::optional<QString> refusal = Text_refusal(name)) {
            Error_box(g, *refusal);
            continue;
        }
        return name;
    }
}

// The field screen, drawn from the current game, takes the title's place with
// the focus on the view: the common end of a new game and a continued one.
void enter_field(Game& g)
{
    g.s.Boss_battle = false;
    g.s.Map_seen.fill(false);  // the map starts from what the view shows now
    View_draw(g);
    Form_main_field_layout(g.main);
    Field_show_labels(g);
    Form_switch(g.title, g.main);
    Form_main_focus_view(g.main);
}
}

void Form_title_Load(Game& g)
{
    g.shop.Picture_shop.draw(ImageList::shop, 1, 0, 0);
    Data_load(g);
    g.p.seed();
    g.title.Command_tudukikara.enabled = g.s.Data_exists;
    g.s.Player_pos(1) = kMapCentre;
    g.s.Player_pos(2) = kMapCentre;
}

void Command_hajimekara_Click(Game& g)
{
    const std::optional<QString> name = ask_name(g);
    if (!name) return;  // the title stays as it was
    GameState& s = g.s;
    s.Player_name = *name;
    s.Boss_area = 0;
    for (int d = 1; d <= 4; ++d) s.Boss_defeated(d) = false;
    s.Map_tile.fill(0);
    for (int d = 1; d <= 4; ++d) {
        s.Area_count(d) = 0;
        s.Area_count2(d) = 0;
    }
    s.Map_item.fill(0);
    s.Clerk_memory.fill(QString());
    s.Clerk_memory_count = 0;
    s.Item_slot.fill(0);
    s.Message_speed = 3;
    s.Item_slot(1, 1) = 1;
    s.Item_slot(1, 2) = 1;
    s.Item_slot(2, 1) = Item::puddin;
    s.Item_slot(2, 2) = 3;
    s.Player_status(PS::id) = Player_id_make(g);
    const i32 start[] = {1, 150, 150, 6, 11, 3, 1, 0, 0, 0, 0, 2, 1, 0, 0, 0};
    for (int i = 2; i <= 17; ++i) s.Player_status(i) = start[i - 2];
    Map_make_start(g);
    enter_field(g);
    // A newcomer's first hint, gone with the first step or turn.
    Message_show(g, QStringLiteral("F1 キーで操作説明を開きます。"));
}

void Command_tudukikara_Click(Game& g) { enter_field(g); }
