#include "battle/battle_commands.h"
#include "core/save_file.h"
#include "events/wired_game.h"
#include "field/field_screen.h"
#include "status/item_menu.h"
#include "status/status_menu.h"
#include "status/status_screen.h"
#include "test_game.h"
#include "title/startup.h"
#include "windows/views.h"

#include <QFile>
#include <gtest/gtest.h>

// A whole stretch of play through the window models: a new game, a walk, a
// battle won, the status screen, an item used and a save that a second game reads back.
TEST(PlayFlow, NewGameWalkBattleStatusSaveAndContinue)
{
    InTempFolder folder;
    QFile fresh(QStringLiteral(ASSETS_DIR "/data.dat"));  // as a new installation has it
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    folder.write(fresh.readAll());
    ScriptedPlatform p;
    WiredGame g(p);
    p.fallback_random = 0.0;
    Form_title_Load(g);
    Title_show(g);
    EXPECT_FALSE(g.title.Command_tudukikara.enabled);

    // はじめから: the name, then the ID's digits and an open map (every draw 0).
    p.input_answers = {QStringLiteral("花子")};
    g.title.Command_hajimekara.on_click();
    ASSERT_TRUE(g.main.visible);
    EXPECT_EQ(g.main.focus, &g.main.Picture_kazari);

    // A step with a middling draw meets nobody; the next, with a draw of 0, meets an enemy.
    p.fallback_random = 0.5;
    g.main.Image2.on_click();
    EXPECT_EQ(g.s.Player_status(PS::battle_lock), 0);
    EXPECT_EQ(g.main.focus, &g.main.Picture_kazari);
    p.fallback_random = 0.0;
    g.main.on_key(Key::e);
    ASSERT_EQ(g.s.Player_status(PS::battle_lock), 1);
    EXPECT_TRUE(g.main.Label_serifu.caption.endsWith(QStringLiteral("が現れた！")));

    // Attack until the enemy falls; it leaves an item behind, and the hero takes it.
    p.box_answers = {Answer::Yes};
    for (int round = 0; round < 50 && g.s.Player_status(PS::battle_lock) == 1; ++round)
        g.main.Command_kougeki.on_click();
    ASSERT_EQ(g.s.Player_status(PS::battle_lock), 0);
    ASSERT_GT(g.s.Player_status(PS::hp), 0);
    EXPECT_GT(g.s.Player_status(PS::experience), 0);
    EXPECT_TRUE(g.main.Command_status.visible);
    EXPECT_EQ(g.s.Player_status(PS::slots_used), 3);

    // The status screen: 元気プリン heals what the battle cost.
    g.s.Player_status(PS::hp) = std::min(g.s.Player_status(PS::hp), 100);
    const int hp = g.s.Player_status(PS::hp);
    g.main.Command_status.on_click();
    ASSERT_TRUE(g.status.visible);
    EXPECT_EQ(g.status.Text_status(1).caption, QStringLiteral("花子"));
    g.status.List_item.set_selected(1);
    g.status.List_item.on_key(Key::enter);
    EXPECT_EQ(g.s.Player_status(PS::hp), hp + 30);
    EXPECT_EQ(g.status.Text_status(3).caption, QStringLiteral("%1/150").arg(hp + 30));
    EXPECT_EQ(g.status.List_item.entries.at(1), QStringLiteral("元気プリン[2]"));

    g.status.gs.on_click();
    g.status.Command_modoru.on_click();
    EXPECT_TRUE(g.main.visible);
    EXPECT_EQ(g.main.Label_tairyoku.caption, QStringLiteral("%1/150").arg(hp + 30));

    // A second game continues from the file with the same state.
    ScriptedPlatform p2;
    WiredGame again(p2);
    Form_title_Load(again);
    EXPECT_TRUE(again.title.Command_tudukikara.enabled);
    again.title.Command_tudukikara.on_click();
    EXPECT_EQ(Save_encode(again.s), Save_encode(g.s));
    EXPECT_EQ(again.main.Label_tairyoku.caption, g.main.Label_tairyoku.caption);
}
