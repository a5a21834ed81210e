#pragma once
// The screens that show an item list: each is one record, looked up once from
// its target number, so the item routines never reach into a screen themselves.
#include <QString>

struct Game;
struct FormModel;
struct ListBox;
struct Control;

// The target numbers that name an item screen.
namespace Target {
constexpr int status = 0, battle = 1, shop = 2;
}

struct ItemScreen {
    FormModel& form;
    ListBox& list;
    Control& message;               // where descriptions, prompts and results are shown
    Control* second_choice_cancel;  // a キャンセル shown only during a second choice, or null
    void (*after_use)(Game& g);     // rewrites the numbers the screen shows after an item is used, or null
};

// The record of a target screen; a target with no screen is a programming error.
ItemScreen Item_screen(Game& g, int target);

// Shows `text` in the screen's message area; the field window's keeps it in its log.
void Item_screen_say(Game& g, const ItemScreen& screen, const QString& text);
