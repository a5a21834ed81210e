#include "field/field_step.h"

#include "battle/battle_end.h"
#include "battle/battle_start.h"
#include "battle/encounter.h"
#include "core/pacing.h"
#include "field/map_generation.h"
#include "field/map_scroll.h"
#include "items/inventory.h"
#include "shop/shop_trade.h"
#include "windows/game.h"
#include "windows/map_view.h"
#include "windows/view.h"
#include "windows/views.h"

namespace {
constexpr int kEncounterChance = 12;  // a step meets an enemy on a draw of 1 from 1..12

// The i-th cell (1..49) of the line that leaves the map behind the hero.
MapCell cell_behind_edge(int direction, int i)
{
    switch (direction) {
    case 1:
        return {kMapSize, i};
    case 2:
        return {i, 1};
    case 3:
        return {1, i};
    default:
        return {i, kMapSize};
    }
}

// Asks whether the hero takes the item he found; true when it went into the inventory.
bool offer_item(Game& g, int item)
{
    return Item_offer(g, item, Item_name(item) + QStringLiteral("を見つけました、手に入れますか？"));
}

// One step counted toward direction d and away from its opposite, with the
// wrap past kStepCountLimit and the two area labels.
void count_step(Game& g, int d)
{
    GameState& s = g.s;
    const int o = d + 2 > 4 ? d - 2 : d + 2;
    s.Area_count2(d) = static_cast<i16>(s.Area_count2(d) + 1);
    s.Area_count2(o) = static_cast<i16>(s.Area_count2(o) - 1);
    if (s.Area_count2(d) > kStepCountLimit) {
        s.Area_count2(d) = -kStepCountLimit;
        s.Area_count2(o) = kStepCountLimit;
    }
    for (int k : {d, o}) {
        s.Area_count(k) = Area_of_steps(s.Area_count2(k));
        Area_label_show(g, k);
    }
}

// Walking into something that stops the hero: trees may hold an item, the shop
// opens, a boss cell starts its battle. Rocks and bare trees do nothing but
// nudge the view, so that the step is felt.
void bump(Game& g, MapCell ahead, u8 tile, u8 item)
{
    GameState& s = g.s;
    if (tile == Terrain::trees && item != 0) {
        if (offer_item(g, item)) s.Map_item(ahead.row, ahead.column) = 0;
    } else if (tile == Terrain::shop) {
        Shop_enter(g);
    } else if (tile == Terrain::boss) {
        s.Boss_battle = true;
        s.Player_status(PS::battle_lock) = 1;
        // A boss cell whose boss was forgotten (a copy left behind) brings the strongest regular enemy.
        const int boss = Boss_of(s.Boss_area);
        s.Enemy_status(ES::number) = boss != 0 ? boss : kLastRegularEnemy;
        s.Enemy_status(ES::level_offset) = kBossLevelOffset;
        View_draw(g);
        Battle_start(g);
    } else {
        g.main.Picture_back.nudge();
    }
}
}

void Boss_tile_check(Game& g, u8 code)
{
    if (code == Terrain::boss) g.s.Boss_area = 0;
}

void Field_step(Game& g)
{
    GameState& s = g.s;
    const int d = s.Player_status(PS::direction);
    if (d < 1 || d > 4) return;  // no cell is ahead of a hero facing nowhere
    const MapCell ahead = Cell_ahead(d);
    const u8 tile = s.Map_tile(ahead.row, ahead.column);
    const u8 item = s.Map_item(ahead.row, ahead.column);
    if (Map_is_blocking(tile)) {
        bump(g, ahead, tile, item);
        return;
    }

    g.main.Command_status.enabled = false;
    for (int i = 1; i <= kMapSize; ++i) {
        const MapCell c = cell_behind_edge(d, i);
        Boss_tile_check(g, s.Map_tile(c.row, c.column));
    }
    Map_scroll(g);
    Map_make_line(g);
    View_draw(g);
    count_step(g, d);

    if (s.Player_status(PS::poisoned) == 1) {
        // The view flashes dark red as the poison bites.
        g.main.Picture_back.clear();
        g.main.Picture_back.refresh();
        Message_wait(g, 1);
        View_draw(g);
        s.Player_status(PS::hp) -= kPoisonBite;
        Field_show_hit_points(g);
        if (s.Player_status(PS::hp) < 1) {
            Hero_down(g);
            return;
        }
    }
    Movement_pause(g);

    if (item != 0) {
        // Whatever becomes of the item, nothing attacks on this step.
        if (offer_item(g, item)) {
            if (tile == Terrain::mound) s.Map_tile(kMapCentre, kMapCentre) = Terrain::open;
            s.Map_item(kMapCentre, kMapCentre) = 0;
            Map_show(g);  // an emptied mound is open ground on the map too
        }
    } else if (g.p.draw(kEncounterChance) == 1) {
        Encounter_start(g);
        return;
    }
    // Disabled during the step, the status button is back; the focus stays on the view.
    g.main.Command_status.enabled = true;
    Form_main_focus_view(g.main);
}
