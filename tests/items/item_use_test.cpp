/*
 * Tests Item_use in battle. It covers each item's effect and message, refusals, rows that name no
 * used slot, the jar's (28) draws, the screwdriver's (34) two-step choice, and the escape spray
 * (33) through Command_kettei_Click. Expected outcomes are lists of Change written by apply() into
 * a copy of the start state, so whole status arrays are compared and any unlisted edit fails.
 * Random draws are queued on the platform with give_draws, and most tests require the queue to be
 * empty afterwards.
 */
#include "battle/battle_commands.h"
#include "battle/battle_start.h"
#include "events/wired_game.h"
#include "items/item_list.h"
#include "items/item_use.h"
#include "test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// One change to the game: 'P' Player_status, 'E' Enemy_status, 'F' Battle_flag, 'B' Boss_defeated.
struct Change {
    char what;
    int index;
    int value;
};

// Writes the changes in list order, so a later change to the same index wins. 'F' and 'B' store
// any nonzero value as true. An unknown kind fails the test, and FAIL returns from apply, so the
// remaining changes are skipped.
void apply(GameState& s, const std::vector<Change>& changes)
{
    for (const Change& c : changes) {
        switch (c.what) {
        case 'P':
            s.Player_status(c.index) = c.value;
            break;
        case 'E':
            s.Enemy_status(c.index) = c.value;
            break;
        case 'F':
            s.Battle_flag(c.index) = c.value != 0;
            break;
        case 'B':
            s.Boss_defeated(c.index) = c.value != 0;
            break;
        default:
            FAIL() << "unknown change " << c.what;
        }
    }
}

// A battle against an ordinary enemy, the item list open for use.
struct Battle {
    ScriptedPlatform p;
    WiredGame g{p};

    // Sets the full player and enemy status, then the bag. Setup changes are applied next so they
    // can override any of these, and only then is the list filled, so its rows show the final bag.
    // The list and its two buttons are made visible as in an open item choice.
    explicit Battle(const Bag& bag, const std::vector<Change>& setup = {})
    {
        GameState& s = g.s;
        s.Message_speed = 3;
        Set_status(s, {3139062, 5, 100, 150, 10, 15, 8, 1, 500, 60, 1, 0, 0, 1, 0, 0, 1});
        const i32 enemy[] = {4, 0, 40, 60, 20, 10, 12, 30};
        for (int i = 1; i <= 8; ++i) s.Enemy_status(i) = enemy[i - 1];
        Set_bag(s, bag);
        apply(s, setup);
        s.Item_mode = 1;
        Item_list_fill(g, 1);
        g.main.List_item.visible = true;
        g.main.Command_kettei.visible = true;
        g.main.Command_cansel.visible = true;
    }

    // Chooses a row of the list, then uses it as 決定 would.
    bool use(int slot, QString& message)
    {
        // Selects row slot - 1 first, because Item_use reads the chosen row from the list.
        // Choosing counts as success as well as Used; only Refused gives false.
        g.main.List_item.set_selected(slot - 1);
        return Item_use(g, slot, 1, message) != ItemOutcome::Refused;
    }
    bool use(int slot)
    {
        QString message;
        return use(slot, message);
    }
    QString label() const { return Enemy_label(g.s); }
    QString serifu() const { return g.main.Label_serifu.caption; }
};

// Replaces "{L}" with the enemy's label, so expected messages can name the enemy however it is
// labelled.
QString text(const char* s, const QString& label = {}) { return QString::fromUtf8(s).replace("{L}", label); }
}

TEST(ItemUse, EachEffectChangesExactlyItsNumbersAndSaysSo)
{
    struct Case {
        int item;
        std::vector<Change> setup;
        std::vector<std::pair<int, int>> draws;
        const char* message;
        std::vector<Change> changes;
        bool stays;
    } cases[] = {
        {5, {}, {}, "夏貯音を装備した。", {{'P', 8, 5}, {'P', 6, 47}}, true},
        {15, {{'P', 5, 900}}, {}, "架乾装を装備した。", {{'P', 8, 15}, {'P', 6, 999}}, true},
        {16, {}, {}, "元気プリンを使った。体力が回復した。", {{'P', 3, 130}}, false},
        {16, {{'P', 3, 140}}, {}, "元気プリンを使った。体力が回復した。", {{'P', 3, 150}}, false},
        {17, {{'P', 3, 1}}, {}, "体に良い草を使った。体力が回復した。", {{'P', 3, 61}}, false},
        {18, {{'P', 3, 1}, {'P', 4, 155}}, {}, "癒し緑茶を使った。体力が回復した。", {{'P', 3, 94}}, false},
        {19, {{'P', 3, 1}}, {}, "タウリンの実を使った。体力が回復した。", {{'P', 3, 121}}, false},
        {20, {{'P', 3, 1}}, {}, "虹色リンゴを使った。体力が回復した。", {{'P', 3, 150}}, false},
        // The swap, capped on either side; never against a boss, though the draw is made.
        {21,
         {},
         {{2, 2}},
         "交換して栗を使った。{L}の体力と自分の体力を交換した。",
         {{'P', 3, 40}, {'E', 3, 60}},
         false},
        {21,
         {{'E', 3, 170}, {'E', 4, 200}},
         {{2, 2}},
         "交換して栗を使った。{L}の体力と自分の体力を交換した。",
         {{'P', 3, 150}, {'E', 3, 100}},
         false},
        {21, {}, {{1, 2}}, "交換して栗を使った。{L}には効かなかった。", {}, false},
        {21,
         {{'E', 1, 60}},
         {{2, 2}},
         "交換して栗を使った。{L}の体力と自分の体力を交換した。",  // the last enemy below the bosses
         {{'P', 3, 40}, {'E', 3, 60}},
         false},
        {21, {{'E', 1, 61}}, {{2, 2}}, "交換して栗を使った。{L}には効かなかった。", {}, false},
        {22, {}, {{2, 2}}, "オド菓子を使った。{L}は、おびえて動けなくなった。", {{'F', 7, 1}}, false},
        {22, {{'E', 1, 64}}, {{2, 2}}, "オド菓子を使った。{L}は、おびえて動けなくなった。", {{'F', 7, 1}}, false},
        {22, {}, {{1, 2}}, "オド菓子を使った。{L}には効かなかった。", {}, false},
        {23, {}, {}, "店員の大好きな物を使った。何も起きなかった。", {}, true},
        {24, {}, {}, "ハイパーシューズを装備した。", {{'P', 12, 1}}, true},
        {24, {{'P', 12, 1}}, {}, "ハイパーシューズをはずした。", {{'P', 12, 0}}, true},
        {29, {}, {}, "毒消し草を使った。体内の毒が消えた。", {{'P', 11, 0}}, false},
        // Growth: 3 % of 150 is 4.5, of 10 is 0.3 (at least 1), of 8 is 0.24.
        {30, {}, {{1, 3}}, "プロテインを使った。体力がUPした。", {{'P', 4, 154}}, false},
        {30, {}, {{2, 3}}, "プロテインを使った。攻撃力がUPした。", {{'P', 5, 11}, {'P', 6, 16}}, false},
        {30, {}, {{3, 3}}, "プロテインを使った。防御力がUPした。", {{'P', 7, 9}}, false},
        {31, {{'P', 7, 100}}, {{3, 3}}, "アミノ酸タブレットを使った。防御力がUPした。", {{'P', 7, 105}}, false},
        {32, {}, {{1, 3}}, "クレアチンを使った。体力がUPした。", {{'P', 4, 160}}, false},
        {32, {{'P', 4, 990}}, {{1, 3}}, "クレアチンを使った。体力がUPした。", {{'P', 4, 999}}, false},
        {32, {{'P', 5, 990}, {'P', 6, 999}}, {{2, 3}}, "クレアチンを使った。攻撃力がUPした。", {{'P', 5, 999}}, false},
        {32, {{'P', 7, 995}}, {{3, 3}}, "クレアチンを使った。防御力がUPした。", {{'P', 7, 999}}, false},
        {35, {}, {}, "集中力キャンディーを使った。攻撃力が2倍になった。", {{'F', 1, 1}}, false},
        {36, {}, {}, "タフネスヨーグルトを使った。防御力が2倍になった。", {{'F', 2, 1}}, false},
        {37, {}, {}, "根性ファンデーションを使った。毒、おびえが効かなくなった。", {{'F', 4, 1}}, false},
        {38,
         {{'F', 5, 1}, {'F', 6, 1}},
         {},
         "無効コロンを使った。{L}の攻撃力、防御力アップを無効にした。",
         {{'F', 5, 0}, {'F', 6, 0}},
         false},
        {38, {{'F', 6, 1}}, {}, "無効コロンを使った。{L}の攻撃力、防御力アップを無効にした。", {{'F', 6, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << ", " << c.message);
        // Slot 1 holds item 1 and slot 2 holds two of the tested item. Every case uses slot 2, so
        // the count check reads 2 when the item stays and 1 when it is used.
        Battle b({{1, 1}, {c.item, 2}}, c.setup);
        for (auto [value, n] : c.draws) b.p.give_draws({{value, n}});
        GameState expected = b.g.s;
        // For example item 16 from hp 100 heals to 130. From 140 it stops at 150, the value of
        // Player_status(4). For item 21 with the enemy at 170 of 200, the hero gets min(170, 150)
        // = 150 and the enemy gets 100.
        apply(expected, c.changes);

        QString message;
        EXPECT_TRUE(b.use(2, message));
        const QString said = text(c.message, b.label());
        EXPECT_EQ(message, said);
        EXPECT_EQ(b.serifu(), said);
        EXPECT_EQ(b.g.s.Player_status, expected.Player_status);
        EXPECT_EQ(b.g.s.Enemy_status, expected.Enemy_status);
        EXPECT_EQ(b.g.s.Battle_flag, expected.Battle_flag);
        EXPECT_EQ(b.g.s.Item_mode, 1);
        EXPECT_EQ(b.g.s.Item_slot(2, 1), c.item);
        EXPECT_EQ(b.g.s.Item_slot(2, 2), c.stays ? 2 : 1);
        EXPECT_EQ(b.g.main.List_item.entries.at(1),
                  QStringLiteral("%1[%2]").arg(Item_name(c.item)).arg(c.stays ? 2 : 1));
        // The list row is rewritten in place with the new count and stays selected, because the
        // slot was not emptied.
        EXPECT_EQ(b.g.main.List_item.selected, 1);  // the used item's row stays chosen
        EXPECT_EQ(b.g.main.Label_tairyoku.caption,
                  QStringLiteral("%1/%2").arg(expected.Player_status(3)).arg(expected.Player_status(4)));
        // Each queued draw must have been taken, including the draw for item 21 against an enemy
        // it does not affect.
        EXPECT_TRUE(b.p.randoms.empty());
        EXPECT_TRUE(b.p.transcript.isEmpty());  // the caller pauses, not the item
    }
}

TEST(ItemUse, RefusalsSayWhyAndChangeNothing)
{
    const std::vector<Change> all_bosses = {{'B', 1, 1}, {'B', 2, 1}, {'B', 3, 1}, {'B', 4, 1}};
    struct Case {
        int item;
        std::vector<Change> setup;
        const char* message;
    } cases[] = {
        {16, {{'P', 3, 150}}, "体力が減ってないので使えない。"},
        {20, {{'P', 3, 150}}, "体力が減ってないので使えない。"},
        {29, {{'P', 11, 0}}, "毒を受けてないので使えない。"},
        {25, {}, "そのアイテムは戦闘中には使えない。"},
        {26, {}, "そのアイテムは戦闘中には使えない。"},
        // The mail names the first unbeaten boss, over the battle's own refusal.
        {27, all_bosses, "そのアイテムは戦闘中には使えない。"},
        {27, {}, "北のボスを倒してないので何も起きなかった。"},
        {27, {{'B', 1, 1}}, "東のボスを倒してないので何も起きなかった。"},
        {27, {{'B', 1, 1}, {'B', 2, 1}, {'B', 4, 1}}, "南のボスを倒してないので何も起きなかった。"},
        {27, {{'B', 1, 1}, {'B', 2, 1}, {'B', 3, 1}}, "西のボスを倒してないので何も起きなかった。"},
        {22, {{'F', 7, 1}}, "{L}は、すでに、おびえているので使えない。"},
        {35, {{'F', 1, 1}}, "すでに攻撃力は2倍になっているので使えない。"},
        {36, {{'F', 2, 1}}, "すでに防御力は2倍になっているので使えない。"},
        {37, {{'F', 4, 1}}, "すでに毒、おびえを効かなくしているので使えない。"},
        {38, {}, "{L}は、攻撃力、防御力アップをしていないので使えない。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << ", " << c.message);
        Battle b({{1, 1}, {c.item, 2}}, c.setup);
        b.g.main.List_item.set_selected(1);
        // The state, the list rows and the slot are recorded first, so a refusal can be shown to
        // change none of them.
        const GameState before = b.g.s;
        const QStringList rows = b.g.main.List_item.entries;

        QString message;
        int slot = 2;
        // The slot is passed by reference because Item_use may rewrite it, as the screwdriver
        // does. A refusal must leave it at 2.
        EXPECT_EQ(Item_use(b.g, slot, 1, message), ItemOutcome::Refused);
        const QString said = text(c.message, b.label());
        EXPECT_EQ(message, said);
        EXPECT_EQ(b.serifu(), said);
        EXPECT_EQ(slot, 2);
        EXPECT_EQ(b.g.s.Player_status, before.Player_status);
        EXPECT_EQ(b.g.s.Item_slot, before.Item_slot);
        EXPECT_EQ(b.g.s.Battle_flag, before.Battle_flag);
        EXPECT_EQ(b.g.s.Enemy_status, before.Enemy_status);
        EXPECT_EQ(b.g.s.Item_mode, 1);
        EXPECT_EQ(b.g.main.List_item.entries, rows);
        EXPECT_EQ(b.g.main.List_item.selected, 1);
        EXPECT_TRUE(b.p.transcript.isEmpty());
    }
}

TEST(ItemUse, ARowThatShowsNoSlotIsNeverRead)
{
    // With two used slots, 0, -1, 3 and 39 name no held item. Each is refused with an empty
    // message and no state change.
    for (int slot : {0, -1, 3, 39}) {
        Battle b({{16, 1}, {29, 1}});
        const GameState before = b.g.s;
        QString message;
        int chosen = slot;
        EXPECT_EQ(Item_use(b.g, chosen, 1, message), ItemOutcome::Refused);
        EXPECT_TRUE(message.isEmpty());
        EXPECT_EQ(b.g.s.Item_slot, before.Item_slot);
        EXPECT_EQ(b.g.s.Player_status, before.Player_status);
    }
}

TEST(Jar, EachDrawIsKeptOnlyForTheTwentySixItemsItMayYield)
{
    const QList<int> yields = {1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 16, 17, 18,
                               19, 20, 21, 22, 23, 24, 25, 29, 30, 35, 36, 37, 38};
    for (int k = 1; k <= 38; ++k) {
        SCOPED_TRACE(k);
        Battle b({{28, 1}, {33, 1}});
        // The first draw is k. When k is not one of the yields, a second draw of 20 is taken
        // instead.
        b.p.give_draws({{k, 38}, {20, 38}});  // a refused k is drawn again: 虹色リンゴ
        const bool kept = yields.contains(k);
        const int found = kept ? k : 20;
        QString message;
        EXPECT_TRUE(b.use(1, message));
        EXPECT_EQ(message, QStringLiteral("クラインの壺を使った。%1を手に入れた。").arg(Item_name(found)));
        // A kept k leaves the unused second draw in the queue, so one remains. A refused k takes
        // both, so none remain.
        EXPECT_EQ(b.p.randoms.size(), kept ? 1u : 0u);
        // The jar is gone and the find takes the next free slot.
        EXPECT_EQ(b.g.s.Player_status(PS::slots_used), 2);
        EXPECT_EQ(b.g.s.Item_slot(1, 1), 33);
        EXPECT_EQ(b.g.s.Item_slot(2, 1), found);
        EXPECT_EQ(b.g.s.Item_slot(2, 2), 1);
    }
}

TEST(Jar, DrawsUntilAnItemItMayYield)
{
    Battle b({{1, 1}, {28, 2}});
    // The jar itself, kinds 3, 5 and 6, then 照歩 (kind 2).
    b.p.give_draws({{28, 38}, {6, 38}, {14, 38}, {15, 38}, {26, 38}, {27, 38}, {31, 38}, {33, 38}, {3, 38}});
    QString message;
    EXPECT_TRUE(b.use(2, message));
    EXPECT_EQ(message, QStringLiteral("クラインの壺を使った。照歩を手に入れた。"));
    EXPECT_TRUE(b.p.randoms.empty());
    // The jar's count falls from 2 to 1, so its row stays, and the find is added as a third row.
    EXPECT_EQ(b.g.main.List_item.entries, QStringList({"射牙[1]", "クラインの壺[1]", "照歩[1]"}));
    EXPECT_EQ(b.g.main.List_item.selected, 0);  // one slot more: the refilled list starts at the top
}

TEST(Jar, AFindHeldNineTimesIsLeftBehindAndTheJarIsUsedUp)
{
    Battle b({{28, 1}, {16, 9}});
    b.p.give_draws({{16, 38}});
    QString message;
    EXPECT_TRUE(b.use(1, message));
    EXPECT_EQ(message,
              QStringLiteral("クラインの壺を使った。元気プリンが出てきたが、これ以上持てないので置いていった。"));
    EXPECT_EQ(b.serifu(), message);
    // Only the jar's slot is lost, so item 16 moves to slot 1 and stays at 9.
    EXPECT_EQ(b.g.s.Player_status(PS::slots_used), 1);
    EXPECT_EQ(b.g.main.List_item.entries, QStringList({"元気プリン[9]"}));
}

TEST(Screwdriver, AsksForATargetRefusesItselfAndFullItemsThenRaisesOne)
{
    // At full HP 元気プリン could not be used, but as the screwdriver's target no check is made.
    Battle b({{16, 3}, {34, 2}, {20, 9}}, {{'P', 3, 150}});
    const QString prompt = QStringLiteral("プラスドライバーをどのアイテムに使いますか？");
    // Focus is cleared so that the check below proves the use moved it to the list.
    b.g.main.focus = nullptr;

    QString message;
    // The first use returns Choosing, which use() counts as true. It switches to mode 5 and asks
    // for a target without using the screwdriver up.
    EXPECT_TRUE(b.use(2, message));
    EXPECT_EQ(b.g.s.Item_mode, 5);
    EXPECT_EQ(b.serifu(), prompt);
    EXPECT_EQ(b.g.main.List_item.selected, 0);
    EXPECT_EQ(b.g.main.focus, &b.g.main.List_item);
    EXPECT_EQ(b.g.s.Item_slot(2, 2), 2);  // not used up yet

    struct Refusal {
        int slot;
        const char* box;
    } refusals[] = {{2, "box エラー: プラスドライバーには使えません"},
                    {3, "box エラー: そのアイテムは、これ以上持てません"}};
    for (const Refusal& r : refusals) {
        b.p.transcript.clear();
        b.g.main.Label_serifu.caption.clear();
        int slot = r.slot;
        // Picking the screwdriver itself, or an item already at 9, shows one error box and keeps
        // the choice open in mode 5 with the prompt and the rows unchanged.
        EXPECT_EQ(Item_use(b.g, slot, 1, message), ItemOutcome::Choosing);
        EXPECT_EQ(b.p.transcript, QStringList({QString::fromUtf8(r.box)}));
        EXPECT_EQ(message, prompt);
        EXPECT_EQ(b.serifu(), prompt);
        EXPECT_EQ(b.g.s.Item_mode, 5);
        EXPECT_EQ(b.g.main.List_item.entries, QStringList({"元気プリン[3]", "プラスドライバー[2]", "虹色リンゴ[9]"}));
    }

    b.p.transcript.clear();
    b.g.main.List_item.set_selected(0);
    int slot = 1;
    // Slot 1 goes from 3 to 4 and the screwdriver from 2 to 1. The slot argument is rewritten to
    // the screwdriver's slot, and that row is selected. Hp stays at its full 150, because no use
    // check is made on the target.
    EXPECT_EQ(Item_use(b.g, slot, 1, message), ItemOutcome::Used);
    EXPECT_EQ(message, QStringLiteral("元気プリンの個数が1増えた。"));
    EXPECT_EQ(b.serifu(), message);
    EXPECT_EQ(b.g.s.Item_mode, 1);
    EXPECT_EQ(slot, 2);  // the screwdriver's slot
    EXPECT_EQ(b.g.main.List_item.entries, QStringList({"元気プリン[4]", "プラスドライバー[1]", "虹色リンゴ[9]"}));
    EXPECT_EQ(b.g.main.List_item.selected, 1);
    EXPECT_EQ(b.g.s.Player_status(PS::hp), 150);
    EXPECT_TRUE(b.p.transcript.isEmpty());
}

TEST(Screwdriver, TheLastOneLeavesTheList)
{
    Battle b({{34, 1}, {16, 3}});
    // The first use opens the target choice. The second picks row 1, slot 2, which holds item 16.
    EXPECT_TRUE(b.use(1));
    QString message;
    EXPECT_TRUE(b.use(2, message));
    EXPECT_EQ(message, QStringLiteral("元気プリンの個数が1増えた。"));
    EXPECT_EQ(b.g.s.Item_mode, 1);
    // The screwdriver's only slot empties and item 16 moves to slot 1, so one row remains,
    // selected.
    EXPECT_EQ(b.g.s.Player_status(PS::slots_used), 1);
    EXPECT_EQ(b.g.main.List_item.entries, QStringList({"元気プリン[4]"}));
    EXPECT_EQ(b.g.main.List_item.selected, 0);
}

TEST(EscapeSpray, LeavesAnyBattleAtOnceAndTheBossStaysOnTheMap)
{
    // Sees what the message area shows at each repaint.
    struct Watching : ScriptedPlatform {
        // The repaint override reads the game's caption through g, so g must be set before any
        // repaint happens.
        const Game* g = nullptr;
        QStringList shown;
        void repaint_now() override
        {
            ScriptedPlatform::repaint_now();
            shown << g->main.Label_serifu.caption;
        }
    };
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        Watching p;
        WiredGame g{p};
        // Set after the game is built, because the game takes the platform first.
        p.g = &g;
        g.s.Message_speed = 3;
        g.s.Player_status(PS::direction) = 1;
        g.s.Player_status(PS::battle_lock) = 1;
        g.s.Player_status(PS::hp) = 80;
        g.s.Player_status(PS::hp_max) = 150;
        g.s.Enemy_status(1) = boss ? 61 : 4;
        g.s.Boss_battle = boss;
        g.s.Boss_area = boss ? 1 : 0;
        // Only the boss case marks the cell; in the other case that cell is expected to be open
        // afterwards.
        if (boss) g.s.Map_tile(24, 25) = Terrain::boss;  // the boss's cell, ahead of the hero
        Set_bag(g.s, {{33, 1}, {16, 2}});
        g.s.Item_mode = 1;
        Item_list_fill(g, 1);
        g.main.List_item.visible = g.main.Command_kettei.visible = g.main.Command_cansel.visible = true;
        g.main.Command_status.visible = false;

        g.main.List_item.set_selected(0);
        // Row 0 is the spray. The whole battle exit runs through the 決定 handler, which should
        // paint the message once and pause.
        Command_kettei_Click(g);
        const QString said = QStringLiteral("撃退スプレーを使った。逃げるのに成功しました。");
        EXPECT_EQ(p.transcript, QStringList({"repaint", "pause 195"}));
        EXPECT_EQ(p.shown, QStringList({said}));
        EXPECT_FALSE(g.main.List_item.visible);
        EXPECT_FALSE(g.main.Command_kettei.visible);
        EXPECT_FALSE(g.main.Command_cansel.visible);
        EXPECT_TRUE(g.main.Command_status.visible);
        EXPECT_TRUE(g.main.Label_serifu.caption.isEmpty());
        EXPECT_EQ(g.main.Picture_back.refreshes, 1);  // the field view is back
        EXPECT_EQ(g.s.Player_status(PS::battle_lock), 0);
        EXPECT_FALSE(g.s.Boss_battle);
        // Boss_area keeps its value while Boss_battle and battle_lock are cleared, so the boss
        // remains on the map.
        EXPECT_EQ(g.s.Boss_area, boss ? 1 : 0);
        EXPECT_EQ(g.s.Map_tile(24, 25), boss ? Terrain::boss : Terrain::open);
        // The field view shows the boss on its cell again.
        const std::vector<DrawOp>& ops = g.main.Picture_back.ops;
        // The refreshed field view has exactly one draw of this op in the boss case and none
        // otherwise.
        EXPECT_EQ(std::count(ops.begin(), ops.end(), DrawOp{ImageList::obje1, 6, 465, 15}), boss ? 1 : 0);
        // The spray's single count is used up, so item 16 moves to slot 1.
        EXPECT_EQ(g.s.Player_status(PS::slots_used), 1);
        EXPECT_EQ(g.s.Item_slot(1, 1), 16);
    }
}
