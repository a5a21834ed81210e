#include "windows/views.h"
#include "core/save_file.h"
#include "items/item_list.h"
#include "events/wired_game.h"
#include "status/item_menu.h"
#include "status/status_menu.h"
#include "status/status_screen.h"
#include "test_game.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// A level-5 hero on the field, about to open the status screen.
struct OnField {
    ScriptedPlatform p;
    WiredGame g{p};

    explicit OnField(const Bag& bag = {{1, 1}, {16, 3}})
    {
        g.s.Message_speed = 3;
        g.s.Player_name = QStringLiteral("勇者");
        Set_status(g.s, {3139062, 5, 100, 150, 25, 30, 10, 1, 500, 60, 0, 0, 0, 1, 0, 0, 0});
        Set_bag(g.s, bag);
        g.main.visible = true;
        g.main.left = 120;
        g.main.top = 80;
    }
    void open() { Command_status_Click(g); }
    QString text() const { return g.status.Text_setumei.caption; }
};

QByteArray read_data_file()
{
    QFile f(QStringLiteral("data.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

TEST(StatusShow, WritesEveryNumberIntoItsBox)
{
    OnField f;
    f.open();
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
        {1, 5, 0, 0, "7", "なし"},                                // 1 x 6 x 2 - 5
        {1, 12, 0, 0, "0", "なし"},                               // the threshold reached, the level not yet raised
        {3, 99999, 1, 0, "0", "毒。"},                            // far past it: never negative
        {99, 5, 0, 1, "--", "ハイパーシューズ装備。"},            // the last level
        {98, 0, 1, 1, "58212", "毒。ハイパーシューズ装備。"},     // 98 x 6 x 99
    };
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
    st.Command_cansel.visible = st.Command_chusi.visible = st.Command_morau.visible = true;
    st.List_item.visible = false;
    f.g.main.Label_serifu.caption = QStringLiteral("元気プリンを手に入れた。");
    f.g.s.Item_mode = IM::gousei_partner;

    f.open();
    EXPECT_EQ(f.g.s.Item_mode, IM::use);
    EXPECT_TRUE(st.Option_item(Option::use).value);
    EXPECT_FALSE(st.Option_item(Option::gousei).value);
    EXPECT_EQ(st.focus, &st.Option_item(Option::use));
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
        {25, {zero_based(2, 3), {2, 4}, zero_based(3, 6)}, 19, 0},   // 16 + 3, offset 2 - 2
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
                  Item_name(c.item) + QStringLiteral("を使った。") + Enemy_label(f.g.s) +
                      QStringLiteral("が現れた！"));
        EXPECT_EQ(f.g.s.Item_slot(2, 2), 1);  // one used up
        EXPECT_TRUE(f.p.randoms.empty());
    }
}

TEST(StatusMenu, MessageSpeedAnswers)
{
    struct Case {
        const char* answer;
        int speed;
        const char* box;  // the error box, or empty
    } cases[] = {
        {"3", 3, ""},
        {"5", 5, ""},
        {"0", 2, "範囲外の数値です"},
        {"7", 2, "範囲外の数値です"},
        {"12", 2, "文字数の制限を超えています"},
        {"a", 2, "数字以外の文字が含まれています"},
        {"３", 3, ""},  // full-width, as an input method types it
        {" 4 ", 4, ""},  // spaces around it are set aside
        {" ", 2, "数字以外の文字が含まれています"},
        {"😀", 2, "数字以外の文字が含まれています"},  // one character, though two UTF-16 units
        {"12", 2, "文字数の制限を超えています"},
        {"x9", 2, "文字数の制限を超えています"},  // too long and not a number: the length answers
        {"", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        OnField f;
        f.g.s.Message_speed = 2;
        f.open();
        f.p.input_answers = {QString::fromUtf8(c.answer)};
        Menu_speed_Click(f.g);
        QStringList expected{"input メッセージスピード変更: メッセージスピードを入力して下さい(速1---5遅)現在の設定:2"};
        if (c.box[0] != '\0') expected << QStringLiteral("box エラー: ") + QString::fromUtf8(c.box);
        EXPECT_EQ(f.p.transcript, expected);
        EXPECT_EQ(f.g.s.Message_speed, c.speed);
        EXPECT_EQ(f.text(), c.speed != 2 ? QStringLiteral("メッセージスピードを変更しました。")
                                          : QStringLiteral("使うアイテムを選んで下さい。"));
    }
}

TEST(StatusMenu, SaveDeleteAndSaveAgain)
{
    InTempFolder folder;
    OnField f;
    f.open();

    // Nothing saved yet: there is nothing to delete.
    Menu_delete_Click(f.g);
    EXPECT_EQ(f.p.transcript.last(), QStringLiteral("box エラー: 現在、ゲームデータはありません"));
    EXPECT_TRUE(read_data_file().isEmpty());

    Menu_save_Click(f.g);
    EXPECT_EQ(f.text(), QStringLiteral("ゲームデータを保存しました。"));
    const QByteArray saved = read_data_file();
    EXPECT_EQ(saved, Save_encode(f.g.s));
    EXPECT_TRUE(f.g.s.Data_exists);

    // No (the default) keeps everything.
    f.p.box_answers = {Answer::No};
    Menu_delete_Click(f.g);
    EXPECT_EQ(f.p.transcript.last(), QStringLiteral("box データ: ゲームデータを消去しますか？ [YesNoDefaultNo]"));
    EXPECT_TRUE(f.g.s.Data_exists);
    EXPECT_EQ(read_data_file(), saved);

    // Yes writes the whole game, marked as nothing to continue.
    f.p.box_answers = {Answer::Yes};
    Menu_delete_Click(f.g);
    EXPECT_EQ(f.text(), QStringLiteral("ゲームデータを消去しました。"));
    ScriptedPlatform p2;
    WiredGame loaded(p2);
    Data_load(loaded);
    EXPECT_FALSE(loaded.s.Data_exists);
    EXPECT_EQ(loaded.s.Player_name, QStringLiteral("勇者"));
    Menu_delete_Click(f.g);
    EXPECT_EQ(f.p.transcript.last(), QStringLiteral("box エラー: 現在、ゲームデータはありません"));

    Menu_save_Click(f.g);
    EXPECT_EQ(read_data_file(), saved);
}

TEST(StatusMenu, ADeleteThatCannotBeWrittenKeepsTheGame)
{
    InTempFolder folder;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("data.dat")));  // no file can be written there
    OnField f;
    f.g.s.Data_exists = true;
    f.open();
    f.p.box_answers = {Answer::Yes};
    Menu_delete_Click(f.g);
    ASSERT_EQ(f.p.transcript.size(), 2);
    EXPECT_TRUE(f.p.transcript[1].startsWith(QStringLiteral("box エラー: ゲームデータを data.dat に保存できませんでした（")));
    EXPECT_TRUE(f.g.s.Data_exists);  // the saved game is still there to continue
    EXPECT_EQ(f.text(), QStringLiteral("使うアイテムを選んで下さい。"));
    // Asked again, the delete is offered again rather than refused as if done.
    f.p.box_answers = {Answer::No};
    Menu_delete_Click(f.g);
    EXPECT_EQ(f.p.transcript.last(), QStringLiteral("box データ: ゲームデータを消去しますか？ [YesNoDefaultNo]"));
}

TEST(StatusMenu, QuitEndsAtOnceOnlyWhenNothingIsUnsaved)
{
    InTempFolder folder;
    OnField f;
    f.open();
    // Nothing saved yet: the close box's question, and going on keeps the status screen.
    f.p.choice_answers = {2};
    Menu_quit_Click(f.g);
    ASSERT_EQ(f.p.transcript.size(), 1);
    EXPECT_TRUE(f.p.transcript[0].startsWith(QStringLiteral("choice ゲームの終了: ゲームを終了しますか？")));
    EXPECT_TRUE(f.g.status.visible);
    EXPECT_FALSE(QFile::exists(QStringLiteral("data.dat")));
    // Just saved: it ends at once.
    Menu_save_Click(f.g);
    f.p.transcript.clear();
    EXPECT_THROW(Menu_quit_Click(f.g), ProgramEnded);
    EXPECT_EQ(f.p.transcript, QStringList({"end"}));
}
