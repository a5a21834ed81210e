/*
 * Decides how the game ends when its window is asked to close. It ends at once from the title or
 * when nothing is unsaved, and otherwise after a box offering to save, to end unsaved or to go on.
 */
#include "status/close_request.h"

#include "core/save_file.h"
#include "windows/game.h"

namespace {
// The close boxes' words, kept together.
const QString kTitle = QStringLiteral("ゲームの終了");
const QString kSaveAndEnd = QStringLiteral("保存して終了(&S)");
const QString kEndUnsaved = QStringLiteral("保存せずに終了(&Q)");
const QString kGoOn = QStringLiteral("続ける(&C)");
const QString kAskSave = QStringLiteral("ゲームを終了しますか？\n保存していない内容は失われます。");
const QString kAskInBattle = QStringLiteral("戦闘中は保存できません。\n保存せずにゲームを終了しますか？");
}

void Game_close_request(Game& g)
{
    if (g.title.visible) g.p.end(0);
    if (g.s.Player_status(PS::battle_lock) == 1) {  // a battle cannot be saved
        if (g.p.choice_box(kAskInBattle, kTitle, {kEndUnsaved, kGoOn}, 1) == 0) g.p.end(0);
        return;
    }
    if (Game_is_saved(g)) g.p.end(0);  // nothing would be lost
    const int answer = g.p.choice_box(kAskSave, kTitle, {kSaveAndEnd, kEndUnsaved, kGoOn}, 2);
    // The game ends here only when the save succeeded; a failed save reaches no end call and
    // leaves it running.
    if (answer == 0 && Game_save(g)) g.p.end(0);
    if (answer == 1) g.p.end(0);
}
