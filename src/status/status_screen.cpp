#include "status/status_screen.h"

#include "field/field_screen.h"
#include "items/item_list.h"
#include "items/item_screen.h"
#include "screens/game.h"

void Command_status_Click(Game& g)
{
    Form_status& f = g.status;
    g.s.Item_mode = IM::use;
    Item_list_fill(g, Target::status);
    Status_show(g);
    f.Command_cansel.visible = false;
    f.Command_chusi.visible = false;
    f.Command_morau.visible = false;
    f.Text_setumei.caption = QStringLiteral("使うアイテムを選んで下さい。");
    Form_switch(g.main, f);
    g.main.Label_serifu.caption.clear();
    // Focusing 使う selects it, and with it the use mode, if another option was chosen.
    f.set_focus(f.Option_item(Option::use));
}

void Status_show(Game& g)
{
    const GameState& s = g.s;
    Form_status& f = g.status;
    const i32 level = s.Player_status(PS::level);
    const i32 threshold = level * 6 * (level + 1);
    const i32 needed = threshold < s.Player_status(PS::experience) ? 0 : threshold - s.Player_status(PS::experience);

    f.Text_status(0).caption = QString::number(s.Player_status(PS::id));
    f.Text_status(1).caption = s.Player_name;
    f.Text_status(2).caption = QString::number(level);
    f.Text_status(3).caption = QStringLiteral("%1/%2").arg(s.Player_status(PS::hp)).arg(s.Player_status(PS::hp_max));
    f.Text_status(4).caption = s.Item_text(s.Player_status(PS::weapon), 1);
    f.Text_status(5).caption = QString::number(s.Player_status(PS::attack));
    f.Text_status(6).caption = QString::number(s.Player_status(PS::defense));
    f.Text_status(7).caption = QString::number(s.Player_status(PS::experience));
    f.Text_status(8).caption = level == kMaxLevel ? QStringLiteral("--") : QString::number(needed);
    f.Text_status(9).caption = QString::number(s.Player_status(PS::money));

    QString notes;
    if (s.Player_status(PS::poisoned) == 1) notes += QStringLiteral("毒。");
    if (s.Player_status(PS::shoes) == 1) notes += QStringLiteral("ハイパーシューズ装備。");
    f.Text_status(10).caption = notes.isEmpty() ? QStringLiteral("なし") : notes;
}

void Status_close(Game& g)
{
    Form_switch(g.status, g.main);
    Field_show_hit_points(g);
}

void Command_modoru_Click(Game& g) { Status_close(g); }
