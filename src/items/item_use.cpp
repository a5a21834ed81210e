#include "items/item_use.h"

#include "items/inventory.h"
#include "items/item_list.h"
#include "windows/item_screen.h"
#include "windows/game.h"
#include "core/error_box.h"
#include "core/pacing.h"

namespace {
// Why the item may not be used now, or an empty text when it may. Later
// checks win over earlier ones, so 作者からのメール tells which boss is left.
QString Item_refusal(const Game& g, int item, int target)
{
    const GameState& s = g.s;
    const int usable = s.Item_data(item, ID::usable);
    const bool in_battle = s.Player_status(PS::battle_lock) == 1;
    QString why;
    if ((usable == Usable::battle && !in_battle) || (usable == Usable::field && in_battle))
        why = target == Target::status ? QStringLiteral("そのアイテムは戦闘中にしか使えない。")
                                       : QStringLiteral("そのアイテムは戦闘中には使えない。");
    if (item >= Item::puddin && item <= Item::last_healing && s.Player_status(PS::hp) >= s.Player_status(PS::hp_max))
        why = QStringLiteral("体力が減ってないので使えない。");
    if (item == Item::antidote && s.Player_status(PS::poisoned) != 1)
        why = QStringLiteral("毒を受けてないので使えない。");
    if (item == Item::final_call) {
        static const char* const boss_left[4] = {
            "北のボスを倒してないので何も起きなかった。", "東のボスを倒してないので何も起きなかった。",
            "南のボスを倒してないので何も起きなかった。", "西のボスを倒してないので何も起きなかった。"};
        for (int d = 1; d <= 4; ++d)
            if (!s.Boss_defeated(d)) {
                why = QString::fromUtf8(boss_left[d - 1]);
                break;
            }
    }
    if (!why.isEmpty() || target != Target::battle) return why;

    // Battle items that would change nothing now.
    if (item == Item::fear_sweet && s.Battle_flag(BF::enemy_frightened))
        return Enemy_label(s) + QStringLiteral("は、すでに、おびえているので使えない。");
    if (item == Item::focus_candy && s.Battle_flag(BF::hero_attack_doubled))
        return QStringLiteral("すでに攻撃力は2倍になっているので使えない。");
    if (item == Item::tough_yoghurt && s.Battle_flag(BF::hero_defense_doubled))
        return QStringLiteral("すでに防御力は2倍になっているので使えない。");
    if (item == Item::guts_foundation && s.Battle_flag(BF::hero_protected))
        return QStringLiteral("すでに毒、おびえを効かなくしているので使えない。");
    if (item == Item::nullifier && !s.Battle_flag(BF::enemy_attack_doubled) && !s.Battle_flag(BF::enemy_defense_doubled))
        return Enemy_label(s) + QStringLiteral("は、攻撃力、防御力アップをしていないので使えない。");
    return why;
}

// The screwdriver's target was chosen: one more of it, one screwdriver less.
// Aimed at itself or at an item held nine times, it asks again; false then.
bool Screwdriver_apply(Game& g, int& slot, int item, int target, QString& message)
{
    GameState& s = g.s;
    message = kScrewdriverPrompt;
    if (item == Item::screwdriver) {
        Error_box(g, QStringLiteral("プラスドライバーには使えません"));
        return false;
    }
    if (!Item_add(g, item, 1)) {
        Item_full_box(g);
        return false;
    }
    message = s.Item_text(item, 1) + QStringLiteral("の個数が1増えた。");
    s.Item_mode = IM::use;
    if (Control* cancel = Item_screen(g, target).second_choice_cancel) cancel->visible = false;
    const int driver = Item_find(g, Item::screwdriver);
    if (driver == 0) return true;  // it was in the list a moment ago; never take from a slot that is not there
    slot = driver;
    Item_consume(g, slot, Item::screwdriver, target);
    return true;
}
}

ItemOutcome Item_use(Game& g, int& slot, int target, QString& message)
{
    GameState& s = g.s;
    const int used = s.Player_status(PS::slots_used);
    // Only a row that shows a slot in use can be chosen.
    if (slot < 1 || slot > used || slot > kItemCount) return ItemOutcome::Refused;
    const int item = s.Item_slot(slot, 1);
    const ItemScreen screen = Item_screen(g, target);

    if (s.Item_mode == IM::screwdriver_target) {
        if (!Screwdriver_apply(g, slot, item, target, message)) {
            screen.message.caption = message;
            return ItemOutcome::Choosing;
        }
    } else {
        const QString why = Item_refusal(g, item, target);
        if (!why.isEmpty()) {
            message = why;
            screen.message.caption = message;
            return ItemOutcome::Refused;
        }
        Item_effect(g, item, target, message);
        Item_consume(g, slot, item, target);
        if (item == Item::escape_spray) return ItemOutcome::BattleLeft;
        if (item >= Item::weaker_call && item <= Item::final_call) return ItemOutcome::BattleCalled;
    }

    // Keep the used item's row chosen when the list still has the same rows.
    if (s.Player_status(PS::slots_used) == used && s.Item_mode != IM::screwdriver_target)
        screen.list.set_selected(slot - 1);

    if (screen.after_use) screen.after_use(g);
    screen.message.caption = message;
    return s.Item_mode == IM::screwdriver_target ? ItemOutcome::Choosing : ItemOutcome::Used;
}
