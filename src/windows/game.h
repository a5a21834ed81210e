#pragma once
// What the game's rules work on: its state, its platform and its window
// models. Every routine takes it by reference; there are no globals. Which
// handler a control's event runs is the events' business (events/wired_game.h).
#include "core/game_core.h"
#include "windows/form_help.h"
#include "windows/form_log.h"
#include "windows/form_main.h"
#include "windows/form_map.h"
#include "windows/form_shop.h"
#include "windows/form_status.h"
#include "windows/form_title.h"
#include "windows/message_log.h"

struct Game : GameCore {
    Form_title title;
    Form_main main;
    Form_shop shop;
    Form_status status;
    Form_map map;         // 地図, beside the field window
    Form_help help;       // 操作説明, opened with F1 from any window
    Form_log log;         // 履歴, opened with F2 from any window, beside the screen
    MessageLog messages;  // what the field's message area has shown, for 履歴

    explicit Game(Platform& platform) : GameCore(platform) {}
};
