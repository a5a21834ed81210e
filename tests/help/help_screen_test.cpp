/*
 * Tests the help window. The first test checks that each page's option caption and text match
 * kPages, with the save folder put in for <folder>. The second checks that Help_toggle opens the
 * page for the current screen, places and focuses it, and closes it again without platform calls
 * or any change to the saved state. The third checks that a new game shows the F1 hint until the
 * hero's first step or turn. Each case builds its own WiredGame over a ScriptedPlatform, so no
 * state carries between cases.
 */
#include "core/save_file.h"
#include "events/wired_game.h"
#include "field/field_screen.h"
#include "help/help_screen.h"
#include "shop/shop_trade.h"
#include "status/status_screen.h"
#include "test_game.h"
#include "title/startup.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {
// What the player reads on each page, in the order of the options, the save folder
// written as <folder>. A page added to the help's table is added here too.
const char* const kPages[][2] = {
    {"フィールド",
     "E キー・↑ キー：前に進みます（景色の真ん中をクリックしても同じ）。\n"
     "S キー・← キー：左を向きます（景色の左端をクリック）。\n"
     "F キー・→ キー：右を向きます（景色の右端をクリック）。\n"
     "M キー：地図を開きます・閉じます。\n"
     "status ボタン（Tab キーで選んで Enter キー）：ステータス画面を開きます。\n"
     "F1 キー：この操作説明を開きます・閉じます。\n"
     "F2 キー：これまでのメッセージ（履歴）を開きます・閉じます。\n"
     "Ctrl+＋ キー・Ctrl+－ キー：すべての画面を大きく・小さくします（Ctrl+0 キーで元の大きさ）。\n\n"
     "左下の数字\n"
     "・体力：今の体力／最大の体力。0 になると力尽きて、最後に保存したところからやり直しです。\n"
     "・真ん中の字が向いている方角、その上・右・下・左の数字が北・東・南・西のエリアの番号です。"
     "ある方角へ 49 歩ほど進むごとに、その方角のエリアが 1 増え、反対の方角は 1 減ります。\n"
     "・遠いエリアほど強い敵が出ます。ある方角のエリアが 10 になると、その方角のボスが現れることがあります。"},
    {"戦闘", "敵に出会うと戦闘になります。ボタンをクリックするか、Tab キーで選んで Enter キーで押します。\n"
             "・攻撃：敵を攻撃します。\n"
             "・アイテム：アイテムを一つ選んで「決定」で使います。武器は使うと装備します。\n"
             "・合成：アイテムを二つ選んで合成し、新しいアイテムを作ります。\n"
             "・逃げる：逃げます。失敗することもあります。\n"
             "一覧は「キャンセル」か Esc キーで閉じます。\n\n"
             "敵の体力を 0 にすると勝ちです。経験値とお金が入り、アイテムを落とすこともあります。"
             "戦闘中はゲームデータを保存できません。"
             "戦闘のメッセージは、F2 キーの履歴で読み返せます。"},
    {"アイテム", "アイテムの一覧では、↑↓ キーかクリックで選び、「決定」か Enter キーで決めます。"
                 "「キャンセル」か Esc キーで一覧を閉じます。\n\n"
                 "同じアイテムは 9 個まで持てます。\n"
                 "戦闘の外では、ステータス画面の「使う」「合成」でアイテムを使ったり合成したりできます。\n"
                 "宝の山や木の中で見つけたアイテムは、「はい」で手に入ります。"},
    {"ステータス", "ステータス画面では、主人公の数値と持ち物が見られます。\n\n"
                   "アイテムの欄：「使う」「合成」「あげる」「もらう」を選びます（矢印キーでも選べます）。\n\n"
                   "メニュー（Alt+M キー）\n"
                   "・メッセージスピード変更（M）：戦闘のメッセージの速さ。1 が速く、5 が遅くなります。\n"
                   "・ゲームデータを保存する（S）\n"
                   "・ゲームデータを消去する（C）：次に保存するまで「つづきから」が選べなくなります。\n"
                   "・ゲームを終了する（X）：保存していない内容があるときは、保存するか尋ねます。\n\n"
                   "「戻る」でフィールドに戻ります。"},
    {"店", "店に入ると、店員が相手をしてくれます。\n"
           "・買う：品物を選んで「決定」、個数（1～9）を入力します。\n"
           "・売る：持ち物を選んで「決定」、個数を入力します。\n"
           "・話す：下の欄に言葉を入力して Enter キー。店員は教えた言葉を覚えて、返事をくれるようになります。\n"
           "・店を出る：フィールドに戻ります。\n"
           "一覧は「キャンセル」か Esc キーで閉じます。"},
    {"交換",
     "友だちのゲームにアイテムをあげられます。二つのゲームはつながりません。パスワードを読み合います。\n"
     "1. もらう人：ステータス画面で「もらう」を選び、あげる人の ID を入力します。パスワード1 が出ます。\n"
     "2. あげる人：「あげる」を選び、アイテムを選んで「決定」、個数とパスワード1 を入力します。"
     "「はい」でアイテムが渡り、ゲームデータが保存されて、パスワード2 が出ます。\n"
     "3. もらう人：「受け取る」を押してパスワード2 を入力し、「はい」で受け取ります。ゲームデータが保存されます。\n"
     "パスワードは、出た行をそのままコピーして貼り付けても読めます。「中止」で受け取りをやめられます。"},
    {"保存", "ゲームデータは一つだけで、次のファイルに保存されます。\n<folder>/data.dat\n\n"
             "ステータス画面のメニュー「ゲームデータを保存する」で保存します。アイテムの交換でも保存されます。\n"
             "体力が 0 になると、最後に保存したところからやり直しです。\n"
             "ウィンドウを閉じるとき、保存していない内容があれば、保存するかどうかを聞かれます。"},
};

// Fixture for the help tests: a temp folder, a scripted platform and a wired game with a hero set
// and the main window shown at (100, 80). The F1 test checks the help window's position against
// that point. Members are built in declaration order, so the folder exists before the game and is
// destroyed after it, and p exists before g takes it.
struct Helped {
    InTempFolder folder;
    ScriptedPlatform p;
    WiredGame g{p};
    Helped()
    {
        Set_hero(g.s);
        g.main.visible = true;
        g.main.left = 100;
        g.main.top = 80;
    }
    // Scans pages 1 to kHelpPages and returns the first whose option is set, or 0 when none is.
    // The F1 test stops on 0 through ASSERT_NE, so a toggle that selects no page never reaches
    // Option_page(0).
    int page() const
    {
        for (int k = 1; k <= kHelpPages; ++k)
            if (g.help.Option_page(k).value) return k;
        return 0;
    }
};
}

TEST(Help, EveryPageReadsAsWritten)
{
    Helped h;
    Help_toggle(h.g);
    // Stops the test if kPages and the help's table differ in length, so the loop's kPages[k - 1]
    // never reads past the array and a page added to only one side fails here.
    ASSERT_EQ(std::size(kPages), static_cast<std::size_t>(kHelpPages));
    for (int k = 1; k <= kHelpPages; ++k) {
        SCOPED_TRACE(k);
        // Selecting option k must show its own text. The expected text replaces <folder> with the
        // current path, so the save page reads that path followed by /data.dat.
        Option_select(h.g.help, h.g.help.Option_page(k));
        EXPECT_EQ(h.g.help.Option_page(k).caption, QString::fromUtf8(kPages[k - 1][0]));
        EXPECT_EQ(h.g.help.Label_setumei.caption,
                  QString::fromUtf8(kPages[k - 1][1]).replace(QStringLiteral("<folder>"), QDir::currentPath()));
    }
}

TEST(Help, F1OpensThePageOfTheScreenAndTakesNothingFromPlay)
{
    // Each entry puts a fresh game on one screen and names the page caption F1 must open there.
    // The title screen opens the same field page as the field itself, and a battle is reached only
    // by setting battle_lock to 1.
    const struct {
        const char* screen;
        std::function<void(Game&)> go_there;
        const char* page;  // its option's caption
    } screens[] = {
        {"title", [](Game& g) { Form_switch(g.main, g.title); }, "フィールド"},
        {"field", [](Game&) {}, "フィールド"},
        {"battle", [](Game& g) { g.s.Player_status(PS::battle_lock) = 1; }, "戦闘"},
        {"status screen", [](Game& g) { Command_status_Click(g); }, "ステータス"},
        {"shop", [](Game& g) { Shop_enter(g); }, "店"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.screen);
        Helped h;
        screen.go_there(h.g);
        // The encoded save taken before F1 lets the test prove that opening and closing help
        // changes nothing the save holds. Clearing the transcript leaves only the platform calls
        // made by the two toggles.
        const QByteArray before = Save_encode(h.g.s);
        h.p.transcript.clear();
        Help_toggle(h.g);
        EXPECT_TRUE(h.g.help.visible);
        ASSERT_NE(h.page(), 0);
        EXPECT_EQ(h.g.help.Option_page(h.page()).caption, QString::fromUtf8(screen.page));
        EXPECT_EQ(h.g.help.focus, &h.g.help.Option_page(h.page()));
        // The expected 124 and 104 are the main window's 100 and 80, each plus 24.
        EXPECT_EQ(h.g.help.left, 124);  // over the window the player looks at, a little aside
        EXPECT_EQ(h.g.help.top, 104);
        Help_toggle(h.g);  // F1 again closes it
        EXPECT_FALSE(h.g.help.visible);
        EXPECT_TRUE(h.p.transcript.isEmpty());  // no pause, no box
        EXPECT_EQ(Save_encode(h.g.s), before);
    }
}

TEST(Help, ANewGameOpensWithTheHintUntilTheFirstStepOrTurn)
{
    // Runs the same check for both ways of moving, a click on Image2 and a turn.
    for (const auto& move : std::initializer_list<std::function<void(Game&)>>{[](Game& g) { Image2_Click(g); },
                                                                              [](Game& g) { Field_turn(g, +1); }}) {
        InTempFolder folder;
        ScriptedPlatform p;
        WiredGame g(p);
        // A fixed fallback gives any random draw made while starting a new game a known value, and
        // the scripted answer fills the name prompt.
        p.fallback_random = 0.5;
        g.title.visible = true;
        p.input_answers = {QStringLiteral("花子")};
        Command_hajimekara_Click(g);
        EXPECT_EQ(g.main.Label_serifu.caption, QStringLiteral("F1 キーで操作説明を開きます。"));
        move(g);
        EXPECT_EQ(g.main.Label_serifu.caption, QString());
    }
}
