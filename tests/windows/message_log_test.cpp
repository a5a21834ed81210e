#include "battle/battle_commands.h"
#include "battle/battle_end.h"
#include "battle/battle_start.h"
#include "core/content.h"
#include "core/save_file.h"
#include "events/window_table.h"
#include "help/log_screen.h"
#include "items/inventory.h"
#include "status/status_screen.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
// The level-5 hero of the screen tests on the field, about to meet 巨大アリ.
struct Logged : ShowingGame {
    Logged()
    {
        Set_hero(g.s);
        g.main.visible = true;
    }
    // 巨大アリ Lv.5 (HP 500, attack 25, defense 15) appears.
    void meet()
    {
        GameState& s = g.s;
        s.Player_status(PS::battle_lock) = 1;
        s.Enemy_status(ES::number) = 1;
        s.Enemy_status(ES::level_offset) = 0;
        p.give_draws({{1, 4}, {1, 4}});
        Battle_start(g);
        s.Enemy_status(ES::hp) = s.Enemy_status(ES::hp_max) = 500;
        s.Enemy_status(ES::attack) = 25;
        s.Enemy_status(ES::defense) = 15;
        s.Enemy_status(ES::experience) = 8;
        s.Enemy_status(ES::money) = 52;
    }
    QString log() const { return g.log.Text_rireki.caption; }
};

// Runs the key that acts alike on every window.
void press(Game& g, int key_code)
{
    for (const GlobalKey& k : Game_global_keys())
        if (k.key_code == key_code) k.handler(g);
}
}

TEST(MessageLog, EachBattlesLinesFollowItsHeadingInTheOrderShown)
{
    Logged l;
    const int drop = Enemy_carried_item(1);

    l.meet();
    l.p.give_draws({{3, 5}, {1, 5}});  // 17 dealt, 15 taken
    l.g.main.Command_kougeki.on_click();
    l.g.s.Enemy_status(ES::hp) = 1;
    l.p.give_draws({{2, 5}, {1, 50}});  // 16 dealt, and the enemy leaves what it carried
    l.p.box_answers = {Answer::Yes};
    l.g.main.Command_kougeki.on_click();
    ASSERT_EQ(l.g.s.Player_status(PS::battle_lock), 0);

    l.p.box_answers = {Answer::Yes};  // a treasure on the field
    Item_offer(l.g, 16, QStringLiteral("元気プリンを見つけました、手に入れますか？"));

    l.meet();
    l.p.give_draws({{1, 5}});  // the run succeeds
    l.g.main.Command_nigeru.on_click();

    EXPECT_EQ(l.log(), QStringLiteral("―― 戦闘 1 ――\n"
                                      "巨大アリLv.5が現れた！\n"
                                      "巨大アリLv.5に17ダメージ与えた！\n"
                                      "巨大アリLv.5の攻撃、15ダメージ受けた！\n"
                                      "どうしますか？\n"
                                      "巨大アリLv.5に16ダメージ与えた！\n"
                                      "巨大アリLv.5を倒した。8の経験値と52円を手に入れた。\n") +
                           Item_name(drop) +
                           QStringLiteral("を手に入れた。\n\n"
                                          "―― フィールド ――\n"
                                          "元気プリンを手に入れた。\n\n"
                                          "―― 戦闘 2 ――\n"
                                          "巨大アリLv.5が現れた！\n"
                                          "逃げるのに成功しました。"));
    // What the message area said at each pause is in the log, as it was said.
    for (const QString& said : l.p.transcript.filter(QStringLiteral("serifu: ")))
        EXPECT_TRUE(l.log().contains(said.mid(8))) << said.toStdString();
    EXPECT_EQ(l.g.log.window->caption, QStringLiteral("履歴"));
}

TEST(MessageLog, KeepsTheNewest200LinesEachLineOfATextOnceUnderItsHeading)
{
    Logged l;
    l.meet();
    Message_show(l.g, QStringLiteral("一行目\n二行目"));  // each line of a text is a line of its own
    Message_show(l.g, QStringLiteral("一行目\n二行目"));  // shown already: not again
    Battle_close(l.g);
    for (int i = 1; i <= kMessageLogLines - 2; ++i) Message_show(l.g, QStringLiteral("行%1").arg(i));
    ASSERT_EQ(l.g.messages.lines.size(), static_cast<std::size_t>(kMessageLogLines));
    // The oldest line went first; the battle's lines left keep their heading.
    EXPECT_TRUE(l.log().startsWith(QStringLiteral("―― 戦闘 1 ――\n一行目\n二行目\n\n―― フィールド ――\n行1\n")));
    EXPECT_TRUE(l.log().endsWith(QStringLiteral("行197\n行198")));

    for (int i = kMessageLogLines - 1; i <= kMessageLogLines + 1; ++i) Message_show(l.g, QStringLiteral("行%1").arg(i));
    EXPECT_TRUE(l.log().startsWith(QStringLiteral("―― フィールド ――\n行2\n")));
    EXPECT_TRUE(l.log().endsWith(QStringLiteral("行200\n行201")));
    EXPECT_EQ(l.log().count(u'\n') + 1, kMessageLogLines + 1);  // the lines and their one heading
}

TEST(MessageLog, F2OpensAndClosesItOnTheFieldAndInABattleAndTakesNothingFromPlay)
{
    for (bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle" : "field");
        Logged l;
        if (battle) l.meet();
        const QByteArray before = Save_encode(l.g.s);
        const QString said = l.g.main.Label_serifu.caption;
        l.p.transcript.clear();

        press(l.g, Key::f2);
        EXPECT_TRUE(l.g.log.visible);
        EXPECT_TRUE(l.g.main.visible);
        press(l.g, Key::f2);
        EXPECT_FALSE(l.g.log.visible);
        // Escape on the log, and its close box, close it and nothing else.
        press(l.g, Key::f2);
        l.g.log.on_key(Key::escape);
        EXPECT_FALSE(l.g.log.visible);
        press(l.g, Key::f2);
        l.g.log.on_close();
        EXPECT_FALSE(l.g.log.visible);

        EXPECT_TRUE(l.p.transcript.isEmpty());  // no pause, no box
        EXPECT_EQ(Save_encode(l.g.s), before);
        EXPECT_EQ(l.g.main.Label_serifu.caption, said);
    }
}

TEST(MessageLog, OnTheLogTheFieldsKeysActOnlyWhileTheFieldIsShown)
{
    Logged l;
    press(l.g, Key::f2);
    l.p.give_draws({{2, 4}});
    l.g.log.on_key(Key::f);  // turns right, as on the field
    EXPECT_EQ(l.g.s.Player_status(PS::direction), 2);
    Command_status_Click(l.g);
    l.g.log.on_key(Key::f);  // the status screen stands there: nothing
    EXPECT_EQ(l.g.s.Player_status(PS::direction), 2);
    EXPECT_TRUE(l.g.log.visible);
}

TEST(MessageLog, AFallEndsTheBattlesLinesAndTheLogOutlivesIt)
{
    InTempFolder folder;
    Logged l;
    folder.write(Save_encode(l.g.s));
    l.meet();
    Hero_down(l.g);
    ASSERT_TRUE(l.g.title.visible);
    l.g.main.visible = true;  // the game goes on from the save
    Message_show(l.g, QStringLiteral("F1 キーで操作説明を開きます。"));
    EXPECT_EQ(l.log(), QStringLiteral("―― 戦闘 1 ――\n巨大アリLv.5が現れた！\n力尽きた・・・。\n\n"
                                      "―― フィールド ――\nF1 キーで操作説明を開きます。"));
}
