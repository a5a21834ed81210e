#include "trade/trade_handshake.h"

#include "core/error_box.h"
#include "core/pacing.h"
#include "core/save_file.h"
#include "core/typed_text.h"
#include "items/inventory.h"
#include "items/item_list.h"
#include "trade/developer_codes.h"
#include "trade/trade_codes.h"
#include "windows/game.h"
#include "windows/item_screen.h"
#include "windows/views.h"

#include <memory>

namespace {
// Told under the list after each save a trade makes.
const QString kSavedNote = QStringLiteral("ゲームデータを保存しました。");

// The sentence that shows a password 2.
QString Password2_sentence(const QString& password)
{
    return QStringLiteral("パスワード2は「") + password + QStringLiteral("」です。");
}

// Back to the use mode: Item_mode 1 and the focus on 使う, which selects it
// and so shows the list and 決定 again.
void Item_menu_use_mode(Game& g)
{
    g.s.Item_mode = IM::use;
    g.status.set_focus(g.status.Option_item(Option::use));
}

void show_request_buttons(Form_status& f, bool shown)
{
    f.Command_chusi.visible = shown;
    f.Command_morau.visible = shown;
}

// Back to the use mode with the first row of the list chosen.
void use_mode_first_row(Game& g)
{
    Item_menu_use_mode(g);
    if (!g.status.List_item.entries.isEmpty()) g.status.List_item.set_selected(0);
}

// The request is over, taken or called off: no giver awaited, and the serial
// moves on so that no password 2 of it can be used again.
void close_request(GameState& s)
{
    s.Player_status(PS::awaited_giver) = 0;
    s.Player_status(PS::trade_serial) = (s.Player_status(PS::trade_serial) + 1) % kSerialCount;
}

// The count to give, or 0 after a refusal (its box shown) or an empty answer.
int ask_count(Game& g, int slot)
{
    const GameState& s = g.s;
    const int item = s.Item_slot(slot, 1);
    const int held = s.Item_slot(slot, 2);
    const QString answer =
        g.p.input_box(Item_name(item) + QStringLiteral("をいくつあげますか？(1-9の数字)"), QStringLiteral("個数"));
    const int n = Count_answer(g, answer, QStringLiteral("文字数の制限を超えています"),
                               QStringLiteral("数字以外の文字が含まれています"));
    if (n == 0) return 0;
    if (n > held) {
        Error_box(g, QStringLiteral("%1個しか持っていません").arg(held));
        return 0;
    }
    if (!Item_check_equipped(g, item, held - n)) return 0;
    return n;
}
}

QString Trade_give_prompt(const GameState& s)
{
    if (s.Gift_password.isEmpty()) return kGivePrompt;
    return Password2_sentence(s.Gift_password) + kGivePrompt;
}

void Trade_request(Game& g)
{
    GameState& s = g.s;
    Form_status& f = g.status;
    f.List_item.visible = false;
    f.Command_kettei.visible = false;
    f.Command_cansel.visible = false;
    show_request_buttons(f, false);
    f.Text_setumei.caption.clear();
    if (s.Player_status(PS::awaited_giver) != 0) {
        show_request_buttons(f, true);
        f.Text_setumei.caption = QStringLiteral("状態：ID%1さん待ちです。").arg(s.Player_status(PS::awaited_giver));
        return;
    }

    const QString typed = g.p.input_box(QStringLiteral("くれる人のIDを入力して下さい"), QStringLiteral("ID入力"));
    // An ID is read as a password is: spaces around it set aside, full-width digits as digits.
    const QString id = Typed_digits(typed.trimmed());
    if (typed == QString::fromUtf8(kDeveloperCodeStrength)) {
        Developer_code_strength(g);
        Status_show(g);
        use_mode_first_row(g);
    } else if (typed == QString::fromUtf8(kDeveloperCodeItems)) {
        Developer_code_items(g);
        Item_list_fill(g, Target::status);
        Item_menu_use_mode(g);
    } else if (typed == QString::fromUtf8(kDeveloperCodeMoney)) {
        Developer_code_money(g);
        Status_show(g);
        use_mode_first_row(g);
    } else if (typed.isEmpty()) {
        use_mode_first_row(g);
    } else if (id == QString::number(s.Player_status(PS::id))) {
        Error_box(g, QStringLiteral("自分と同じIDの人からはもらえません"));
        use_mode_first_row(g);
    } else if (id.size() != 7 || !Text_check_number(id, 7) || id[0] == QLatin1Char('0') || !Trade_id_check(id)) {
        Error_box(g, QStringLiteral("存在しないIDです"));
        use_mode_first_row(g);
    } else {
        s.Player_status(PS::awaited_giver) = id.toInt();
        f.Text_setumei.caption =
            QStringLiteral("パスワード1は「") + Trade_encode(Trade_make_block1(g, id)) + QStringLiteral("」です。");
        show_request_buttons(f, true);
        f.set_focus(f.Command_morau);
    }
}

void Trade_give(Game& g)
{
    GameState& s = g.s;
    Form_status& f = g.status;
    const int slot = f.List_item.selected + 1;
    if (slot < 1 || slot > s.Player_status(PS::slots_used)) return;  // no row names a slot
    const QString again = Trade_give_prompt(s);

    const int n = ask_count(g, slot);
    if (n == 0) {
        f.Text_setumei.caption = again;
        return;
    }
    const QString typed = g.p.input_box(QStringLiteral("パスワード1を入力して下さい"), QStringLiteral("あげる"));
    const PasswordReading request = Trade_read_request(typed, s.Player_status(PS::id));
    if (!request.refusal.isEmpty()) {
        Error_box(g, request.refusal);
        f.Text_setumei.caption = again;
        return;
    }
    const int item = s.Item_slot(slot, 1);
    // Giving saves the game: the player says so before anything leaves, and
    // before the last gift's password 2, kept until now, gives way to the new one.
    QString question = QStringLiteral("%1を%2個あげます。\n").arg(Item_name(item)).arg(n);
    if (!s.Gift_password.isEmpty())
        question += QStringLiteral("前にあげたときのパスワード2「%1」は、\nこれからは表示されなくなります。\n")
                        .arg(s.Gift_password);
    question += QStringLiteral("ゲームデータを保存します。よろしいですか？");
    if (g.p.message_box(question, QStringLiteral("あげる"), Buttons::YesNoDefaultNo) != Answer::Yes) {
        f.Text_setumei.caption = again;
        return;
    }

    const TradeFields& r = request.fields;
    const TradeBlock answer = Trade_make_block2(g, item, n, r.giver_id, r.receiver_id, r.serial);
    // The items leave the saved game in the same save that keeps password 2, so
    // that they can never be both kept and given, nor gone with no password to
    // show for them; a failed save gives nothing.
    const auto before = std::make_unique<GameState>(s);
    Item_remove(g, slot, n);
    s.Gift_password = Trade_encode(answer);
    if (!Game_save(g)) {
        s = *before;
        f.Text_setumei.caption = again;
        return;
    }
    Item_list_fill(g, Target::status);
    f.Text_setumei.caption = Password2_sentence(s.Gift_password) + kSavedNote;
}

void Trade_receive(Game& g)
{
    GameState& s = g.s;
    if (s.Player_status(PS::awaited_giver) == 0) return;  // no request is open
    const QString typed = g.p.input_box(QStringLiteral("パスワード2を入力して下さい"), QStringLiteral("受け取り"));
    if (typed.isEmpty()) return;
    const PasswordReading reading = Trade_read_answer(
        typed, s.Player_status(PS::id), s.Player_status(PS::awaited_giver), s.Player_status(PS::trade_serial));
    if (!reading.refusal.isEmpty()) {
        Error_box(g, reading.refusal);
        return;
    }
    const TradeFields& gift = reading.fields;

    const QString name = Item_name(gift.item);
    const QString question =
        name + QStringLiteral("、%1個です。受け取りますか？\n受け取るとゲームデータを保存します。").arg(gift.count);
    if (g.p.message_box(question, QStringLiteral("受け取り"), Buttons::YesNo) != Answer::Yes) return;
    // The gift is kept only once it is saved: a receipt lost to a failed save
    // could otherwise be taken again with the same password 2.
    const auto before = std::make_unique<GameState>(s);
    // A gift that would take the item past nine is refused whole, the request left
    // open: the player makes room and takes all of it with the same password 2.
    const int slot = Item_find(g, gift.item);
    const int held = slot != 0 ? s.Item_slot(slot, 2) : 0;
    if (held + gift.count > kMaxCount || !Item_add(g, gift.item, gift.count)) {
        Item_full_box(g);
        return;
    }
    close_request(s);
    if (!Game_save(g)) {
        s = *before;
        return;
    }
    show_request_buttons(g.status, false);
    Item_menu_use_mode(g);
    Item_list_fill(g, Target::status);
    g.status.Text_setumei.caption = QStringLiteral("%1を%2個受け取りました。").arg(name).arg(gift.count) + kSavedNote;
}

void Trade_cancel(Game& g)
{
    GameState& s = g.s;
    // A password 2 made for this request is refused once it is called off: say so before it is.
    if (g.p.message_box(
            QStringLiteral("受け取りを中止しますか？\n中止すると、相手がすでにあげたアイテムも受け取れなくなります。"),
            QStringLiteral("中止"), Buttons::YesNoDefaultNo) != Answer::Yes)
        return;
    close_request(s);
    if (!g.status.List_item.entries.isEmpty()) g.status.List_item.set_selected(0);
    show_request_buttons(g.status, false);
    Item_menu_use_mode(g);
}
