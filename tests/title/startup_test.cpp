#include "core/player_id.h"
#include "core/save_file.h"
#include "events/wired_game.h"
#include "test_game.h"
#include "title/startup.h"
#include "windows/views.h"

#include <gtest/gtest.h>

namespace {
// A saved game facing `direction`, with or without a game to continue.
QByteArray saved_game(bool exists, int direction)
{
    ScriptedPlatform p;
    WiredGame g(p);
    g.s.Message_speed = 2;
    g.s.Data_exists = exists;
    g.s.Player_name = QStringLiteral("花子");
    Set_status(g.s, {3139062, 4, 90, 200, 10, 15, 8, 1, 500, 60, 0, 0, 1, direction, 0, 0, 0});
    Set_bag(g.s, {{1, 1}});
    g.s.Area_count(2) = 3;
    g.s.Area_count(4) = -3;
    g.s.Area_count2(2) = 147;
    g.s.Area_count2(4) = -147;
    g.s.Map_tile(23, 25) = 5;
    return Save_encode(g.s);
}

// Answers the four digit draws of a Player ID and lets the map draw open ground.
void script_new_game(ScriptedPlatform& p, QStringList names)
{
    for (const QString& n : names) p.input_answers.push_back(n);
    p.give_draws({{3, 9}, {1, 9}, {9, 9}, {6, 9}});
    p.fallback_random = 0.0;
}
}

TEST(Startup, OffersToContinueOnlyASavedGame)
{
    for (bool exists : {true, false}) {
        InTempFolder folder;
        folder.write(saved_game(exists, 2));
        ScriptedPlatform p;
        WiredGame g(p);
        Form_title_Load(g);
        Title_show(g);
        EXPECT_EQ(g.title.Command_tudukikara.enabled, exists);
        EXPECT_EQ(g.title.focus, exists ? &g.title.Command_tudukikara : &g.title.Command_hajimekara);
        EXPECT_EQ(g.s.Player_pos(1), 25);
        EXPECT_EQ(g.s.Player_pos(2), 25);
        EXPECT_TRUE(p.transcript.contains("seed"));
        EXPECT_EQ(g.shop.Picture_shop.ops, std::vector<DrawOp>({{ImageList::shop, 1, 0, 0}}));  // the shop's picture
    }
}

TEST(Startup, WithoutASaveFileTheProgramEndsWithAnError)
{
    InTempFolder folder;
    ScriptedPlatform p;
    WiredGame g(p);
    EXPECT_THROW(Form_title_Load(g), ProgramEnded);
    ASSERT_FALSE(p.transcript.isEmpty());
    EXPECT_TRUE(p.transcript.first().startsWith("box エラー: "));
    EXPECT_FALSE(g.title.visible);
}

TEST(Startup, ContinuingShowsTheSavedGameFacingItsDirection)
{
    InTempFolder folder;
    folder.write(saved_game(true, 2));
    ScriptedPlatform p;
    WiredGame g(p);
    Form_title_Load(g);
    Title_show(g);
    g.title.left = 100;
    g.title.top = 80;
    // Left over from a boss battle lost before the title came back: neither is in the file.
    g.s.Boss_battle = true;
    g.s.Map_seen(1, 1) = true;
    Command_tudukikara_Click(g);
    EXPECT_FALSE(g.s.Boss_battle);
    EXPECT_FALSE(g.s.Map_seen(1, 1));
    EXPECT_TRUE(g.s.Map_seen(25, 26));  // the map starts from what the view shows
    EXPECT_TRUE(g.main.visible);
    EXPECT_FALSE(g.title.visible);
    EXPECT_EQ(g.main.left, 100);
    EXPECT_EQ(g.main.top, 80);
    EXPECT_EQ(g.main.focus, &g.main.Picture_kazari);
    EXPECT_EQ(g.main.Label_hougaku.caption, QStringLiteral("東"));
    EXPECT_EQ(g.main.Label_tairyoku.caption, QStringLiteral("90/200"));
    EXPECT_EQ(g.main.Label_basyo(2).caption, QStringLiteral("3"));
    EXPECT_EQ(g.main.Label_basyo(4).caption, QStringLiteral("-3"));
    ASSERT_FALSE(g.main.Picture_back.ops.empty());
    EXPECT_EQ(g.main.Picture_back.ops.front(), (DrawOp{ImageList::haikei, 2, 414, 0}));
    EXPECT_EQ(g.main.Picture_back.refreshes, 1);
}

TEST(NewGame, AsksUntilTheNameFitsAndCanBeSaved)
{
    InTempFolder folder;
    folder.write(saved_game(true, 3));
    ScriptedPlatform p;
    WiredGame g(p);
    Form_title_Load(g);
    Title_show(g);
    // An eight-character name that also holds a character the file cannot keep is
    // only asked again: the length is judged first, so no box names the character.
    script_new_game(p, {"", "八文字の名前です", "say \"hi\"", "café", "éééééééé", "七文字の名前だ"});
    p.transcript.clear();
    Command_hajimekara_Click(g);
    EXPECT_EQ(g.s.Player_name, QStringLiteral("七文字の名前だ"));
    EXPECT_EQ(p.transcript.filter("input 名前登録: 主人公の名前を入力して下さい（最大7文字）").size(), 6);
    EXPECT_EQ(p.transcript.filter("box エラー"),
              QStringList{"box エラー: 「é」は使えない文字です"});  // not the eight é
}

TEST(NewGame, CancellingTheNameGoesBackToTheTitleAsItWas)
{
    const QString kNameBox = QStringLiteral("input 名前登録: 主人公の名前を入力して下さい（最大7文字）");
    for (bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "saved game" : "no saved game");
        InTempFolder folder;
        folder.write(saved_game(exists, 3));
        ScriptedPlatform p;
        WiredGame g(p);
        Form_title_Load(g);
        Title_show(g);
        const QByteArray before = Save_encode(g.s);
        const Control* const focus = g.title.focus;
        // An empty OK is only asked again; the cancel that follows draws nothing and changes nothing.
        p.input_answers = {QString(), std::nullopt};
        p.transcript.clear();
        Command_hajimekara_Click(g);
        EXPECT_EQ(p.transcript, QStringList({kNameBox, kNameBox}));
        EXPECT_EQ(Save_encode(g.s), before);
        EXPECT_TRUE(g.title.visible);
        EXPECT_FALSE(g.main.visible);
        EXPECT_EQ(g.title.focus, focus);
        EXPECT_EQ(g.title.Command_tudukikara.enabled, exists);
        // はじめから again starts the new game as usual.
        script_new_game(p, {"勇者"});
        Command_hajimekara_Click(g);
        EXPECT_EQ(g.s.Player_name, QStringLiteral("勇者"));
        EXPECT_TRUE(g.main.visible);
        EXPECT_FALSE(g.title.visible);
    }
}

TEST(NewGame, SetsTheStartingNumbersInventoryAndMap)
{
    InTempFolder folder;
    folder.write(saved_game(true, 3));
    ScriptedPlatform p;
    WiredGame g(p);
    Form_title_Load(g);
    Title_show(g);
    g.s.Clerk_memory(5, 1) = QStringLiteral("こんにちは");
    g.s.Clerk_memory_count = 4;
    // The loaded game's bosses and a lost boss battle are no part of the new one.
    g.s.Boss_area = 2;
    g.s.Boss_defeated(1) = true;
    g.s.Boss_battle = true;
    script_new_game(p, {"勇者"});
    Command_hajimekara_Click(g);

    const GameState& s = g.s;
    // ID digits 3, 1, 9, 6 at positions 1, 2, 4, 6 give 3 1 3 9 0 6 2.
    EXPECT_EQ(s.Player_status(PS::id), 3139062);
    EXPECT_TRUE(Player_id_checks(QString::number(s.Player_status(PS::id))));
    const i32 start[] = {1, 150, 150, 6, 11, 3, 1, 0, 0, 0, 0, 2, 1, 0, 0, 0};
    for (int i = 2; i <= 17; ++i) EXPECT_EQ(s.Player_status(i), start[i - 2]) << i;
    EXPECT_EQ(s.Item_slot(1, 1), 1);
    EXPECT_EQ(s.Item_slot(1, 2), 1);
    EXPECT_EQ(s.Item_slot(2, 1), 16);
    EXPECT_EQ(s.Item_slot(2, 2), 3);
    for (int i = 3; i <= 38; ++i) EXPECT_EQ(s.Item_slot(i, 1) + s.Item_slot(i, 2), 0) << i;
    EXPECT_EQ(s.Message_speed, 3);
    EXPECT_EQ(s.Clerk_memory_count, 0);
    EXPECT_TRUE(s.Clerk_memory(5, 1).isEmpty());
    EXPECT_TRUE(s.Data_exists);  // the saved game can still be deleted or continued later
    EXPECT_EQ(s.Boss_area, 0);
    for (int d = 1; d <= 4; ++d) EXPECT_FALSE(s.Boss_defeated(d)) << d;
    EXPECT_FALSE(s.Boss_battle);
    for (auto [r, c] : {std::pair{24, 25}, std::pair{25, 25}}) {
        EXPECT_EQ(s.Map_tile(r, c), 0);
        EXPECT_EQ(s.Map_item(r, c), 0);
    }
    EXPECT_TRUE(g.main.visible);
    EXPECT_EQ(g.main.focus, &g.main.Picture_kazari);
    EXPECT_EQ(g.main.Label_hougaku.caption, QStringLiteral("北"));
    EXPECT_EQ(g.main.Label_tairyoku.caption, QStringLiteral("150/150"));
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(g.main.Label_basyo(d).caption, QStringLiteral("0"));
    EXPECT_TRUE(g.main.Command_status.visible);
    EXPECT_FALSE(g.main.Command_kougeki.visible);
    EXPECT_FALSE(g.main.List_item.visible);
}
