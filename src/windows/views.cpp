/*
 * Copies the game state into the window models: the field's labels, the status screen's boxes and
 * the title's focus. Each function reads g.s and sets only captions, colours, tool tips,
 * visibility or focus. Field_show_labels calls the other field functions, so one call refreshes
 * the compass, all four area numbers and the hit points.
 */
#include "windows/views.h"

#include "windows/game.h"
#include "windows/layout_rows.h"

void Field_show_hit_points(Game& g)
{
    Label& box = g.main.Label_tairyoku;
    box.caption = QStringLiteral("%1/%2").arg(g.s.Player_status(PS::hp)).arg(g.s.Player_status(PS::hp_max));
    // A poisoned hero's box turns the poison's colour and its tool tip tells what poison does.
    const ControlLayout& row = *box.layout;
    // Both tips are built on the first call and then kept, so the layout's tool tip is read only
    // once.
    static const QString plain_tip = QString::fromUtf8(row.tooltip);
    static const QString poisoned_tip =
        plain_tip +
        QStringLiteral("。毒におかされていて、前に進むたびに体力が%1減ります（0で力尽きます）。毒消し草で治ります。")
            .arg(kPoisonBite);
    // Only a value of exactly 1 counts as poisoned.
    const bool poisoned = g.s.Player_status(PS::poisoned) == 1;
    // When the hero is not poisoned, the layout's own colour and tip are put back, so the label
    // recovers after a cure.
    box.back = poisoned ? kPoisonedColour : row.back;
    box.tooltip = poisoned ? poisoned_tip : plain_tip;
}

void Field_show_labels(Game& g)
{
    g.main.Label_hougaku.caption = Direction_name(g.s.Player_status(PS::direction));
    for (int d = 1; d <= 4; ++d) Area_label_show(g, d);
    Field_show_hit_points(g);
}

void Area_label_show(Game& g, int direction)
{
    const QString number = QString::number(g.s.Area_count(direction));
    g.main.Label_basyo(direction).caption = number;
    // Both windows get the number from the same read.
    g.map.Label_basyo(direction).caption = number;
}

void Status_show(Game& g)
{
    const GameState& s = g.s;
    Form_status& f = g.status;
    const i32 level = s.Player_status(PS::level);
    const i32 threshold = Level_up_experience(level);
    // Experience past the threshold shows 0, not a negative count: with a threshold of 12 and 15
    // experience, needed is 0.
    const i32 needed = threshold < s.Player_status(PS::experience) ? 0 : threshold - s.Player_status(PS::experience);

    f.Text_status(0).caption = QString::number(s.Player_status(PS::id));
    f.Text_status(1).caption = s.Player_name;
    f.Text_status(2).caption = QString::number(level);
    f.Text_status(3).caption = QStringLiteral("%1/%2").arg(s.Player_status(PS::hp)).arg(s.Player_status(PS::hp_max));
    f.Text_status(4).caption = Item_name(s.Player_status(PS::weapon));
    f.Text_status(5).caption = QString::number(s.Player_status(PS::attack));
    f.Text_status(6).caption = QString::number(s.Player_status(PS::defense));
    f.Text_status(7).caption = QString::number(s.Player_status(PS::experience));
    // At kMaxLevel there is no next level, so "--" replaces the count.
    f.Text_status(8).caption = level == kMaxLevel ? QStringLiteral("--") : QString::number(needed);
    f.Text_status(9).caption = QString::number(s.Player_status(PS::money));

    QString notes;
    if (s.Player_status(PS::poisoned) == 1) notes += QStringLiteral("毒。");
    if (s.Player_status(PS::shoes) == 1) notes += QStringLiteral("ハイパーシューズ装備。");
    // The notes box is never left empty: with no poison and no shoes it shows なし.
    f.Text_status(10).caption = notes.isEmpty() ? QStringLiteral("なし") : notes;
}

void Title_show(Game& g)
{
    g.title.visible = true;
    // Focus goes to Command_tudukikara when it is enabled, otherwise to Command_hajimekara.
    g.title.set_focus(g.title.Command_tudukikara.enabled ? g.title.Command_tudukikara : g.title.Command_hajimekara);
}
