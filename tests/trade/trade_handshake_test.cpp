#include "core/save_file.h"
#include "events/wired_game.h"
#include "status/item_menu.h"
#include "status/status_screen.h"
#include "test_game.h"
#include "trade/developer_codes.h"
#include "trade/trade_codes.h"
#include "trade/trade_handshake.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {
constexpr i32 kGiverId = 3139062;
constexpr i32 kReceiverId = 5247042;
constexpr i32 kOtherId = 8871615;

// What a line shows between 「 and 」: a password.
QString Bracketed(const QString& t)
{
    const qsizetype open = t.indexOf(QChar(u'「'));
    return t.mid(open + 1, t.indexOf(QChar(u'」')) - open - 1);
}

// One player at the status screen of a game of their own, saved in a folder of their own.
struct Player {
    InTempFolder folder;
    ScriptedPlatform p;
    WiredGame g{p};

    Player(i32 id, const Bag& bag)
    {
        g.s.Message_speed = 3;
        g.s.Player_name = QStringLiteral("勇者");
        Set_status(g.s, {id, 5, 100, 150, 25, 30, 10, 1, 500, 60, 0, 0, 0, 1, 0, 0, 0});
        Set_bag(g.s, bag);
        // Every draw the same, so the filler of a password made twice is the same.
        p.fallback_random = Draw_value(2, 9);
        g.main.visible = true;
        Command_status_Click(g);
    }
    QString text() const { return g.status.Text_setumei.caption; }
    // The password shown in the text line, between 「 and 」.
    QString password() const { return Bracketed(text()); }
    // もらう with the giver's ID; returns password 1.
    QString ask(i32 giver)
    {
        p.input_answers = {QString::number(giver)};
        Option_select(g.status, g.status.Option_item(Option::receive));
        return password();
    }
    // あげる of the item in `row`: the count, password 1, and the answer to the
    // question before the save (asked only when password 1 is accepted); returns what the line shows.
    QString give(int row, const QString& count, const QString& request, Answer confirm = Answer::Yes)
    {
        Option_select(g.status, g.status.Option_item(Option::give));
        g.status.List_item.set_selected(row - 1);
        p.input_answers = {count, request};
        p.box_answers = {confirm};
        p.transcript.clear();
        enter();
        g.status.Command_kettei.on_click();
        p.box_answers.clear();  // a refusal came before the question
        return text();
    }
    void receive(const QString& answer, std::deque<Answer> boxes = {Answer::Yes})
    {
        p.input_answers = {answer};
        p.box_answers = std::move(boxes);
        p.transcript.clear();
        enter();
        g.status.Command_morau.on_click();
    }
    // Makes this player's folder the current one, where the game saves.
    void enter() const { ASSERT_TRUE(QDir::setCurrent(folder.dir.path())); }
    // The game as the next start reads it from this player's folder.
    std::unique_ptr<GameState> saved() const
    {
        enter();
        ScriptedPlatform p2;
        WiredGame g2(p2);
        Data_load(g2);
        return std::make_unique<GameState>(g2.s);
    }
    // Puts a folder in the place of data.dat, so that saving fails, or takes it away.
    void block_saving(bool blocked) const
    {
        const QString path = folder.dir.filePath(QStringLiteral("data.dat"));
        if (blocked) QFile::remove(path), QDir().mkdir(path);
        else QDir().rmdir(path);
    }
    // What あげる shows after the game is started again from this player's folder.
    QString give_prompt_after_restart() const
    {
        enter();
        ScriptedPlatform p2;
        WiredGame g2(p2);
        Data_load(g2);
        g2.main.visible = true;
        Command_status_Click(g2);
        Option_select(g2.status, g2.status.Option_item(Option::give));
        return g2.status.Text_setumei.caption;
    }
    // The password 2 that あげる shows after a restart.
    QString password_after_restart() const { return Bracketed(give_prompt_after_restart()); }
    QStringList errors() const { return p.transcript.filter(QStringLiteral("box エラー")); }
    i32 status(int i) const { return g.s.Player_status(i); }
};

QStringList error(const char* text) { return {QStringLiteral("box エラー: ") + QString::fromUtf8(text)}; }
}

TEST(Trade, AWholeTradeBetweenTwoGames)
{
    Player giver(kGiverId, {{1, 1}, {16, 3}, {29, 2}});
    Player receiver(kReceiverId, {{1, 1}, {29, 1}});

    const QString one = receiver.ask(kGiverId);
    EXPECT_EQ(receiver.text(), QStringLiteral("パスワード1は「") + one + QStringLiteral("」です。"));
    EXPECT_EQ(one.size(), kPasswordLength);
    EXPECT_EQ(receiver.status(PS::awaited_giver), kGiverId);
    EXPECT_TRUE(receiver.g.status.Command_morau.visible);
    EXPECT_TRUE(receiver.g.status.Command_chusi.visible);
    EXPECT_FALSE(receiver.g.status.List_item.visible);
    EXPECT_EQ(receiver.g.status.focus, &receiver.g.status.Command_morau);
    // Asking again only shows the wait.
    Option_select(receiver.g.status, receiver.g.status.Option_item(Option::use));
    Option_select(receiver.g.status, receiver.g.status.Option_item(Option::receive));
    EXPECT_EQ(receiver.text(), QStringLiteral("状態：ID3139062さん待ちです。"));

    // The giver gives both 毒消し草: the items leave at once.
    giver.give(3, QStringLiteral("2"), QStringLiteral("「") + one + QStringLiteral("」"));
    EXPECT_EQ(
        giver.p.transcript,
        QStringList(
            {"input 個数: 毒消し草をいくつあげますか？(1-9の数字)", "input あげる: パスワード1を入力して下さい",
             "box あげる: 毒消し草を2個あげます。\nゲームデータを保存します。よろしいですか？ [YesNoDefaultNo]"}));
    const QString two = giver.password();
    EXPECT_EQ(giver.text(),
              QStringLiteral("パスワード2は「") + two + QStringLiteral("」です。ゲームデータを保存しました。"));
    EXPECT_EQ(giver.g.status.List_item.entries, QStringList({"射牙[1]", "元気プリン[3]"}));
    EXPECT_EQ(giver.g.s.Item_mode, IM::give);

    receiver.receive(two);
    EXPECT_EQ(receiver.p.transcript,
              QStringList(
                  {"input 受け取り: パスワード2を入力して下さい",
                   "box 受け取り: 毒消し草、2個です。受け取りますか？\n受け取るとゲームデータを保存します。 [YesNo]"}));
    EXPECT_EQ(receiver.text(), QStringLiteral("毒消し草を2個受け取りました。ゲームデータを保存しました。"));
    EXPECT_EQ(receiver.g.status.List_item.entries, QStringList({"射牙[1]", "毒消し草[3]"}));
    EXPECT_EQ(receiver.status(PS::awaited_giver), 0);
    EXPECT_EQ(receiver.status(PS::trade_serial), 1);
    EXPECT_FALSE(receiver.g.status.Command_morau.visible);
    EXPECT_TRUE(receiver.g.status.List_item.visible);
    EXPECT_EQ(receiver.g.s.Item_mode, IM::use);
    EXPECT_TRUE(receiver.g.status.Option_item(Option::use).value);

    // The same password 2 cannot be used again, even for a new request to the same giver.
    receiver.ask(kGiverId);
    receiver.receive(two);
    EXPECT_EQ(receiver.errors(), error("パスワードが間違っています"));
    EXPECT_EQ(receiver.g.s.Item_slot(2, 2), 3);
}

TEST(Trade, BothGamesAreSavedSoThatAGiftCannotBeKeptAndGiven)
{
    Player giver(kGiverId, {{1, 1}, {16, 3}, {29, 2}});
    Player receiver(kReceiverId, {{1, 1}});
    const QString one = receiver.ask(kGiverId);

    giver.give(3, QStringLiteral("2"), one);
    const QString two = giver.password();
    ASSERT_EQ(two.size(), kPasswordLength);
    // Quitting without saving, or falling in battle, brings back only what the file holds.
    const auto given = giver.saved();
    EXPECT_TRUE(given->Data_exists);
    EXPECT_EQ(given->Item_slot, giver.g.s.Item_slot);
    EXPECT_EQ(given->Player_status(PS::slots_used), 2);

    // Password 2 is saved with the items' leaving and shown again by あげる after a restart.
    EXPECT_EQ(given->Gift_password, two);
    EXPECT_EQ(giver.give_prompt_after_restart(),
              QStringLiteral("パスワード2は「") + two + QStringLiteral("」です。あげるアイテムを選んで下さい。"));

    receiver.receive(two);
    const auto received = receiver.saved();
    EXPECT_EQ(received->Item_slot(2, 1), 29);
    EXPECT_EQ(received->Item_slot(2, 2), 2);
    EXPECT_EQ(received->Player_status(PS::awaited_giver), 0);  // the password 2 is used up in the file too
    EXPECT_EQ(received->Player_status(PS::trade_serial), 1);
}

TEST(Trade, AGiverWhoSaysNoToTheSaveGivesNothing)
{
    Player giver(kGiverId, {{1, 1}, {16, 3}});
    const QString one = Player(kReceiverId, {{1, 1}}).ask(kGiverId);
    const GameState before = giver.g.s;
    EXPECT_EQ(giver.give(2, QStringLiteral("2"), one, Answer::No), QStringLiteral("あげるアイテムを選んで下さい。"));
    EXPECT_EQ(giver.p.transcript.size(), 3);
    EXPECT_EQ(giver.g.s.Item_slot, before.Item_slot);
    EXPECT_EQ(giver.g.s.Player_status, before.Player_status);
    EXPECT_FALSE(QFile::exists(giver.folder.dir.filePath(QStringLiteral("data.dat"))));
    EXPECT_EQ(giver.g.s.Item_mode, IM::give);
}

TEST(Trade, AGiftThatCannotBeSavedDoesNotHappen)
{
    Player giver(kGiverId, {{1, 1}, {16, 3}});
    Player receiver(kReceiverId, {{1, 1}});
    const QString one = receiver.ask(kGiverId);
    const GameState giver_before = giver.g.s;

    giver.block_saving(true);
    EXPECT_EQ(giver.give(2, QStringLiteral("2"), one), QStringLiteral("あげるアイテムを選んで下さい。"));
    ASSERT_EQ(giver.errors().size(), 1);
    EXPECT_TRUE(giver.errors()[0].contains(QStringLiteral("data.dat という名前のフォルダがあります")));
    EXPECT_EQ(giver.g.s.Item_slot, giver_before.Item_slot);
    EXPECT_EQ(giver.g.s.Player_status, giver_before.Player_status);
    EXPECT_EQ(giver.g.status.List_item.entries, QStringList({"射牙[1]", "元気プリン[3]"}));
    EXPECT_EQ(giver.g.s.Gift_password, QString());

    // Once the folder is free again the same request is answered.
    giver.block_saving(false);
    giver.give(2, QStringLiteral("2"), one);
    const QString two = giver.password();
    ASSERT_EQ(two.size(), kPasswordLength);

    // The receiver's failed save takes nothing in and leaves the request open for the same password 2.
    const GameState receiver_before = receiver.g.s;
    receiver.block_saving(true);
    receiver.receive(two);
    EXPECT_EQ(receiver.errors().size(), 1);
    EXPECT_EQ(receiver.g.s.Item_slot, receiver_before.Item_slot);
    EXPECT_EQ(receiver.g.s.Player_status, receiver_before.Player_status);
    receiver.block_saving(false);
    receiver.receive(two);
    EXPECT_EQ(receiver.errors(), QStringList{});
    EXPECT_EQ(receiver.g.s.Item_slot(2, 1), 16);
    EXPECT_EQ(receiver.g.s.Item_slot(2, 2), 2);
}

TEST(Trade, GiversRefusalsChangeNothing)
{
    Player receiver(kReceiverId, {{1, 1}});
    const QString one = receiver.ask(kGiverId);
    Player stranger(kOtherId, {{1, 1}});
    const QString for_stranger = Player(kReceiverId, {{1, 1}}).ask(kOtherId);
    // A password 1 that names this giver as its receiver too.
    Player giver_self(kGiverId, {{1, 1}});
    const QString to_self = Trade_encode(Trade_make_block1(giver_self.g, QString::number(kGiverId)));
    // A password 1 whose receiver ID fails its check digits, as a hand-made game could send it.
    const QString to_nobody = Player(kGiverId + 1, {{1, 1}}).ask(kGiverId);
    // Two faults at once, where the first check must answer: for another giver and
    // naming this giver as the receiver; for another giver with a receiver ID no game makes.
    const QString other_and_self = Player(kGiverId, {{1, 1}}).ask(kOtherId);
    const QString broken_and_other = Player(kGiverId + 1, {{1, 1}}).ask(kOtherId);
    // A password 2 typed where password 1 is asked.
    Player other_giver(kOtherId, {{1, 1}, {16, 3}});
    const QString an_answer =
        (other_giver.give(2, QStringLiteral("1"), Player(kGiverId, {{1, 1}}).ask(kOtherId)), other_giver.password());

    struct Case {
        int row;
        const char* count;
        QString request;
        QStringList boxes;
    } cases[] = {
        {2, "", one, {}},
        {2, "0", one, {}},
        {2, "12", one, error("文字数の制限を超えています")},
        {2, "x", one, error("数字以外の文字が含まれています")},
        {2, "ab", one, error("文字数の制限を超えています")},  // too long and no number
        {2, " 4 ", one, error("3個しか持っていません")},      // spaces around the count are set aside
        {2, "4", one, error("3個しか持っていません")},
        {1, "1", one, error("装備中です")},
        {1, "2", one, error("1個しか持っていません")},  // and equipped
        {2, "1", QString(), error("パスワードが間違っています")},
        {2, "1", QStringLiteral("山川花"), error("パスワードが間違っています")},
        {2, "1", to_nobody, error("パスワードが間違っています")},
        {2, "1", for_stranger, error("他の人へのパスワードです")},
        {2, "1", to_self, error("自分と同じIDの人にはあげれません")},
        {2, "1", other_and_self, error("他の人へのパスワードです")},
        {2, "1", broken_and_other, error("パスワードが間違っています")},
        {2, "1", an_answer, error("パスワードが間違っています")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Player giver(kGiverId, {{1, 1}, {16, 3}});
        const GameState before = giver.g.s;
        EXPECT_EQ(giver.give(c.row, QString::fromUtf8(c.count), c.request),
                  QStringLiteral("あげるアイテムを選んで下さい。"));
        EXPECT_EQ(giver.errors(), c.boxes);
        EXPECT_EQ(giver.g.s.Item_slot, before.Item_slot);
        EXPECT_EQ(giver.g.s.Player_status, before.Player_status);
    }
}

TEST(Trade, ReceiversRefusalsLeaveTheRequestOpen)
{
    Player receiver(kReceiverId, {{1, 1}, {16, 9}});
    // First a request to another giver, called off; its answer comes from a giver no longer awaited.
    const QString old_one = receiver.ask(kOtherId);
    Player other(kOtherId, {{1, 1}, {29, 2}});
    other.give(2, QStringLiteral("1"), old_one);
    const QString from_other = other.password();
    receiver.p.box_answers = {Answer::Yes};
    receiver.g.status.Command_chusi.on_click();
    EXPECT_EQ(receiver.status(PS::awaited_giver), 0);
    EXPECT_EQ(receiver.status(PS::trade_serial), 1);

    const QString one = receiver.ask(kGiverId);
    Player giver(kGiverId, {{1, 1}, {16, 9}, {29, 2}});
    giver.give(2, QStringLiteral("7"), one);
    const QString puddings = giver.password();
    // An answer made for someone else.
    giver.give(3, QStringLiteral("1"), Player(kOtherId, {{1, 1}}).ask(kGiverId));
    const QString for_stranger = giver.password();
    // An answer for someone else from a giver not awaited: the first check answers.
    other.give(2, QStringLiteral("1"), Player(kGiverId, {{1, 1}}).ask(kOtherId));
    const QString stranger_from_other = other.password();

    struct Case {
        QString typed;
        std::deque<Answer> boxes;
        QStringList errors;
    } cases[] = {
        {QStringLiteral("山川花鳥魚犬猫馬牛虫空雨風"), {}, error("パスワードが間違っています")},
        {one, {}, error("パスワードが間違っています")},  // password 1 typed as password 2
        {for_stranger, {}, error("他の人へのパスワードです")},
        {stranger_from_other, {}, error("他の人へのパスワードです")},
        {from_other, {}, error("現在待っている人とは異なるIDの人からです")},  // and an old serial
        {puddings, {Answer::No}, {}},
        {puddings, {Answer::Yes}, error("そのアイテムは、これ以上持てません")},  // nine held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const GameState before = receiver.g.s;
        receiver.receive(c.typed, c.boxes);
        EXPECT_EQ(receiver.errors(), c.errors);
        EXPECT_EQ(receiver.g.s.Item_slot, before.Item_slot);
        EXPECT_EQ(receiver.g.s.Player_status, before.Player_status);
        EXPECT_TRUE(receiver.g.status.Command_morau.visible);
    }

    // Seven onto five would pass nine: refused whole, nothing lost, the request still open.
    receiver.g.s.Item_slot(2, 2) = 5;
    const GameState five = receiver.g.s;
    receiver.receive(puddings, {Answer::Yes});
    EXPECT_EQ(receiver.errors(), error("そのアイテムは、これ以上持てません"));
    EXPECT_EQ(receiver.g.s.Item_slot, five.Item_slot);
    EXPECT_EQ(receiver.g.s.Player_status, five.Player_status);
    EXPECT_TRUE(receiver.g.status.Command_morau.visible);
    // After eating down to two, the same password brings all seven: nine exactly.
    receiver.g.s.Item_slot(2, 2) = 2;
    receiver.receive(puddings);
    EXPECT_TRUE(receiver.errors().isEmpty());
    EXPECT_EQ(receiver.g.s.Item_slot(2, 2), 9);
    EXPECT_EQ(receiver.status(PS::trade_serial), 2);
}

TEST(Trade, OnePassword1AnsweredTwiceGivesItsItemsOnce)
{
    Player receiver(kReceiverId, {{1, 1}});
    const QString one = receiver.ask(kGiverId);
    Player giver(kGiverId, {{1, 1}, {16, 3}});
    giver.give(2, QStringLiteral("1"), one);
    const QString first = giver.password();
    giver.give(2, QStringLiteral("1"), one);
    const QString second = giver.password();
    EXPECT_EQ(giver.g.s.Item_slot(2, 2), 1);  // the giver gave twice
    // The second save replaces the first gift's password 2, as its question says.
    EXPECT_EQ(giver.p.transcript.value(2),
              QStringLiteral("box あげる: 元気プリンを1個あげます。\n前にあげたときのパスワード2「") + first +
                  QStringLiteral("」は、\nこれからは表示されなくなります。\nゲームデータを保存します。よろしいですか？ "
                                 "[YesNoDefaultNo]"));
    EXPECT_EQ(giver.saved()->Gift_password, second);

    receiver.receive(second);
    EXPECT_EQ(receiver.g.s.Item_slot(2, 2), 1);
    EXPECT_FALSE(receiver.g.status.Command_morau.visible);  // the request is over
    // Even a new request to the same giver refuses the other answer: the serial has moved on.
    receiver.ask(kGiverId);
    receiver.receive(first);
    EXPECT_EQ(receiver.errors(), error("パスワードが間違っています"));
    EXPECT_EQ(receiver.g.s.Item_slot(2, 2), 1);
}

TEST(Trade, CancellingAndTheSerialWrap)
{
    Player receiver(kReceiverId, {{1, 1}});
    receiver.g.s.Player_status(PS::trade_serial) = 999;
    const QString one = receiver.ask(kGiverId);
    EXPECT_EQ(Trade_read_password(one, Password::request)->serial, 999);
    Player giver(kGiverId, {{1, 1}, {16, 3}});
    giver.give(2, QStringLiteral("1"), one);
    const QString two = giver.password();

    // 中止 with No keeps the request; with Yes it ends it and the serial wraps to 0.
    receiver.p.box_answers = {Answer::No};
    receiver.g.status.Command_chusi.on_click();
    EXPECT_EQ(receiver.p.transcript.last(),
              QStringLiteral(
                  "box 中止: 受け取りを中止しますか？\n中止すると、相手がすでにあげたアイテムも受け取れなくなります。 "
                  "[YesNoDefaultNo]"));
    EXPECT_EQ(receiver.status(PS::awaited_giver), kGiverId);
    receiver.p.box_answers = {Answer::Yes};
    receiver.g.status.Command_chusi.on_click();
    EXPECT_EQ(receiver.status(PS::awaited_giver), 0);
    EXPECT_EQ(receiver.status(PS::trade_serial), 0);
    EXPECT_FALSE(receiver.g.status.Command_morau.visible);
    EXPECT_EQ(receiver.g.s.Item_mode, IM::use);

    // A new request to the same giver carries serial 000; the old answer is refused.
    EXPECT_EQ(Trade_read_password(receiver.ask(kGiverId), Password::request)->serial, 0);
    receiver.receive(two);
    EXPECT_EQ(receiver.errors(), error("パスワードが間違っています"));
}

TEST(Trade, TheIdPromptRefusesBadIdsAndOpensTheTestModes)
{
    struct Case {
        const char* id;
        const char* box;
    } cases[] = {
        {"5247042", "自分と同じIDの人からはもらえません"},
        {"314906", "存在しないIDです"},
        {"31390620", "存在しないIDです"},
        {"313906a", "存在しないIDです"},
        {"0139062", "存在しないIDです"},
        {"0132739", "存在しないIDです"},  // its check digits hold, but no game makes an ID starting with 0
        {"3139063", "存在しないIDです"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Player receiver(kReceiverId, {{1, 1}, {16, 2}});
        receiver.p.input_answers = {QString::fromUtf8(c.id)};
        Option_select(receiver.g.status, receiver.g.status.Option_item(Option::receive));
        EXPECT_EQ(receiver.errors(), c.box[0] ? error(c.box) : QStringList{}) << c.id;
        EXPECT_EQ(receiver.status(PS::awaited_giver), 0);
        EXPECT_EQ(receiver.g.s.Item_mode, IM::use);
        EXPECT_TRUE(receiver.g.status.Option_item(Option::use).value);
        EXPECT_TRUE(receiver.g.status.List_item.visible);
        EXPECT_EQ(receiver.g.status.List_item.selected, 0);
    }

    // An own ID that fails the check digits (a hand-made game): the own-ID check answers first.
    Player odd(kGiverId + 1, {{1, 1}});
    odd.p.input_answers = {QString::number(kGiverId + 1)};
    Option_select(odd.g.status, odd.g.status.Option_item(Option::receive));
    EXPECT_EQ(odd.errors(), error("自分と同じIDの人からはもらえません"));

    // Full-width digits, as an input method types them, with spaces around: the same ID.
    Player receiver(kReceiverId, {{1, 1}});
    receiver.p.input_answers = {QStringLiteral("\u3000３１３９０６２ ")};
    Option_select(receiver.g.status, receiver.g.status.Option_item(Option::receive));
    EXPECT_EQ(receiver.errors(), QStringList{});
    EXPECT_EQ(receiver.status(PS::awaited_giver), kGiverId);

    Player tester(kReceiverId, {{1, 1}});
    for (const char* code : {kDeveloperCodeStrength, kDeveloperCodeItems, kDeveloperCodeMoney}) {
        tester.p.input_answers = {QString::fromUtf8(code)};
        Option_select(tester.g.status, tester.g.status.Option_item(Option::receive));
    }
    EXPECT_EQ(tester.g.status.Text_status(2).caption, QStringLiteral("99"));
    EXPECT_EQ(tester.g.status.Text_status(3).caption, QStringLiteral("999/999"));
    EXPECT_EQ(tester.g.status.Text_status(9).caption, QStringLiteral("99999"));
    EXPECT_EQ(tester.g.status.List_item.entries.size(), 38);
    EXPECT_EQ(tester.g.status.List_item.entries.last(), QStringLiteral("無効コロン[9]"));
    // While a request is open, the prompt (and so every developer code) is out of reach.
    tester.ask(kGiverId);
    tester.p.input_answers = {QString::fromUtf8(kDeveloperCodeMoney)};
    Option_select(tester.g.status, tester.g.status.Option_item(Option::use));
    Option_select(tester.g.status, tester.g.status.Option_item(Option::receive));
    EXPECT_EQ(tester.p.input_answers.size(), 1u);
}

// もらう reached with no request open (a click left over from a cancelled one)
// asks for nothing: a password 2 naming giver 0 would otherwise be taken.
TEST(Trade, WithNoRequestOpenNoPassword2IsTaken)
{
    Player receiver(kReceiverId, {{1, 1}});
    const QString forged =
        Trade_encode(Trade_make_block2(receiver.g, 16, 9, 0, kReceiverId, receiver.status(PS::trade_serial)));
    const GameState before = receiver.g.s;
    receiver.p.input_answers = {forged};
    receiver.p.box_answers = {Answer::Yes};
    receiver.p.transcript.clear();
    receiver.enter();
    Trade_receive(receiver.g);
    EXPECT_TRUE(receiver.p.transcript.isEmpty());
    EXPECT_EQ(receiver.p.input_answers.size(), 1u);
    EXPECT_EQ(receiver.g.s.Item_slot, before.Item_slot);
    EXPECT_EQ(receiver.g.s.Player_status, before.Player_status);
    EXPECT_FALSE(QFile::exists(receiver.folder.dir.filePath(QStringLiteral("data.dat"))));
}

namespace {
QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void Write(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}
}

// A giver killed at any moment after はい has either given nothing and keeps no
// password 2, or has given the items and keeps their password 2, which the next
// start shows and the receiver takes.
TEST(TradeKilled, AGiftIsNeverLostWithoutItsPassword2)
{
    Player receiver(kReceiverId, {{1, 1}});
    const QString one = receiver.ask(kGiverId);
    Player giver(kGiverId, {{1, 1}, {16, 3}});
    giver.enter();
    ASSERT_TRUE(Game_save(giver.g));
    const QString data = giver.folder.dir.filePath(QStringLiteral("data.dat"));
    const QByteArray before = Read(data);

    // The gift in a child process (its pinned draws make the same password 2
    // every time), killed after delay_us unless that is negative; true when killed.
    const auto give_killed_after = [&](long delay_us) {
        return Killed_after([&] { giver.give(2, QStringLiteral("1"), one); }, delay_us);
    };

    QElapsedTimer t;
    t.start();
    give_killed_after(-1);
    const long gift_us = std::max<long>(100, t.nsecsElapsed() / 1000);
    const QString two = giver.saved()->Gift_password;
    ASSERT_EQ(two.size(), kPasswordLength);
    const QString shown =
        QStringLiteral("パスワード2は「") + two + QStringLiteral("」です。あげるアイテムを選んで下さい。");

    std::mt19937 random(20261214);
    std::uniform_int_distribution<long> delay(0, gift_us);
    int killed = 0, given = 0;
    for (int round = 0; round < 200; ++round) {
        Write(data, before);
        killed += give_killed_after(delay(random));
        const auto after = giver.saved();  // a start that could not read the file ends the test
        if (after->Item_slot(2, 2) == 3) {
            ASSERT_EQ(after->Gift_password, QString()) << "round " << round;
        } else {
            ASSERT_EQ(after->Item_slot(2, 2), 2) << "round " << round;
            ASSERT_EQ(after->Gift_password, two) << "round " << round;
            ASSERT_EQ(giver.give_prompt_after_restart(), shown) << "round " << round;
            ++given;
        }
    }
    EXPECT_GT(killed, 20);  // the kills did land during the gift
    RecordProperty("killed", killed);
    RecordProperty("given", given);

    Write(data, before);
    give_killed_after(-1);
    receiver.receive(giver.password_after_restart());
    EXPECT_EQ(receiver.errors(), QStringList{});
    EXPECT_EQ(receiver.g.s.Item_slot(2, 1), 16);
    EXPECT_EQ(receiver.g.s.Item_slot(2, 2), 1);
}
