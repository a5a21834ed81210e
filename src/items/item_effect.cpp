#include "items/item_effect.h"

#include "items/inventory.h"
#include "items/item_use.h"
#include "windows/game.h"
#include "windows/item_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {
constexpr int kCap = kStatusCap;  // no number of the hero grows past this

QString used(int item) { return Item_name(item) + QStringLiteral("を使った。"); }

// Growth by a fraction of one number: at least 1, never past the cap.
int Growth(double f, int value) { return std::max(1, static_cast<int>(f * value)); }

// Weapons (1..15): equipped at once; never refused.
void equip(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    s.Player_status(PS::weapon) = item;
    s.Player_status(PS::attack) = std::min(kCap, Weapon_power(item) + s.Player_status(PS::base_attack));
    message = Item_name(item) + QStringLiteral("を装備した。");
}

// The healing foods: refused while the hit points are full.
QString not_hurt(const Game& g, int)
{
    const GameState& s = g.s;
    return s.Player_status(PS::hp) >= s.Player_status(PS::hp_max) ? QStringLiteral("体力が減ってないので使えない。")
                                                                  : QString();
}

void heal(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    static const double share[5] = {0.2, 0.4, 0.6, 0.8, 1.0};
    const int max = s.Player_status(PS::hp_max);
    const int amount = item == Item::last_healing ? max : static_cast<int>(max * share[item - Item::puddin]);
    s.Player_status(PS::hp) = std::min(max, s.Player_status(PS::hp) + amount);
    message = used(item) + QStringLiteral("体力が回復した。");
}

// 交換して栗: the two sides' hit points change places, never a boss's or the last enemy's.
void swap_hit_points(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    // Both sides of the test are looked at, so the draw is made against bosses too.
    const bool swapped = g.p.draw0(2) == 1 && Enemy_is_regular(s.Enemy_status(ES::number));
    if (swapped) {
        Hit_points_swap(s);
        message = used(item) + Enemy_label(s) + QStringLiteral("の体力と自分の体力を交換した。");
    } else {
        message = used(item) + Enemy_label(s) + QStringLiteral("には効かなかった。");
    }
}

// オド菓子: refused while the enemy is frightened already; frightens it half the time.
QString already_frightened(const Game& g, int)
{
    return g.s.Battle_flag(BF::enemy_frightened)
               ? Enemy_label(g.s) + QStringLiteral("は、すでに、おびえているので使えない。")
               : QString();
}

void frighten(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    if (g.p.draw0(2) == 1) {
        s.Battle_flag(BF::enemy_frightened) = true;
        message = used(item) + Enemy_label(s) + QStringLiteral("は、おびえて動けなくなった。");
    } else {
        message = used(item) + Enemy_label(s) + QStringLiteral("には効かなかった。");
    }
}

// 店員の大好きな物: nothing happens (the shop's clerk is the one who wants it).
void nothing(Game&, int item, int, QString& message) { message = used(item) + QStringLiteral("何も起きなかった。"); }

// ハイパーシューズ: put on or taken off.
void shoes(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    const bool on = s.Player_status(PS::shoes) == 1;
    s.Player_status(PS::shoes) = on ? 0 : 1;
    message = Item_name(item) + (on ? QStringLiteral("をはずした。") : QStringLiteral("を装備した。"));
}

// 呪われたケータイ, 恐怖のタマゴ: a weaker or a stronger enemy answers the call; the status
// screen then starts the battle. The weaker call reaches a region's first band, the stronger its third.
void call_enemy(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    const bool stronger = item == Item::stronger_call;
    s.Player_status(PS::battle_lock) = 1;
    s.Enemy_status(ES::level_offset) = g.p.draw0(3) + (stronger ? 0 : -2);
    // The weaker call brings one of a region's first two bands, the stronger one of the next two.
    const int region = g.p.draw(4), first = stronger ? 3 : 1, last = first + 1;
    s.Enemy_status(ES::number) = Enemy_in_bands(region, first, last, g.p.draw0(Enemies_in_bands(region, first, last)));
    message = used(item);
}

// 作者からのメール: refused, naming the first boss not beaten yet, until all four are;
// then the last enemy comes, not as a boss.
QString boss_left(const Game& g, int)
{
    static const char* const left[4] = {
        "北のボスを倒してないので何も起きなかった。", "東のボスを倒してないので何も起きなかった。",
        "南のボスを倒してないので何も起きなかった。", "西のボスを倒してないので何も起きなかった。"};
    for (int d = 1; d <= 4; ++d)
        if (!g.s.Boss_defeated(d)) return QString::fromUtf8(left[d - 1]);
    return {};
}

void call_last_enemy(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    s.Player_status(PS::battle_lock) = 1;
    s.Enemy_status(ES::number) = kLastEnemy;
    s.Enemy_status(ES::level_offset) = kLastEnemyLevelOffset;
    message = used(item);
}

// クラインの壺: any item the random sources may yield (kinds 1, 2 and 4), never the jar itself.
int jar_draw(Game& g)
{
    for (;;) {
        const int k = g.p.draw(kItemCount);
        const int kind = Item_kind(k);
        if (k != Item::jar && (kind == 1 || kind == 2 || kind == 4)) return k;
    }
}

void break_jar(Game& g, int item, int, QString& message)
{
    const int k = jar_draw(g);
    const QString found = Item_name(k);
    // Nine already held: the jar is broken all the same, the find stays behind.
    message = Item_add(g, k, 1)
                  ? used(item) + found + QStringLiteral("を手に入れた。")
                  : used(item) + found + QStringLiteral("が出てきたが、これ以上持てないので置いていった。");
}

// 毒消し草: refused unless poisoned.
QString not_poisoned(const Game& g, int)
{
    return g.s.Player_status(PS::poisoned) != 1 ? QStringLiteral("毒を受けてないので使えない。") : QString();
}

void cure_poison(Game& g, int item, int, QString& message)
{
    g.s.Player_status(PS::poisoned) = 0;
    message = used(item) + QStringLiteral("体内の毒が消えた。");
}

// The growth supplements: one of the maximum hit points, the attack and the defense grows.
void grow(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    static const double share[3] = {0.03, 0.05, 0.07};
    const double f = share[item - Item::protein];
    switch (g.p.draw(3)) {
    case 1:
        s.Player_status(PS::hp_max) =
            std::min(kCap, s.Player_status(PS::hp_max) + Growth(f, s.Player_status(PS::hp_max)));
        message = used(item) + QStringLiteral("体力がUPした。");
        break;
    case 2: {
        const int up = Growth(f, s.Player_status(PS::base_attack));
        s.Player_status(PS::base_attack) = std::min(kCap, s.Player_status(PS::base_attack) + up);
        s.Player_status(PS::attack) = std::min(kCap, s.Player_status(PS::attack) + up);
        message = used(item) + QStringLiteral("攻撃力がUPした。");
        break;
    }
    default:
        s.Player_status(PS::defense) =
            std::min(kCap, s.Player_status(PS::defense) + Growth(f, s.Player_status(PS::defense)));
        message = used(item) + QStringLiteral("防御力がUPした。");
        break;
    }
}

// 撃退スプレー: the battle ends; the battle screen closes it.
void escape(Game&, int item, int, QString& message)
{
    message = used(item) + QStringLiteral("逃げるのに成功しました。");
}

// プラスドライバー: only asks for its target now; the next choice in the list is that target.
void ask_screwdriver_target(Game& g, int, int target, QString& message)
{
    const ItemScreen screen = Item_screen(g, target);
    screen.list.set_selected(0);
    screen.form.set_focus(screen.list);
    if (screen.second_choice_cancel) screen.second_choice_cancel->visible = true;
    g.s.Item_mode = IM::screwdriver_target;
    message = kScrewdriverPrompt;
}

// 集中力キャンディー, タフネスヨーグルト, 根性ファンデーション: each sets one of the hero's
// battle flags for the battle, and is refused while it is set.
struct Boost {
    int item, flag;
    const char* already;  // the refusal
    const char* done;     // after "…を使った。"
};
constexpr Boost kBoosts[] = {
    {Item::focus_candy, BF::hero_attack_doubled, "すでに攻撃力は2倍になっているので使えない。",
     "攻撃力が2倍になった。"},
    {Item::tough_yoghurt, BF::hero_defense_doubled, "すでに防御力は2倍になっているので使えない。",
     "防御力が2倍になった。"},
    {Item::guts_foundation, BF::hero_protected, "すでに毒、おびえを効かなくしているので使えない。",
     "毒、おびえが効かなくなった。"},
};

static_assert(kBoosts[0].item == Item::focus_candy && kBoosts[1].item == Item::tough_yoghurt &&
              kBoosts[2].item == Item::guts_foundation);

const Boost& boost(int item) { return kBoosts[item - Item::focus_candy]; }

QString boosted_already(const Game& g, int item)
{
    const Boost& b = boost(item);
    return g.s.Battle_flag(b.flag) ? QString::fromUtf8(b.already) : QString();
}

void boost_hero(Game& g, int item, int, QString& message)
{
    const Boost& b = boost(item);
    g.s.Battle_flag(b.flag) = true;
    message = used(item) + QString::fromUtf8(b.done);
}

// 無効コロン: the enemy's doubled attack and defense undone, refused when neither is.
QString enemy_not_raised(const Game& g, int)
{
    const GameState& s = g.s;
    return !s.Battle_flag(BF::enemy_attack_doubled) && !s.Battle_flag(BF::enemy_defense_doubled)
               ? Enemy_label(s) + QStringLiteral("は、攻撃力、防御力アップをしていないので使えない。")
               : QString();
}

void nullify(Game& g, int item, int, QString& message)
{
    GameState& s = g.s;
    s.Battle_flag(BF::enemy_attack_doubled) = false;
    s.Battle_flag(BF::enemy_defense_doubled) = false;
    message = used(item) + Enemy_label(s) + QStringLiteral("の攻撃力、防御力アップを無効にした。");
}

// When an item's own check is asked: always (it stands over where the item may be
// used), or only in battle once the item may be used there.
enum class Asked { always, in_battle };

struct Behaviour {
    int first, last;                            // the items it is for
    QString (*refusal)(const Game&, int item);  // its own reason to refuse, or null
    Asked asked;
    void (*effect)(Game& g, int item, int target, QString& message);
};

// Every item, in item order: its own check beside its effect.
constexpr Behaviour kBehaviours[] = {
    {1, kWeaponCount, nullptr, Asked::always, equip},
    {Item::puddin, Item::last_healing, not_hurt, Asked::always, heal},
    {Item::swap_chestnut, Item::swap_chestnut, nullptr, Asked::always, swap_hit_points},
    {Item::fear_sweet, Item::fear_sweet, already_frightened, Asked::in_battle, frighten},
    {Item::favourite, Item::favourite, nullptr, Asked::always, nothing},
    {Item::shoes, Item::shoes, nullptr, Asked::always, shoes},
    {Item::weaker_call, Item::stronger_call, nullptr, Asked::always, call_enemy},
    {Item::final_call, Item::final_call, boss_left, Asked::always, call_last_enemy},
    {Item::jar, Item::jar, nullptr, Asked::always, break_jar},
    {Item::antidote, Item::antidote, not_poisoned, Asked::always, cure_poison},
    {Item::protein, Item::creatine, nullptr, Asked::always, grow},
    {Item::escape_spray, Item::escape_spray, nullptr, Asked::always, escape},
    {Item::screwdriver, Item::screwdriver, nullptr, Asked::always, ask_screwdriver_target},
    {Item::focus_candy, Item::guts_foundation, boosted_already, Asked::in_battle, boost_hero},
    {Item::nullifier, Item::nullifier, enemy_not_raised, Asked::in_battle, nullify},
};

// The table covers items 1..kItemCount, each once and in order.
constexpr bool covers_every_item()
{
    int next = 1;
    for (const Behaviour& b : kBehaviours) {
        if (b.first != next || b.last < b.first) return false;
        next = b.last + 1;
    }
    return next == kItemCount + 1;
}
static_assert(covers_every_item(), "every item needs its row in kBehaviours");

const Behaviour& behaviour(int item)
{
    for (const Behaviour& b : kBehaviours)
        if (item >= b.first && item <= b.last) return b;
    std::fprintf(stderr, "no item %d\n", item);
    std::abort();
}
}

QString Item_refusal(const Game& g, int item, int target)
{
    const GameState& s = g.s;
    const int usable = Item_usable(item);
    const bool in_battle = s.Player_status(PS::battle_lock) == 1;
    QString why;
    if ((usable == Usable::battle && !in_battle) || (usable == Usable::field && in_battle))
        why = target == Target::status ? QStringLiteral("そのアイテムは戦闘中にしか使えない。")
                                       : QStringLiteral("そのアイテムは戦闘中には使えない。");
    const Behaviour& b = behaviour(item);
    if (!b.refusal) return why;
    if (b.asked == Asked::in_battle && (!why.isEmpty() || target != Target::battle)) return why;
    const QString own = b.refusal(g, item);
    return own.isEmpty() ? why : own;
}

void Item_effect(Game& g, int item, int target, QString& message)
{
    message.clear();
    behaviour(item).effect(g, item, target, message);
}
