#include "core/save_file.h"
#include "on_field.h"
#include "status/status_menu.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
QByteArray read_data_file()
{
    QFile f(QStringLiteral("data.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
        {"３", 3, ""},   // full-width, as an input method types it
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
    EXPECT_TRUE(
        f.p.transcript[1].startsWith(QStringLiteral("box エラー: ゲームデータを data.dat に保存できませんでした（")));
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
