#include "items/item_use.h"

#include "battle/battle_commands.h"
#include "battle/battle_start.h"
#include "core/game.h"
#include "core/pacing.h"
#include "field/field_screen.h"
#include "field/view.h"
#include "items/inventory.h"
#include "items/item_list.h"

namespace {
constexpr int kScrewdriver = 34;
constexpr int kEscapeSpray = 33;
const QString kScrewdriverPrompt = QStringLiteral("プラスドライバーをどのアイテムに使いますか？");

// Why the item may not be used now, or an empty text when it may. Later
// checks win over earlier ones, so 作者からのメール tells which boss is left.
QString Item_refusal(const Game& g, int item, int target)
{
    const GameState& s = g.s;
    const int usable = s.Item_data(item, 3);
    const bool in_battle = s.Player_status(PS::battle_lock) == 1;
    QString why;
    if ((usable == 1 && !in_battle) || (usable == 0 && in_battle))
        why = target == 0 ? QStringLiteral("そのアイテムは戦闘中にしか使えない。")
                          : QStringLiteral("そのアイテムは戦闘中には使えない。");
    if (item >= 16 && item <= 20 && s.Player_status(PS::hp) >= s.Player_status(PS::hp_max))
        why = QStringLiteral("体力が減ってないので使えない。");
    if (item == 29 && s.Player_status(PS::poisoned) != 1) why = QStringLiteral("毒を受けてないので使えない。");
    if (item == 27) {
        static const char* const boss_left[4] = {
            "北のボスを倒してないので何も起きなかった。", "東のボスを倒してないので何も起きなかった。",
            "南のボスを倒してないので何も起きなかった。", "西のボスを倒してないので何も起きなかった。"};
        for (int d = 1; d <= 4; ++d)
            if (!s.Boss_defeated(d)) {
                why = QString::fromUtf8(boss_left[d - 1]);
                break;
            }
    }
    if (!why.isEmpty() || target != 1) return why;

    // Battle items that would change nothing now.
    if (item == 22 && s.Battle_flag(7)) return Enemy_label(g) + QStringLiteral("は、すでに、おびえているので使えない。");
    if (item == 35 && s.Battle_flag(1)) return QStringLiteral("すでに攻撃力は2倍になっているので使えない。");
    if (item == 36 && s.Battle_flag(2)) return QStringLiteral("すでに防御力は2倍になっているので使えない。");
    if (item == 37 && s.Battle_flag(4)) return QStringLiteral("すでに毒、おびえを効かなくしているので使えない。");
    if (item == 38 && !s.Battle_flag(5) && !s.Battle_flag(6))
        return Enemy_label(g) + QStringLiteral("は、攻撃力、防御力アップをしていないので使えない。");
    return why;
}

// The slot holding item, searched from the last used slot down; 0 when none does.
int Item_find(const GameState& s, int item)
{
    for (int i = s.Player_status(PS::slots_used); i >= 1; --i)
        if (s.Item_slot(i, 1) == item) return i;
    return 0;
}

// The screwdriver's target was chosen: one more of it, one screwdriver less.
// Aimed at itself or at an item held nine times, it asks again.
void Screwdriver_apply(Game& g, int& slot, int item, int target, QString& message)
{
    GameState& s = g.s;
    if (item == kScrewdriver) {
        g.p.message_box(QStringLiteral("プラスドライバーには使えません"), QStringLiteral("エラー"), Buttons::Ok);
        message = kScrewdriverPrompt;
        return;
    }
    if (!Item_add(g, item, 1)) {
        Item_full_box(g);
        message = kScrewdriverPrompt;
        return;
    }
    message = s.Item_text(item, 1) + QStringLiteral("の個数が1増えた。");
    s.Item_mode = 1;
    const int driver = Item_find(s, kScrewdriver);
    if (driver == 0) return;  // it was in the list a moment ago; never take from a slot that is not there
    slot = driver;
    Item_consume(g, slot, kScrewdriver, target);
}

// The escape spray ends the battle at once: the field comes back, the boss stays on its cell.
void Escape_spray_close(Game& g, const QString& message)
{
    Form_main_show_item_list(g.main, false);
    g.main.Label_serifu.caption = message;
    Message_pause(g);
    g.s.Boss_battle = false;
    View_draw(g);
    Battle_close(g);
}
}

bool Item_use(Game& g, int& slot, int target, QString& message)
{
    GameState& s = g.s;
    const int used = s.Player_status(PS::slots_used);
    // Only a row that shows a slot in use can be chosen.
    if (slot < 1 || slot > used || slot > kItemCount) return false;
    const int item = s.Item_slot(slot, 1);

    if (s.Item_mode != 5) {
        const QString why = Item_refusal(g, item, target);
        if (!why.isEmpty()) {
            message = why;
            Item_message(g, target, message);
            return false;
        }
    }

    if (s.Item_mode == 5) {
        Screwdriver_apply(g, slot, item, target, message);
    } else {
        Item_effect(g, item, target, message);
        Item_consume(g, slot, item, target);
        if (item == kEscapeSpray) {
            Escape_spray_close(g, message);
            return true;
        }
    }

    // Keep the used item's row chosen when the list still has the same rows.
    if (s.Player_status(PS::slots_used) == used && s.Item_mode != 5) Item_list(g, target).set_selected(slot - 1);

    Item_message(g, target, message);
    if (target == 1) Field_show_hit_points(g);
    return true;
}
