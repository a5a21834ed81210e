/*
 * Runs the shop screen as a small state machine on g.s.Shop_mode. Entering sets the idle state
 * with buying as its mode, 買う and 売る fill the list and set buy or sell, and 決定 dispatches by that
 * mode to the talk step, a purchase or a sale. Each deal asks for a count and a yes-or-no on the
 * price, and changes money and items only once every check has passed. It returns the clerk's next
 * line, which Shop_kettei_Click writes to the speech label. Selling the favourite item sets
 * Shop_discount, which Shop_enter clears.
 */
#include "shop/shop_trade.h"

#include "core/error_box.h"
#include "core/pacing.h"
#include "items/inventory.h"
#include "items/item_list.h"
#include "shop/clerk_talk.h"
#include "windows/game.h"
#include "windows/item_screen.h"

#include <algorithm>

namespace {
// Returned when a deal stops early, so the clerk asks again with the list still shown.
const QString kWhatToBuy = QStringLiteral("店員「何が欲しい？」");
const QString kWhatToSell = QStringLiteral("店員「どれ売る？」");

void show_money(Game& g) { g.shop.Label_kane.caption = QString::number(g.s.Player_status(PS::money)); }

// Buying or selling: the list with キャンセル and 決定, the commands waiting.
void open_list(Game& g, u8 mode, const QString& prompt)
{
    Form_shop& f = g.shop;
    g.s.Shop_mode = mode;
    Item_list_fill(g, Target::shop);
    Shop_show_state(f, true, false);
    f.set_focus(f.List_item);
    f.Label_serifu.caption = prompt;
}

// Asks how many; the count 1..9, or 0 when the answer was empty, "0" or refused (with its box).
int ask_count(Game& g, const QString& question)
{
    return Count_answer(g, g.p.input_box(question, QStringLiteral("個数")),
                        QStringLiteral("店員「文字数の制限を超えとるよ。」"),
                        QStringLiteral("店員「数字以外の文字が含まれとるよ。」"));
}

// Buys from the stock's row what the player asks for; returns what the clerk says
// next, bought or not.
QString buy(Game& g, int row)
{
    GameState& s = g.s;
    const int item = Shop_stock(row);
    const QString name = Item_name(item);
    const int n = ask_count(g, QStringLiteral("店員「") + name + QStringLiteral("が何個欲しいのー？」(1-9の数字)"));
    if (n == 0) return kWhatToBuy;
    const int held = Item_find(g, item);
    // Counts what the bag already holds of this item: holding kMaxCount - 1 and asking for 2 is
    // refused, while with none held only n is compared.
    if ((held ? s.Item_slot(held, 2) : 0) + n > kMaxCount) {
        Error_box(g, QStringLiteral("店員「アイテムは9個までしか持てんよ。」"));
        return kWhatToBuy;
    }
    const int total = n * Shop_buy_price(s, item);
    const QString question = QStringLiteral("店員「全部で%1円だけど買うー？」").arg(total);
    if (g.p.message_box(question, QStringLiteral("金額"), Buttons::YesNo) != Answer::Yes)
        return QStringLiteral("店員「買わんのー？じゃあ他に、なんかいるー？」");
    // Money is checked only after the player agrees to the price, so the total is shown even when
    // it cannot be paid.
    if (total > s.Player_status(PS::money)) {
        Error_box(g, QStringLiteral("店員「って、金ないじゃーん！もう（笑）」"));
        return kWhatToBuy;
    }
    s.Player_status(PS::money) -= total;
    show_money(g);
    Item_add(g, item, n);  // room for n was checked above
    return QStringLiteral("店員「お買い上げ、ども！他に、なんかいるー？」");
}

// Sells from the bag's slot what the player asks for; returns what the clerk says
// next, sold or not.
QString sell(Game& g, int slot)
{
    GameState& s = g.s;
    const int item = s.Item_slot(slot, 1);
    const int held = s.Item_slot(slot, 2);
    const QString name = Item_name(item);
    const int n = ask_count(g, QStringLiteral("店員「") + name + QStringLiteral("を何個売りたいのー？」(1-9の数字)"));
    if (n == 0) return kWhatToSell;
    if (n > held) {
        Error_box(g, QStringLiteral("店員「%1個って・・・%2個しか持っとらんでしょー？」").arg(n).arg(held));
        return kWhatToSell;
    }
    // Checked against the count that would remain, held - n; when it refuses, nothing is removed
    // and the sale ends.
    if (!Item_check_equipped(g, item, held - n)) return kWhatToSell;
    const int total = n * Shop_sell_price(item);
    const QString question = QStringLiteral("店員「全部で%1円で買うけど売る？」").arg(total);
    if (g.p.message_box(question, QStringLiteral("金額"), Buttons::YesNo) != Answer::Yes)
        return QStringLiteral("店員「売らんのー？じゃあ他に、なんか売るー？」");
    Item_remove(g, slot, n);
    // The list is filled again because a slot that sells out changes which row names which slot.
    Item_list_fill(g, Target::shop);
    // The proceeds are capped: money already at kMoneyCap stays there.
    s.Player_status(PS::money) = std::min(kMoneyCap, s.Player_status(PS::money) + total);
    show_money(g);
    if (item != Item::favourite) return QStringLiteral("店員「ありがとー。他に売るもんあるー？」");
    s.Shop_discount = true;
    return QStringLiteral(
        "店員「マジでー！？ありがとー！あたし、コレ超好きじゃんねー！お礼にアイテム半額で売ったげるわ！！"
        "で、他に売るもんあるー？」");
}
}

void Shop_enter(Game& g)
{
    Form_shop& f = g.shop;
    g.s.Shop_mode = ShopMode::buy;
    g.s.Shop_discount = false;
    show_money(g);
    f.Label_serifu.caption = QStringLiteral("店員「いらっしゃい！」");
    Shop_show_state(f, false, false);
    Form_switch(g.main, f);
    f.set_focus(f.Command_kau);
}

void Command_kau_Click(Game& g) { open_list(g, ShopMode::buy, kWhatToBuy); }

void Command_uru_Click(Game& g) { open_list(g, ShopMode::sell, kWhatToSell); }

void Shop_cansel_Click(Game& g)
{
    Form_shop& f = g.shop;
    f.Label_serifu.caption = QStringLiteral("店員「他に用は？」");
    Shop_show_state(f, false, false);
    f.set_focus(f.Command_kau);
    // The mode returns to buy, as Shop_enter leaves it, whichever state this leaves.
    g.s.Shop_mode = ShopMode::buy;
}

void Command_deru_Click(Game& g)
{
    g.shop.Label_serifu.caption = QStringLiteral("店員「じゃ、またねー。」");
    Message_pause(g);
    Form_switch(g.shop, g.main);
    Form_main_focus_view(g.main);
}

void Shop_kettei_Click(Game& g)
{
    const GameState& s = g.s;
    const ListBox& list = g.shop.List_item;
    if (s.Shop_mode == ShopMode::talk) {
        Shop_talk_step(g);
        return;
    }
    // Only a shown row names a stock entry or a slot; in the idle state nothing is chosen.
    if (!list.visible || list.selected < 0 || list.selected >= list.entries.size()) return;
    // Rows are 1-based: list row 0 is stock entry 1 or bag slot 1; a row beyond the stock or the
    // used slots does nothing.
    const int row = list.selected + 1;
    QString& says = g.shop.Label_serifu.caption;
    if (s.Shop_mode == ShopMode::buy && row <= kShopStockCount) says = buy(g, row);
    else if (s.Shop_mode == ShopMode::sell && row <= s.Player_status(PS::slots_used)) says = sell(g, row);
}

void Shop_list_Click(Game& g)
{
    if (g.shop.List_item.selected >= 0) Item_show_text(g, Target::shop);
}

void Shop_enter_key(Game& g, int key_code)
{
    // Keys other than Enter do nothing here.
    if (key_code == Key::enter) Shop_kettei_Click(g);
}
