/*
 * Carries out the status screen's menu commands through the player's boxes in g.p, changing g.s
 * and reporting in Text_setumei. Bad input or a missing save is refused in an error box. Delete
 * writes the game marked as absent and puts the mark back if the write fails.
 */
#include "status/status_menu.h"

#include "core/error_box.h"
#include "core/pacing.h"
#include "core/save_file.h"
#include "status/close_request.h"
#include "windows/game.h"

namespace {
// Inclusive bounds; a speed outside them is refused in a box and the old speed kept.
constexpr int kFastest = 1, kSlowest = 5;
}

void Menu_speed_Click(Game& g)
{
    const QString answer = g.p.input_box(QStringLiteral("メッセージスピードを入力して下さい(速1---5遅)現在の設定:") +
                                             QString::number(g.s.Message_speed),
                                         QStringLiteral("メッセージスピード変更"));
    // An empty answer keeps the current speed and shows no box.
    if (answer.isEmpty()) return;
    const int speed = Digit_answer(g, answer, QStringLiteral("文字数の制限を超えています"),
                                   QStringLiteral("数字以外の文字が含まれています"));
    // A negative result is Digit_answer's refusal; nothing more is shown here.
    if (speed < 0) return;
    if (speed < kFastest || speed > kSlowest) return Error_box(g, QStringLiteral("範囲外の数値です"));
    g.s.Message_speed = static_cast<u8>(speed);
    g.status.Text_setumei.caption = QStringLiteral("メッセージスピードを変更しました。");
}

void Menu_save_Click(Game& g)
{
    // The caption changes only when Game_save succeeds.
    if (Game_save(g)) g.status.Text_setumei.caption = QStringLiteral("ゲームデータを保存しました。");
}

void Menu_delete_Click(Game& g)
{
    if (!g.s.Data_exists) return Error_box(g, QStringLiteral("現在、ゲームデータはありません"));
    if (g.p.message_box(QStringLiteral("ゲームデータを消去しますか？"), QStringLiteral("データ"),
                        Buttons::YesNoDefaultNo) != Answer::Yes)
        return;
    // The whole game is still written, marked as no game to continue.
    g.s.Data_exists = false;
    // After a failed write the flag is restored, so the game still counts as saved and no success
    // line is shown.
    if (!Data_save(g)) {
        g.s.Data_exists = true;
        return;
    }
    g.status.Text_setumei.caption = QStringLiteral("ゲームデータを消去しました。");
}

// Ending from the menu asks as the close box does, so unsaved progress is never dropped unasked.
void Menu_quit_Click(Game& g) { Game_close_request(g); }
