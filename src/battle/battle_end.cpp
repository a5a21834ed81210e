#include "battle/battle_end.h"

#include "battle/battle_start.h"
#include "core/pacing.h"
#include "core/save_file.h"
#include "items/inventory.h"
#include "windows/game.h"
#include "windows/view.h"
#include "windows/views.h"

#include <algorithm>

namespace {
constexpr i32 kTallyCap = kMoneyCap;  // money and experience
constexpr i32 kGrowthCap = kStatusCap;
constexpr i32 kLevelCap = kMaxLevel;

// Records the beaten boss of Boss_area and returns the words that open the message.
QString boss_beaten(GameState& s)
{
    static const char* const prefix[] = {"北のボス：", "東のボス：", "南のボス：", "西のボス："};
    QString text;
    if (s.Boss_area >= 1 && s.Boss_area <= 4) {
        s.Boss_defeated(s.Boss_area) = true;
        text = QString::fromUtf8(prefix[s.Boss_area - 1]);
    }
    // The boss stood on the cell ahead; the way is free now.
    const int d = s.Player_status(PS::direction);
    if (d >= 1 && d <= 4) {
        const MapCell ahead = Cell_ahead(d);
        s.Map_tile(ahead.row, ahead.column) = Terrain::open;
    }
    s.Boss_area = 0;
    return text;
}

// One level at most: the maximum HP, attack and defense grow, the HP stay.
void level_up(Game& g)
{
    GameState& s = g.s;
    const i32 level = s.Player_status(PS::level);
    if (s.Player_status(PS::experience) < Level_up_experience(level) || level >= kLevelCap) return;
    s.Player_status(PS::level) = level + 1;
    s.Player_status(PS::hp_max) += 9 + g.p.draw(6);
    const int attack = 4 + g.p.draw(4);
    s.Player_status(PS::base_attack) += attack;
    s.Player_status(PS::attack) += attack;
    s.Player_status(PS::defense) += 4 + g.p.draw(4);
    for (int i : {PS::hp_max, PS::base_attack, PS::attack, PS::defense})
        s.Player_status(i) = std::min(s.Player_status(i), kGrowthCap);
    Field_show_hit_points(g);
    Message_show(g, QStringLiteral("レベルアップした！"));
    Message_pause(g);
}

// Now and then the enemy leaves what it carried.
void offer_drop(Game& g, const QString& label)
{
    GameState& s = g.s;
    if (g.p.draw(50) != 1) return;
    const int item = Enemy_carried_item(s.Enemy_status(ES::number));
    const QString question =
        label + QStringLiteral("は") + Item_name(item) + QStringLiteral("を持っていた。手に入れますか？");
    if (Item_offer(g, item, question)) Message_pause(g);
}
}

void Battle_win(Game& g)
{
    GameState& s = g.s;
    const QString label = Enemy_label(g.s);
    const QString prefix = s.Boss_battle ? boss_beaten(s) : QString();
    s.Boss_battle = false;
    View_draw(g);

    s.Player_status(PS::money) = std::min(s.Player_status(PS::money) + s.Enemy_status(ES::money), kTallyCap);
    s.Player_status(PS::experience) =
        std::min(s.Player_status(PS::experience) + s.Enemy_status(ES::experience), kTallyCap);
    Message_show(g, prefix + label + QStringLiteral("を倒した。") + QString::number(s.Enemy_status(ES::experience)) +
                        QStringLiteral("の経験値と") + QString::number(s.Enemy_status(ES::money)) +
                        QStringLiteral("円を手に入れた。"));
    Message_pause(g);

    level_up(g);
    offer_drop(g, label);
    Battle_close(g);
}

void Hero_down(Game& g)
{
    Message_show(g, QStringLiteral("力尽きた・・・。"));
    Message_pause_long(g);
    Message_log_battle_ends(g);
    Form_switch(g.main, g.title);
    // Back to the last save: everything since then is gone, what the map had seen too.
    Data_load(g);
    g.s.Map_seen.fill(false);
    g.title.Command_tudukikara.enabled = g.s.Data_exists;
    Title_show(g);
}

void Battle_close(Game& g)
{
    Form_main_field_layout(g.main);
    Form_main_focus_view(g.main);
    g.s.Player_status(PS::battle_lock) = 0;
    Message_log_battle_ends(g);
}
