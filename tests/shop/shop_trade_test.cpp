/*
 * Tests the shop screen through the wired game: a step onto the shop tile opens it, its buttons
 * switch between buy, sell and talk modes, and 決定 runs a deal. A deal asks for a count in an input
 * box, confirms the price in a Yes/No box, and shows at most one error box. AtShop puts a hero
 * beside the shop with a chosen bag and amount of money, and scripts the dialogs of one deal at a
 * time. It clears the transcript before each deal, so a test reads only that deal's lines. The
 * cases check the order of refusals, exact money limits, the list after a last unit is sold, and
 * the discount a sale can turn on.
 */
#include "core/save_file.h"
#include "events/wired_game.h"
#include "field/field_step.h"
#include "shop/shop_trade.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
// A level-5 hero with 500 円 facing a shop on the field.
struct AtShop {
    ScriptedPlatform p;
    WiredGame g{p};

    // By default the bag holds item 1 once and item 16 three times; money goes into the status
    // list.
    explicit AtShop(const Bag& bag = {{1, 1}, {16, 3}}, int money = 500)
    {
        g.s.Message_speed = 3;
        g.s.Player_name = QStringLiteral("勇者");
        Set_status(g.s, {3139062, 5, 100, 150, 25, 30, 10, 1, money, 60, 0, 0, 0, 1, 0, 0, 0});
        Set_bag(g.s, bag);
        g.s.Map_tile(24, 25) = 5;  // the shop, one cell north
        g.main.visible = true;
        // The field window's place is set so the shop can be checked to open at the same left and
        // top.
        g.main.left = 40;
        g.main.top = 30;
    }
    void enter() { Field_step(g); }
    QString serifu() const { return g.shop.Label_serifu.caption; }
    // Chooses a row of the list and presses 決定 with the given answers.
    void deal(int row, const QString& count, std::deque<Answer> answers = {})
    {
        // Rows here are counted from 1, while the list counts from 0.
        g.shop.List_item.set_selected(row - 1);
        // Only one count answer is queued, so a deal that opened a second input box would throw.
        p.input_answers = {count};
        p.box_answers = std::move(answers);
        // Cleared so the transcript begins with this deal's input line, which the buy refusals
        // read with first().
        p.transcript.clear();
        g.shop.Command_kettei.on_click();
    }
    // Keeps only message boxes, dropping the input line and any repaint or pause lines.
    QStringList boxes() const { return p.transcript.filter(QStringLiteral("box ")); }
};

const QString kBuyPrompt = QStringLiteral("店員「何が欲しい？」");
const QString kSellPrompt = QStringLiteral("店員「どれ売る？」");
}

TEST(Shop, AStepIntoTheShopOpensItAtTheFieldsPlace)
{
    AtShop a;
    a.g.s.Shop_discount = true;  // left over from an earlier visit
    a.enter();
    const Form_shop& f = a.g.shop;
    EXPECT_TRUE(f.visible);
    EXPECT_FALSE(a.g.main.visible);
    EXPECT_EQ(f.left, 40);
    EXPECT_EQ(f.top, 30);
    EXPECT_EQ(a.g.s.Player_status(PS::direction), 1);
    EXPECT_EQ(a.g.s.Area_count2(1), 0);  // the hero did not move
    EXPECT_EQ(a.g.s.Shop_mode, ShopMode::buy);
    // Opening the shop resets the discount, so it never carries over from an earlier visit.
    EXPECT_FALSE(a.g.s.Shop_discount);
    EXPECT_EQ(f.Label_kane.caption, QStringLiteral("500"));
    EXPECT_EQ(a.serifu(), QStringLiteral("店員「いらっしゃい！」"));
    // Until a mode is chosen, the list, the input and the cancel and 決定 buttons stay hidden, and
    // focus rests on Command_kau.
    for (const Control* c :
         std::initializer_list<const Control*>{&f.List_item, &f.Text_nyuryoku, &f.Command_cansel, &f.Command_kettei})
        EXPECT_FALSE(c->visible) << c->layout->name;
    EXPECT_EQ(f.focus, &f.Command_kau);
}

TEST(Shop, EachButtonLeavesTheScreenInItsState)
{
    AtShop a;
    a.enter();
    Form_shop& f = a.g.shop;
    // Rows are clicked in order, and each row gives the whole screen state expected after its
    // click.
    struct State {
        Control* button;
        u8 mode;
        bool list, text;
        Control* focus;
        const char* serifu;
    } states[] = {
        {&f.Command_kau, ShopMode::buy, true, false, &f.List_item, "店員「何が欲しい？」"},
        {&f.Command_cansel, ShopMode::buy, false, false, &f.Command_kau, "店員「他に用は？」"},
        {&f.Command_uru, ShopMode::sell, true, false, &f.List_item, "店員「どれ売る？」"},
        {&f.Command_cansel, ShopMode::buy, false, false, &f.Command_kau, "店員「他に用は？」"},
        {&f.Command_hanasu, ShopMode::talk, false, true, &f.Text_nyuryoku, "店員「君も暇なんだね・・・。」"},
        {&f.Command_cansel, ShopMode::buy, false, false, &f.Command_kau, "店員「他に用は？」"},
    };
    // Only the talk button draws; the pinned value 1 of a draw from 0..1 picks its opening line.
    a.p.give_draws({zero_based(1, 2)});  // the opening line of the talk
    for (const State& s : states) {
        SCOPED_TRACE(s.button->layout->name);
        s.button->on_click();
        // Cancel and 決定 show exactly while the list or the input is up, and the four main buttons
        // are disabled for that time.
        const bool busy = s.list || s.text;
        EXPECT_EQ(a.g.s.Shop_mode, s.mode);
        EXPECT_EQ(f.List_item.visible, s.list);
        EXPECT_EQ(f.Text_nyuryoku.visible, s.text);
        EXPECT_EQ(f.Command_cansel.visible, busy);
        EXPECT_EQ(f.Command_kettei.visible, busy);
        for (const Control* c : {&f.Command_kau, &f.Command_uru, &f.Command_hanasu, &f.Command_deru})
            EXPECT_EQ(c->enabled, !busy) << c->layout->name;
        EXPECT_EQ(f.focus, s.focus);
        EXPECT_EQ(a.serifu(), QString::fromUtf8(s.serifu));
    }
}

TEST(Shop, ListsShowGoodsWithPricesAndTheBagWithCounts)
{
    AtShop a;
    a.enter();
    Form_shop& f = a.g.shop;
    f.Command_kau.on_click();
    // Row 9 (index 8) is item 16, the same item the bag holds three of.
    ASSERT_EQ(f.List_item.entries.size(), 17);
    EXPECT_EQ(f.List_item.entries.first(), QStringLiteral("射牙:100円"));
    EXPECT_EQ(f.List_item.entries.at(8), QStringLiteral("元気プリン:20円"));
    f.List_item.set_selected(8);
    EXPECT_EQ(a.serifu(), Item_description(16));
    f.Command_cansel.on_click();
    f.Command_uru.on_click();
    // The sell list shows only held items, with their counts, in slot order.
    EXPECT_EQ(f.List_item.entries, QStringList({"射牙[1]", "元気プリン[3]"}));
    f.List_item.set_selected(1);
    EXPECT_EQ(a.serifu(), Item_description(16));
}

TEST(ShopBuy, RefusalsInTheirOrderChangeNothing)
{
    // Row 1 is 射牙 (100 円, 7 held), row 2 連斗 (350 円).
    struct Case {
        int row;
        const char* count;
        std::deque<Answer> answers;
        const char* box;  // the error box, or empty
        const char* serifu;
    } cases[] = {
        {1, "", {}, "", "店員「何が欲しい？」"},
        {1, "0", {}, "", "店員「何が欲しい？」"},
        {1, "12", {}, "店員「文字数の制限を超えとるよ。」", "店員「何が欲しい？」"},
        {1, "a", {}, "店員「数字以外の文字が含まれとるよ。」", "店員「何が欲しい？」"},
        {1, "😀", {}, "店員「数字以外の文字が含まれとるよ。」", "店員「何が欲しい？」"},  // one character
        {1, "ab", {}, "店員「文字数の制限を超えとるよ。」", "店員「何が欲しい？」"},     // too long and no number
        {1, "3", {}, "店員「アイテムは9個までしか持てんよ。」", "店員「何が欲しい？」"},
        {1, "9", {}, "店員「アイテムは9個までしか持てんよ。」", "店員「何が欲しい？」"},   // and 900 > 500: never asked
        {1, "３", {}, "店員「アイテムは9個までしか持てんよ。」", "店員「何が欲しい？」"},  // full-width: a 3
        {1, " 3\u3000", {}, "店員「アイテムは9個までしか持てんよ。」", "店員「何が欲しい？」"},  // spaces set aside
        {1, "2", {Answer::No}, "", "店員「買わんのー？じゃあ他に、なんかいるー？」"},
        {2, "2", {Answer::Yes}, "店員「って、金ないじゃーん！もう（笑）」", "店員「何が欲しい？」"},  // 700 > 500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // With seven 射牙 held, buying 2 more reaches 9 and gets to the price question. Buying 3 or
        // 9 more is refused first, and for 9 the money is then never checked.
        AtShop a({{1, 7}, {16, 3}});
        a.enter();
        a.g.shop.Command_kau.on_click();
        // The snapshot is taken after entering buy mode, so only the deal itself is compared.
        const GameState before = a.g.s;
        a.deal(c.row, QString::fromUtf8(c.count), c.answers);
        const int item = Shop_stock(c.row);
        // The count prompt comes first in every case, even when an empty or zero answer then ends
        // the deal without a box.
        EXPECT_EQ(a.p.transcript.first(),
                  QStringLiteral("input 個数: 店員「%1が何個欲しいのー？」(1-9の数字)").arg(Item_name(item)));
        QStringList boxes = a.boxes();
        // A case with answers reached the price question, which comes before the check that the
        // money suffices.
        if (!c.answers.empty()) {
            ASSERT_FALSE(boxes.isEmpty());
            // The total is the count times the price, for example 2 × 100 = 200 for row 1.
            EXPECT_EQ(boxes.takeFirst(), QStringLiteral("box 金額: 店員「全部で%1円だけど買うー？」 [YesNo]")
                                             .arg(QString::fromUtf8(c.count).toInt() * Item_price(item)));
        }
        EXPECT_EQ(boxes,
                  c.box[0] ? QStringList{QStringLiteral("box エラー: ") + QString::fromUtf8(c.box)} : QStringList{});
        EXPECT_EQ(a.serifu(), QString::fromUtf8(c.serifu));
        // A refused deal changes neither status nor slots, and the money label still reads 500.
        EXPECT_EQ(a.g.s.Player_status, before.Player_status);
        EXPECT_EQ(a.g.s.Item_slot, before.Item_slot);
        EXPECT_EQ(a.g.shop.Label_kane.caption, QStringLiteral("500"));
    }
}

TEST(ShopBuy, ATotalEqualToTheMoneyIsBought)
{
    // With 200 円, two 射牙 at 100 each cost exactly all the money, which is allowed: money goes to 0
    // and the slot goes from 7 to 9.
    AtShop a({{1, 7}}, 200);
    a.enter();
    a.g.shop.Command_kau.on_click();
    a.deal(1, QStringLiteral("2"), {Answer::Yes});
    EXPECT_EQ(a.g.s.Player_status(PS::money), 0);
    EXPECT_EQ(a.g.shop.Label_kane.caption, QStringLiteral("0"));
    EXPECT_EQ(a.g.s.Item_slot(1, 2), 9);
    EXPECT_EQ(a.serifu(), QStringLiteral("店員「お買い上げ、ども！他に、なんかいるー？」"));
    EXPECT_EQ(a.g.shop.List_item.selected, 0);  // the list keeps its selection
    // A new item takes a new slot.
    a.g.s.Player_status(PS::money) = 100;
    const QStringList stock = a.g.shop.List_item.entries;
    a.deal(9, QStringLiteral("5"), {Answer::Yes});
    EXPECT_EQ(a.g.shop.List_item.entries, stock);  // a purchase from a later row keeps the list
    EXPECT_EQ(a.g.shop.List_item.selected, 8);     // and that row chosen
    // No slot held item 16, so it takes slot 2 and slots_used becomes 2.
    EXPECT_EQ(a.g.s.Player_status(PS::slots_used), 2);
    EXPECT_EQ(a.g.s.Item_slot(2, 1), 16);
    EXPECT_EQ(a.g.s.Item_slot(2, 2), 5);
    EXPECT_EQ(a.g.s.Player_status(PS::money), 0);
}

TEST(ShopSell, RefusalsInTheirOrderChangeNothing)
{
    struct Case {
        int row;
        const char* count;
        std::deque<Answer> answers;
        const char* box;
        const char* serifu;
    } cases[] = {
        {2, "", {}, "", "店員「どれ売る？」"},
        {2, "0", {}, "", "店員「どれ売る？」"},
        {2, "10", {}, "店員「文字数の制限を超えとるよ。」", "店員「どれ売る？」"},
        {2, "x", {}, "店員「数字以外の文字が含まれとるよ。」", "店員「どれ売る？」"},
        {2, "xy", {}, "店員「文字数の制限を超えとるよ。」", "店員「どれ売る？」"},  // too long and no number
        {2, "4", {}, "店員「4個って・・・3個しか持っとらんでしょー？」", "店員「どれ売る？」"},
        {1, "1", {}, "装備中です", "店員「どれ売る？」"},  // the only copy of the equipped weapon
        {1, "2", {}, "店員「2個って・・・1個しか持っとらんでしょー？」", "店員「どれ売る？」"},  // and equipped
        {2, "2", {Answer::No}, "", "店員「売らんのー？じゃあ他に、なんか売るー？」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Row 1 is the only 射牙 and it is equipped: selling 1 is refused as equipped, while selling
        // 2 is refused first for having only one.
        AtShop a;
        a.enter();
        a.g.shop.Command_uru.on_click();
        const GameState before = a.g.s;
        a.deal(c.row, QString::fromUtf8(c.count), c.answers);
        QStringList boxes = a.boxes();
        if (!c.answers.empty()) {
            ASSERT_FALSE(boxes.isEmpty());
            // Two 元気プリン sell at 10 each, half of the shop's price of 20, which makes 20.
            EXPECT_EQ(boxes.takeFirst(), QStringLiteral("box 金額: 店員「全部で20円で買うけど売る？」 [YesNo]"));
        }
        EXPECT_EQ(boxes,
                  c.box[0] ? QStringList{QStringLiteral("box エラー: ") + QString::fromUtf8(c.box)} : QStringList{});
        EXPECT_EQ(a.serifu(), QString::fromUtf8(c.serifu));
        EXPECT_EQ(a.g.s.Player_status, before.Player_status);
        EXPECT_EQ(a.g.s.Item_slot, before.Item_slot);
    }
}

TEST(ShopSell, TheLastUnitLeavesTheListAndTheMoneyStopsAt99999)
{
    // Two 射牙 with one equipped, so one can be sold for 50 (99900 → 99950). Then 虹色リンゴ's 135 would
    // make 100085, so money stops at 99999.
    AtShop a({{1, 2}, {16, 3}, {20, 1}}, 99900);
    a.enter();
    a.g.shop.Command_uru.on_click();
    // A spare copy of the equipped weapon may go.
    a.deal(1, QStringLiteral("1"), {Answer::Yes});
    EXPECT_EQ(a.g.s.Player_status(PS::money), 99950);
    EXPECT_EQ(a.serifu(), QStringLiteral("店員「ありがとー。他に売るもんあるー？」"));
    a.deal(3, QStringLiteral("1"), {Answer::Yes});  // 虹色リンゴ: 135
    EXPECT_EQ(a.g.s.Player_status(PS::money), 99999);
    EXPECT_EQ(a.g.shop.Label_kane.caption, QStringLiteral("99999"));
    // Item 20 sold its last unit and left the list, and the selection goes back to index 0.
    EXPECT_EQ(a.g.shop.List_item.entries, QStringList({"射牙[1]", "元気プリン[3]"}));
    EXPECT_EQ(a.g.shop.List_item.selected, 0);
}

TEST(ShopSell, TheFavouriteHalvesBuyingPricesUntilTheHeroLeaves)
{
    // Selling item 23 for 500 turns on Shop_discount, which halves buying prices for the rest of
    // the visit.
    AtShop a({{1, 1}, {23, 2}, {16, 3}});
    a.enter();
    Form_shop& f = a.g.shop;
    f.Command_uru.on_click();
    a.deal(2, QStringLiteral("1"), {Answer::Yes});
    EXPECT_EQ(a.boxes().first(), QStringLiteral("box 金額: 店員「全部で500円で買うけど売る？」 [YesNo]"));
    EXPECT_TRUE(a.g.s.Shop_discount);
    EXPECT_TRUE(a.serifu().startsWith(QStringLiteral("店員「マジでー！？ありがとー！")));
    EXPECT_EQ(a.g.s.Player_status(PS::money), 1000);
    // Selling 元気プリン still pays half of 20.
    a.deal(3, QStringLiteral("1"), {Answer::Yes});
    EXPECT_EQ(a.g.s.Player_status(PS::money), 1010);

    f.Command_cansel.on_click();
    f.Command_kau.on_click();
    // With the discount, 射牙 lists at 50 and 元気プリン at 10, so three 元気プリン cost 30 and money goes
    // from 1010 to 980.
    EXPECT_EQ(f.List_item.entries.first(), QStringLiteral("射牙:50円"));
    EXPECT_EQ(f.List_item.entries.at(8), QStringLiteral("元気プリン:10円"));
    a.deal(9, QStringLiteral("3"), {Answer::Yes});
    EXPECT_EQ(a.boxes().first(), QStringLiteral("box 金額: 店員「全部で30円だけど買うー？」 [YesNo]"));
    EXPECT_EQ(a.g.s.Player_status(PS::money), 980);

    // Leaving: goodbye, a pause, the field as it was. The next visit pays full prices.
    f.Command_cansel.on_click();
    a.p.transcript.clear();
    f.Command_deru.on_click();
    // Leaving repaints, then waits 195 hundredths before the field shows again.
    EXPECT_EQ(a.p.transcript, QStringList({"repaint", "pause 195"}));
    EXPECT_EQ(a.serifu(), QStringLiteral("店員「じゃ、またねー。」"));
    EXPECT_TRUE(a.g.main.visible);
    EXPECT_FALSE(f.visible);
    // Entering again clears the discount, so 射牙 is back at 100.
    a.enter();
    f.Command_kau.on_click();
    EXPECT_EQ(f.List_item.entries.first(), QStringLiteral("射牙:100円"));
}
