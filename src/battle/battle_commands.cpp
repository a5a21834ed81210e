/*
 * The hero's side of a battle. 攻撃 and 逃げる turn the command buttons off and play out the action
 * with messages and pauses. They then let the enemy answer through enemy_answers, and either offer
 * the commands again, win through Battle_win, close through Battle_close or lose through
 * Hero_down. アイテム and 合成 open the shared item list with Item_mode set; 決定 dispatches on that mode
 * and acts on the outcome, and キャンセル steps back or closes the list. Every handler works on the
 * same Game state and main form.
 */
#include "battle/battle_commands.h"

#include "battle/battle_end.h"
#include "battle/battle_start.h"
#include "battle/enemy_turn.h"
#include "core/pacing.h"
#include "items/item_list.h"
#include "items/item_use.h"
#include "items/synthesis.h"
#include "windows/game.h"
#include "windows/item_screen.h"
#include "windows/view.h"

#include <algorithm>

namespace {
constexpr int kTarget = Target::battle;

// Switches all four command buttons together; open_list and the 攻撃 and 逃げる handlers turn them off
// while their action or list choice runs.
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
    const GameState& s = g.s;
    return Blow_damage(s.Player_status(PS::attack), s.Enemy_status(ES::defense), s.Battle_flag(BF::hero_attack_doubled),
                       s.Battle_flag(BF::enemy_defense_doubled), g.p.draw0(5));
}

// The enemy answers; false when the hero fell and the game went back to the title.
bool enemy_answers(Game& g)
{
    // Hero_down reloads the save and shows the title, so every caller must stop on false and never
    // offer commands again.
    Enemy_turn(g);
    if (g.s.Player_status(PS::hp) >= 1) return true;
    Hero_down(g);
    return false;
}

// Sets Item_mode before filling the list, since 決定 and キャンセル later branch on that mode.
void open_list(Game& g, u8 mode, const QString& prompt)
{
    Form_main& f = g.main;
    g.s.Item_mode = mode;
    Item_list_fill(g, kTarget);
    Message_show(g, prompt);
    enable_commands(f, false);
    Form_main_show_item_list(f, true);
    f.set_focus(f.List_item);
}
}

void Battle_offer_command(Game& g)
{
    Form_main& f = g.main;
    // While frightened only 攻撃 is re-enabled; the other three stay off as the caller left them.
    if (!g.s.Battle_flag(BF::hero_frightened)) {
        f.Command_item.enabled = true;
        f.Command_gousei.enabled = true;
        f.Command_nigeru.enabled = true;
    }
    Message_show(g, QStringLiteral("どうしますか？"));
    f.Command_kougeki.enabled = true;
    f.set_focus(f.Command_kougeki);
}

void Command_kougeki_Click(Game& g)
{
    GameState& s = g.s;
    Form_main& f = g.main;
    enable_commands(f, false);

    if (s.Battle_flag(BF::hero_frightened)) {
        // Frozen with fear: the turn goes by, and maybe the body moves again.
        Message_show(g, QStringLiteral("おびえて体が動かない・・・！"));
        Message_pause(g);
        if (!enemy_answers(g)) return;
        // The enemy has already acted this turn; only when draw(3) gives 1 does the fear lift.
        if (g.p.draw(3) == 1) {
            s.Battle_flag(BF::hero_frightened) = false;
            Message_show(g, QStringLiteral("体が動くようになった！"));
        }
        Message_pause(g);
    } else {
        const int d = hero_damage(g);
        // Enemy HP is floored at 0: 7 HP hit for 10 becomes 0, not -3, and the win check below
        // catches it.
        s.Enemy_status(ES::hp) = std::max(s.Enemy_status(ES::hp) - d, 0);
        Message_show(g,
                     Enemy_label(g.s) + QStringLiteral("に") + QString::number(d) + QStringLiteral("ダメージ与えた！"));
        Message_pause(g);
        if (s.Enemy_status(ES::hp) < 1) {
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
    // Forcing r to 5 makes the failure branch certain in a boss battle.
    if (s.Boss_battle) r = 5;  // no running from a boss
    if (r != 5) {
        Message_show(g, QStringLiteral("逃げるのに成功しました。"));
        Message_pause(g);
        s.Boss_battle = false;
        View_draw(g);
        Battle_close(g);
        return;
    }
    Message_show(g, QStringLiteral("逃げるのに失敗しました！"));
    Message_pause(g);
    if (enemy_answers(g)) Battle_offer_command(g);
}

void Command_item_Click(Game& g) { open_list(g, IM::use, kUsePrompt); }

void Command_gousei_Click(Game& g) { open_list(g, IM::gousei_first, kSynthesisPrompt); }

void Command_kettei_Click(Game& g)
{
    GameState& s = g.s;
    Form_main& f = g.main;
    // An empty list, or no row chosen, names no slot: nothing to do.
    const int selected = f.List_item.selected;
    // selected is zero-based and must lie within both the shown entries and slots_used; row is the
    // 1-based slot index.
    if (selected < 0 || selected >= f.List_item.entries.size() || selected >= s.Player_status(PS::slots_used)) return;
    int row = selected + 1;

    // Starting at Refused means an Item_mode none of the cases handle leaves the list open and
    // changes nothing.
    ItemOutcome outcome = ItemOutcome::Refused;
    QString message;
    switch (s.Item_mode) {
    case IM::use:
    case IM::screwdriver_target:
        outcome = Item_use(g, row, kTarget, message);
        break;
    case IM::gousei_first:
    case IM::gousei_partner:
        outcome = Item_gousei(g, row, kTarget);
        break;
    default:
        break;
    }
    switch (outcome) {
    case ItemOutcome::Refused:
    case ItemOutcome::Choosing:
    case ItemOutcome::BattleCalled:  // only from the status screen: such items are refused here
        return;                      // the list stays open
    case ItemOutcome::BattleLeft:
        // The escape spray ends the battle at once; a boss stays on its cell.
        Form_main_show_item_list(f, false);
        Message_show(g, message);
        Message_pause(g);
        s.Boss_battle = false;
        View_draw(g);
        Battle_close(g);
        return;
    case ItemOutcome::Used:
        Form_main_show_item_list(f, false);
        // The item's own message is already shown, so only a pause comes before the enemy's turn.
        Message_pause(g);
        if (enemy_answers(g)) Battle_offer_command(g);
        return;
    }
}

void Command_cansel_Click(Game& g)
{
    Form_main& f = g.main;
    // In the second-choice modes キャンセル goes back one step through Item_select_cancel instead of
    // closing the list.
    if (g.s.Item_mode == IM::gousei_partner || g.s.Item_mode == IM::screwdriver_target) {
        Item_select_cancel(g, kTarget);
        return;
    }
    Message_show(g, QStringLiteral("どうしますか？"));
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
    if (key_code == Key::enter) Command_kettei_Click(g);
}
