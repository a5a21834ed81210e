/*
 * Tests the status screen with OnField's level-5 hero. The checks cover the numbers Status_show
 * writes into Text_status boxes, including needed experience and notes. They also cover how
 * opening resets the item menu and takes the field's place, and how 戻る returns to the field.
 */
#include "on_field.h"
#include "status/status_screen.h"
#include "windows/views.h"

#include <gtest/gtest.h>

TEST(StatusShow, WritesEveryNumberIntoItsBox)
{
    OnField f;
    f.open();
    // Box 8 is needed experience, level × 6 × (level + 1) minus experience: 5 × 6 × 6 = 180, minus
    // 60, gives 120.
    const QStringList expected{"3139062", "勇者", "5", "100/150", "射牙", "30", "10", "60", "120", "500", "なし"};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(f.g.status.Text_status(i).caption, expected[i]) << i;
}

TEST(StatusShow, NeededExperienceAndNotes)
{
    struct Case {
        int level, experience, poisoned, shoes;
        const char* needed;
        const char* notes;
    } cases[] = {
        {1, 5, 0, 0, "7", "なし"},                             // 1 x 6 x 2 - 5
        {1, 12, 0, 0, "0", "なし"},                            // the threshold reached, the level not yet raised
        {3, 99999, 1, 0, "0", "毒。"},                         // far past it: never negative
        {99, 5, 0, 1, "--", "ハイパーシューズ装備。"},         // the last level
        {98, 0, 1, 1, "58212", "毒。ハイパーシューズ装備。"},  // 98 x 6 x 99
    };
    // Each case uses a fresh hero and calls Status_show directly, without opening the screen.
    for (const Case& c : cases) {
        OnField f;
        f.g.s.Player_status(PS::level) = c.level;
        f.g.s.Player_status(PS::experience) = c.experience;
        f.g.s.Player_status(PS::poisoned) = c.poisoned;
        f.g.s.Player_status(PS::shoes) = c.shoes;
        Status_show(f.g);
        EXPECT_EQ(f.g.status.Text_status(8).caption, QString::fromUtf8(c.needed)) << c.level << " " << c.experience;
        EXPECT_EQ(f.g.status.Text_status(10).caption, QString::fromUtf8(c.notes)) << c.level;
    }
}

TEST(StatusScreen, OpensInTheUseModeAtTheFieldsPlace)
{
    OnField f;
    Form_status& st = f.g.status;
    // Left in the synthesis mode with its キャンセル and the request buttons showing.
    Option_select(st, st.Option_item(Option::gousei));
    // Leftover state is set before opening, so each later expectation proves that opening resets
    // it.
    st.Command_cansel.visible = st.Command_chusi.visible = st.Command_morau.visible = true;
    st.List_item.visible = false;
    f.g.main.Label_serifu.caption = QStringLiteral("元気プリンを手に入れた。");
    f.g.s.Item_mode = IM::gousei_partner;

    f.open();
    EXPECT_EQ(f.g.s.Item_mode, IM::use);
    EXPECT_TRUE(st.Option_item(Option::use).value);
    EXPECT_FALSE(st.Option_item(Option::gousei).value);
    EXPECT_EQ(st.focus, &st.Option_item(Option::use));
    // Built from OnField's default bag {{1,1},{16,3}}, one row per used slot with its count in
    // brackets.
    EXPECT_EQ(st.List_item.entries, QStringList({"射牙[1]", "元気プリン[3]"}));
    EXPECT_EQ(st.List_item.selected, 0);
    EXPECT_TRUE(st.List_item.visible);
    EXPECT_TRUE(st.Command_kettei.visible);
    EXPECT_FALSE(st.Command_cansel.visible);
    EXPECT_FALSE(st.Command_chusi.visible);
    EXPECT_FALSE(st.Command_morau.visible);
    EXPECT_EQ(f.text(), QStringLiteral("使うアイテムを選んで下さい。"));
    EXPECT_TRUE(st.visible);
    EXPECT_FALSE(f.g.main.visible);
    // The status screen takes the field's position of 120, 80 from OnField.
    EXPECT_EQ(st.left, 120);
    EXPECT_EQ(st.top, 80);
    EXPECT_TRUE(f.g.main.Label_serifu.caption.isEmpty());

    // 戻る: the field at the status screen's place with its hit points rewritten.
    st.left = 300;
    f.g.s.Player_status(PS::hp) = 130;
    Command_modoru_Click(f.g);
    EXPECT_EQ(f.g.main.focus, &f.g.main.Picture_kazari);  // on the view, where Enter opens nothing
    EXPECT_TRUE(f.g.main.visible);
    EXPECT_FALSE(st.visible);
    EXPECT_EQ(f.g.main.left, 300);
    EXPECT_EQ(f.g.main.Label_tairyoku.caption, QStringLiteral("130/150"));
}
