/*
 * Tests what a close request does on each screen. InPlay builds a game whose data.dat holds an
 * older save while the game carries newer progress. Its close() runs a request and reports whether
 * ProgramEnded was thrown. The ScriptedPlatform transcript records each box shown, and
 * choice_answers scripts the buttons chosen. Comparing data.dat with the older bytes shows whether
 * anything was saved.
 */
#include "core/save_file.h"
#include "events/wired_game.h"
#include "shop/shop_trade.h"
#include "status/close_request.h"
#include "status/status_menu.h"
#include "status/status_screen.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The transcript form of the three-way close box: title, text, the bracketed buttons, then the
// default button.
const QString kAskSave = QStringLiteral("choice ゲームの終了: ゲームを終了しますか？\n保存していない内容は失われます。 "
                                        "[保存して終了(&S)|保存せずに終了(&Q)|続ける(&C)] 続ける(&C)");
const QString kAskInBattle =
    QStringLiteral("choice ゲームの終了: 戦闘中は保存できません。\n保存せずにゲームを終了しますか？ "
                   "[保存せずに終了(&Q)|続ける(&C)] 続ける(&C)");

// A game in play in a folder whose data.dat holds an older game.
struct InPlay {
    InTempFolder folder;
    ScriptedPlatform p;
    WiredGame g{p};
    QByteArray old_file;

    // The old save is encoded before money becomes 777, so data.dat and the game differ from the
    // start; a file still equal to old_file proves nothing was saved.
    InPlay()
    {
        Set_hero(g.s);
        old_file = Save_encode(g.s);
        folder.write(old_file);
        g.s.Player_status(PS::money) = 777;  // progress since the last save
        g.main.visible = true;
    }
    // Reads data.dat from the current directory, which the InTempFolder made current; an empty
    // array comes back when it cannot be opened, for example when data.dat is a folder.
    QByteArray file() const
    {
        QFile f(QStringLiteral("data.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs the close request (or another way of ending); true when the program ended.
    bool close(const std::function<void(Game&)>& request = Game_close_request)
    {
        // A request that returns means the game goes on; ending is signalled only by ProgramEnded,
        // which must carry exit code 0.
        try {
            request(g);
            return false;
        } catch (const ProgramEnded& e) {
            EXPECT_EQ(e.exit_code, 0);
            return true;
        }
    }
};
}

TEST(CloseRequest, TheTitleScreenEndsAtOnce)
{
    InPlay play;
    play.g.main.visible = false;
    play.g.title.visible = true;
    EXPECT_TRUE(play.close());
    EXPECT_EQ(play.p.transcript, QStringList{"end"});
    EXPECT_EQ(play.file(), play.old_file);
}

TEST(CloseRequest, EveryScreenOfPlayAsksAndGoingOnIsTheDefault)
{
    const struct {
        const char* screen;
        std::function<void(Game&)> go_there;
        std::function<void(Game&)> request = Game_close_request;
    } screens[] = {
        {"field", [](Game&) {}},
        {"status screen", [](Game& g) { Command_status_Click(g); }},
        {"shop", [](Game& g) { Shop_enter(g); }},
        {"status menu's quit", [](Game& g) { Command_status_Click(g); }, Menu_quit_Click},
    };
    const struct {
        int answer;
        bool ends;
        bool saved;
    } answers[] = {{0, true, true}, {1, true, false}, {2, false, false}};
    // Four screens times three answers gives twelve fresh games, each with its own folder, so no
    // save leaks into the next case.
    for (const auto& screen : screens)
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(screen.screen) + " answer " + std::to_string(a.answer));
            InPlay play;
            screen.go_there(play.g);
            // Cleared after reaching the screen, so first() is the close box rather than anything
            // entering the screen showed.
            play.p.transcript.clear();
            play.p.choice_answers = {a.answer};
            EXPECT_EQ(play.close(screen.request), a.ends);
            EXPECT_EQ(play.p.transcript.first(), kAskSave);
            if (a.saved) {
                auto saved = std::make_unique<GameState>();
                // Save_decode returns nullopt on success; the decoded money of 777 shows the newer
                // progress was written.
                ASSERT_EQ(Save_decode(play.file(), *saved), std::nullopt);
                EXPECT_EQ(saved->Player_status(PS::money), 777);
                EXPECT_TRUE(saved->Data_exists);  // saved as the menu saves: つづきから is offered
            } else {
                EXPECT_EQ(play.file(), play.old_file);
            }
        }
}

TEST(CloseRequest, AGameThatDataDatHoldsAsItStandsEndsAtOnce)
{
    // Just saved, or just continued: nothing can be lost.
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "saved");
        InPlay play;
        // Marking the game continuable and writing it before Data_load leaves the game equal to
        // data.dat, as after a continue.
        if (loaded) {
            play.g.s.Data_exists = true;
            play.folder.write(Save_encode(play.g.s));
            Data_load(play.g);
        } else {
            ASSERT_TRUE(Game_save(play.g));
        }
        play.p.transcript.clear();
        EXPECT_TRUE(play.close());
        EXPECT_EQ(play.p.transcript, QStringList{"end"});
    }
    // One change since, or a game only deleted (a save would make it one to continue again): the box asks.
    for (const auto& change : std::initializer_list<std::function<void(InPlay&)>>{
             [](InPlay& p) {
                 ASSERT_TRUE(Game_save(p.g));
                 p.g.s.Player_status(PS::money) += 1;
             },
             [](InPlay& p) {
                 ASSERT_TRUE(Game_save(p.g));
                 p.g.s.Message_speed = 4;
             },
             [](InPlay& p) {
                 // The file then matches the game but is marked as nothing to continue, so closing
                 // still asks.
                 p.g.s.Data_exists = false;
                 ASSERT_TRUE(Data_save(p.g));
             },
         }) {
        InPlay play;
        change(play);
        play.p.transcript.clear();
        play.p.choice_answers = {2};
        EXPECT_FALSE(play.close());
        EXPECT_EQ(play.p.transcript, QStringList{kAskSave});
    }
    // In a battle the box asks as before, saved or not.
    InPlay play;
    ASSERT_TRUE(Game_save(play.g));
    // A nonzero battle_lock marks a battle; the transcript was not cleared after the save, so
    // last() is checked.
    play.g.s.Player_status(PS::battle_lock) = 1;
    play.p.choice_answers = {1};
    EXPECT_FALSE(play.close());
    EXPECT_EQ(play.p.transcript.last(), kAskInBattle);
}

TEST(CloseRequest, ABattleCannotBeSavedSoOnlyEndingWithoutSavingIsOffered)
{
    // In battle, answer 0 is ending without saving and 1 is going on; data.dat is unchanged either
    // way.
    for (const auto& [answer, ends] : {std::pair{0, true}, {1, false}}) {
        InPlay play;
        play.g.s.Player_status(PS::battle_lock) = 1;
        play.p.choice_answers = {answer};
        EXPECT_EQ(play.close(), ends);
        EXPECT_EQ(play.p.transcript.first(), kAskInBattle);
        EXPECT_EQ(play.file(), play.old_file);
    }
}

TEST(CloseRequest, ASaveThatFailsShowsItsErrorAndTheGameGoesOn)
{
    InPlay play;
    // Replacing data.dat with a folder makes the save fail.
    QFile::remove(QStringLiteral("data.dat"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("data.dat")));
    play.g.s.Data_exists = false;
    play.p.choice_answers = {0};
    EXPECT_FALSE(play.close());
    // Exactly two entries: the close box, then the save error box.
    ASSERT_EQ(play.p.transcript.size(), 2);
    EXPECT_TRUE(play.p.transcript[1].startsWith(
        QStringLiteral("box エラー: ゲームデータを data.dat に保存できませんでした（")));
    EXPECT_FALSE(play.g.s.Data_exists);  // as before the failed save
    EXPECT_EQ(play.g.s.Player_status(PS::money), 777);
}
