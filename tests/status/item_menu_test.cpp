#include "items/item_list.h"
#include "on_field.h"
#include "status/item_menu.h"

#include <gtest/gtest.h>

TEST(ItemMenu, OptionsChooseTheModeAndEnterMovesOnToTheList)
{
    OnField f;
    f.open();
    Form_status& st = f.g.status;
    struct Case {
        int option;
        u8 mode;
        const char* prompt;
    } cases[] = {{Option::gousei, IM::gousei_first, "合成するアイテムを選んで下さい。"},
                 {Option::give, IM::give, "あげるアイテムを選んで下さい。"},
                 {Option::use, IM::use, "使うアイテムを選んで下さい。"}};
    for (const Case& c : cases) {
        st.List_item.set_selected(1);
        // Left from a second choice or a request: every option click puts the mode's own look back.
        st.Command_cansel.visible = st.Command_chusi.visible = st.Command_morau.visible = true;
        st.List_item.visible = st.Command_kettei.visible = false;
        Option_select(st, st.Option_item(c.option));
        EXPECT_EQ(f.g.s.Item_mode, c.mode);
        EXPECT_EQ(f.text(), QString::fromUtf8(c.prompt));
        EXPECT_FALSE(st.Command_cansel.visible);
        EXPECT_FALSE(st.Command_chusi.visible);
        EXPECT_FALSE(st.Command_morau.visible);
        EXPECT_TRUE(st.List_item.visible);
        EXPECT_TRUE(st.Command_kettei.visible);
        Option_item_KeyDown(f.g, Key::s);  // other keys do nothing
        EXPECT_EQ(st.List_item.selected, 1);
        Option_item_KeyDown(f.g, Key::enter);
        EXPECT_EQ(st.List_item.selected, 0);
        EXPECT_EQ(st.focus, &st.List_item);
    }

    // もらう with a request open: Enter moves to 受け取る; with none (the prompt
    // was just cancelled, the option still marked), it does nothing.
    f.g.s.Player_status(PS::awaited_giver) = 3139062;
    Option_select(st, st.Option_item(Option::receive));
    Option_item_KeyDown(f.g, Key::enter);
    EXPECT_EQ(st.focus, &st.Command_morau);
    f.g.s.Player_status(PS::awaited_giver) = 0;
    st.set_focus(st.Option_item(Option::receive));
    Option_item_KeyDown(f.g, Key::enter);
    EXPECT_EQ(st.focus, &st.Option_item(Option::receive));
}

TEST(ItemMenu, UsingAnItemChangesTheNumbersShown)
{
    OnField f({{1, 1}, {16, 3}, {35, 1}});
    f.open();
    Form_status& st = f.g.status;
    // Enter in the list acts as 決定 on the selected row.
    st.List_item.set_selected(1);
    Status_list_KeyDown(f.g, Key::enter);
    EXPECT_EQ(f.g.s.Player_status(PS::hp), 130);
    EXPECT_EQ(st.Text_status(3).caption, QStringLiteral("130/150"));
    EXPECT_EQ(f.text(), QStringLiteral("元気プリンを使った。体力が回復した。"));
    EXPECT_EQ(st.List_item.entries, QStringList({"射牙[1]", "元気プリン[2]", "集中力キャンディー[1]"}));
    EXPECT_EQ(st.List_item.selected, 1);  // the used item's row stays chosen

    // A battle item is refused outside battle; nothing changes.
    st.List_item.set_selected(2);
    Status_kettei_Click(f.g);
    EXPECT_EQ(f.text(), QStringLiteral("そのアイテムは戦闘中にしか使えない。"));
    EXPECT_EQ(st.List_item.entries.size(), 3);

    // A click on the row already chosen shows its description again.
    st.Text_setumei.caption.clear();
    st.List_item.set_selected(2);
    EXPECT_EQ(f.text(), Item_description(35));

    // An empty list names no slot: 決定 does nothing.
    Set_bag(f.g.s, {});
    Item_list_fill(f.g, 0);
    const GameState before = f.g.s;
    Status_kettei_Click(f.g);
    EXPECT_EQ(f.g.s.Player_status, before.Player_status);
}

TEST(ItemMenu, SecondChoicesShowTheirCancelButton)
{
    OnField f({{16, 3}, {34, 1}, {29, 1}});
    f.open();
    Form_status& st = f.g.status;
    // The screwdriver asks for its target; キャンセル steps back to the use mode.
    st.List_item.set_selected(1);
    Status_kettei_Click(f.g);
    EXPECT_EQ(f.g.s.Item_mode, IM::screwdriver_target);
    EXPECT_TRUE(st.Command_cansel.visible);
    EXPECT_EQ(st.focus, &st.List_item);
    EXPECT_EQ(f.text(), QStringLiteral("プラスドライバーをどのアイテムに使いますか？"));
    Status_cansel_Click(f.g);
    EXPECT_EQ(f.g.s.Item_mode, IM::use);
    EXPECT_FALSE(st.Command_cansel.visible);
    EXPECT_EQ(f.text(), QStringLiteral("使うアイテムを選んで下さい。"));

    // Used on 元気プリン: one more of it, the screwdriver gone, キャンセル hidden.
    st.List_item.set_selected(1);
    Status_kettei_Click(f.g);
    st.List_item.set_selected(0);
    Status_kettei_Click(f.g);
    EXPECT_EQ(f.text(), QStringLiteral("元気プリンの個数が1増えた。"));
    EXPECT_EQ(st.List_item.entries, QStringList({"元気プリン[4]", "毒消し草[1]"}));
    EXPECT_FALSE(st.Command_cansel.visible);

    // A synthesis: the partner prompt with キャンセル, then the result, ready for the next one.
    Option_select(st, st.Option_item(Option::gousei));
    st.List_item.set_selected(0);
    Status_kettei_Click(f.g);
    EXPECT_EQ(f.text(), QStringLiteral("元気プリンと何を合成しますか？"));
    EXPECT_TRUE(st.Command_cansel.visible);
    st.List_item.set_selected(1);
    Status_kettei_Click(f.g);
    EXPECT_EQ(f.text(), QStringLiteral("無効コロンを手に入れた。"));  // 16 + 29 gives 38
    EXPECT_FALSE(st.Command_cansel.visible);
    EXPECT_EQ(f.g.s.Item_mode, IM::gousei_first);
    EXPECT_EQ(st.List_item.entries, QStringList({"元気プリン[3]", "無効コロン[1]"}));
}

TEST(ItemMenu, CallingItemsStartTheirBattleOnTheField)
{
    struct Case {
        int item;
        Draws draws;
        int enemy, offset;
    } cases[] = {
        {25, {zero_based(2, 3), {2, 4}, zero_based(3, 6)}, 19, 0},  // 16 + 3, offset 2 - 2
        {26, {zero_based(1, 3), {4, 4}, zero_based(0, 6)}, 52, 1},
        {27, {}, 65, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        OnField f({{1, 1}, {c.item, 2}});
        for (int d = 1; d <= 4; ++d) f.g.s.Boss_defeated(d) = true;
        f.open();
        f.p.give_draws(c.draws);
        f.p.give_draws({{1, 4}, {1, 4}});  // the enemy's experience and money
        f.g.status.List_item.set_selected(1);
        Status_kettei_Click(f.g);
        EXPECT_EQ(f.g.s.Enemy_status(1), c.enemy);
        EXPECT_EQ(f.g.s.Enemy_status(2), c.offset);
        EXPECT_EQ(f.g.s.Player_status(PS::battle_lock), 1);
        EXPECT_FALSE(f.g.s.Boss_battle);
        EXPECT_TRUE(f.g.main.visible);
        EXPECT_FALSE(f.g.status.visible);
        EXPECT_TRUE(f.g.main.Command_kougeki.visible);
        EXPECT_FALSE(f.g.main.Command_status.visible);
        EXPECT_EQ(f.g.main.Label_serifu.caption,
                  Item_name(c.item) + QStringLiteral("を使った。") + Enemy_label(f.g.s) + QStringLiteral("が現れた！"));
        EXPECT_EQ(f.g.s.Item_slot(2, 2), 1);  // one used up
        EXPECT_TRUE(f.p.randoms.empty());
    }
}
