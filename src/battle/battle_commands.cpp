#include "battle/battle_commands.h"

#include "battle/battle_end.h"
#include "battle/battle_start.h"
#include "battle/enemy_turn.h"
#include "core/game.h"
#include "core/pacing.h"
#include "field/view.h"
#include "items/item_list.h"
#include "items/item_use.h"
#include "items/synthesis.h"

#include <algorithm>

namespace {
constexpr int kTarget = 1;  // the battle screen's list and message area

void enable_commands(Form_main& f, bool on)
{
    f.Command_kougeki.enabled = on;
    f.Command_item.enabled = on;
    f.Command_gousei.enabled = on;
    f.Command_nigeru.enabled = on;
}

// The hero's blow: attack against defense, the doublings, and a little luck.
int hero_damage(Game& g)
{
    GameState& s = g.s;
    int d = s.Player_status(PS::attack) - s.Enemy_status(6);
    if (d <= 0) d = 1;
    if (s.Battle_flag(1)) d *= 2;
    if (s.Battle_flag(6)) d /= 2;
    if (d <= 0) d = 1;
    return d + g.p.draw0(5);
}

// The enemy answers; false when the hero fell and the game went back to the title.
bool enemy_answers(Game& g)
{
    Enemy_turn(g);
    if (g.s.Player_status(PS::hp) >= 1) return true;
    Hero_down(g);
    return false;
}

void open_list(Game& g, u8 mode, const QString& prompt)
{
    Form_main& f = g.main;
    g.s.Item_mode = mode;
    Item_list_fill(g, kTarget);
    f.Label_serifu.caption = prompt;
    enable_commands(f, false);
    Form_main_show_item_list(f, true);
    f.set_focus(f.List_item);
}
}

void Battle_offer_command(Game& g)
{
    Form_main& f = g.main;
    if (!g.s.Battle_flag(3)) {
        f.Command_item.enabled = true;
        f.Command_gousei.enabled = true;
        f.Command_nigeru.enabled = true;
    }
    f.Label_serifu.caption = QStringLiteral("どうしますか？");
    f.Command_kougeki.enabled = true;
    f.set_focus(f.Command_kougeki);
}

void Battle_close(Game& g)
{
    Form_main_field_layout(g.main);
    g.main.set_focus(g.main.Command_status);
    g.s.Player_status(PS::battle_lock) = 0;
}

void Command_kougeki_Click(Game& g)
{
    GameState& s = g.s;
    Form_main& f = g.main;
    enable_commands(f, false);

    if (s.Battle_flag(3)) {
        // Frozen with fear: the turn goes by, and maybe the body moves again.
        f.Label_serifu.caption = QStringLiteral("おびえて体が動かない・・・！");
        Message_pause(g);
        if (!enemy_answers(g)) return;
        if (g.p.draw(3) == 1) {
            s.Battle_flag(3) = false;
            f.Label_serifu.caption = QStringLiteral("体が動くようになった！");
        }
        Message_pause(g);
    } else {
        const int d = hero_damage(g);
        s.Enemy_status(3) = std::max(s.Enemy_status(3) - d, 0);
        f.Label_serifu.caption =
            Enemy_label(g) + QStringLiteral("に") + QString::number(d) + QStringLiteral("ダメージ与えた！");
        Message_pause(g);
        if (s.Enemy_status(3) < 1) {
            Battle_win(g);
            return;
        }
        if (!enemy_answers(g)) return;
    }
    Battle_offer_command(g);
}

void Command_nigeru_Click(Game& g)
{
    GameState& s = g.s;
    Form_main& f = g.main;
    enable_commands(f, false);

    int r = g.p.draw(5);
    if (s.Boss_battle) r = 5;  // no running from a boss
    if (r != 5) {
        f.Label_serifu.caption = QStringLiteral("逃げるのに成功しました。");
        Message_pause(g);
        s.Boss_battle = false;
        View_draw(g);
        Battle_close(g);
        return;
    }
    f.Label_serifu.caption = QStringLiteral("逃げるのに失敗しました！");
    Message_pause(g);
    if (enemy_answers(g)) Battle_offer_command(g);
}

void Command_item_Click(Game& g) { open_list(g, 1, QStringLiteral("使うアイテムを選んで下さい。")); }

void Command_gousei_Click(Game& g) { open_list(g, 2, QStringLiteral("合成するアイテムを選んで下さい。")); }

void Command_kettei_Click(Game& g)
{
    GameState& s = g.s;
    Form_main& f = g.main;
    // An empty list, or no row chosen, names no slot: nothing to do.
    const int selected = f.List_item.selected;
    if (selected < 0 || selected >= f.List_item.entries.size() || selected >= s.Player_status(PS::slots_used))
        return;
    int row = selected + 1;

    bool accepted = false;
    QString message;  // Item_use shows its message itself
    switch (s.Item_mode) {
    case 1:
    case 5: accepted = Item_use(g, row, kTarget, message); break;
    case 2:
    case 4: accepted = Item_gousei(g, row, kTarget); break;
    default: break;
    }
    // A second choice to make, or a refusal already explained: the list stays open.
    if (s.Item_mode == 4 || s.Item_mode == 5 || !accepted) return;

    Form_main_show_item_list(f, false);
    if (s.Player_status(PS::battle_lock) != 1) return;  // the item ended the battle
    Message_pause(g);
    if (enemy_answers(g)) Battle_offer_command(g);
}

void Command_cansel_Click(Game& g)
{
    Form_main& f = g.main;
    if (g.s.Item_mode == 4 || g.s.Item_mode == 5) {
        Item_select_cancel(g, kTarget);
        return;
    }
    f.Label_serifu.caption = QStringLiteral("どうしますか？");
    enable_commands(f, true);
    Form_main_show_item_list(f, false);
    f.set_focus(f.Command_kougeki);
}

void List_item_Click(Game& g)
{
    if (g.main.List_item.selected >= 0) Item_show_text(g, kTarget);
}

void List_item_KeyDown(Game& g, int key_code)
{
    if (key_code == 13) Command_kettei_Click(g);
}
