/*
 * Checks that the hit-point label on the field is drawn as poisoned exactly when the poisoned
 * status is 1. Continued saves a game with three items in the bag, optionally poisoned, into a
 * temporary folder and continues it from the title. Each case then applies a sequence of paths to
 * that game, and after the start and after each path it checks the label's colours, tooltip and
 * caption. It also records the flag, so the flag's own course can be compared with what each case
 * expects.
 */
#include "battle/battle_end.h"
#include "battle/enemy_turn.h"
#include "core/save_file.h"
#include "events/wired_game.h"
#include "items/item_list.h"
#include "items/item_use.h"
#include "test_game.h"
#include "title/startup.h"
#include "windows/item_screen.h"
#include "windows/layout_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {
// The tooltip without poison; the poisoned one is longer and explains the effect and its cure.
const QString kPlainTip = QStringLiteral("現在の体力です");
const QString kPoisonedTip = QStringLiteral(
    "現在の体力です。毒におかされていて、前に進むたびに体力が1減ります（0で力尽きます）。毒消し草で治ります。");

constexpr int kPoisoner = 6;     // セルフィッシュ, whose special move is poison
constexpr int kAntidoteRow = 1;  // the bag's second slot
// The bag's third slot, so rows 0 to 2 match the three slots given to Set_hero.
constexpr int kHealingRow = 2;

// A game continued from a saved one on the field, with 毒消し草 and 元気プリン in the bag.
struct Continued {
    InTempFolder folder;
    ShowingPlatform p;
    WiredGame g{p};

    // The save is built and encoded before loading, so every case reaches the field the way a
    // continued game does, with the poison flag read from the file.
    explicit Continued(bool poisoned)
    {
        GameState saved;
        Set_hero(saved, {{1, 1}, {Item::antidote, 3}, {Item::puddin, 3}});
        saved.Data_exists = true;
        saved.Player_status(PS::poisoned) = poisoned ? 1 : 0;
        folder.write(Save_encode(saved));
        p.game = &g;
        p.fallback_random = 0.5;  // steps meet nobody, and no enemy leaves anything
        Form_title_Load(g);
        g.title.Command_tudukikara.on_click();
    }

    // A battle against the poisoner, whose move takes.
    void poisoned_by_enemy()
    {
        GameState& s = g.s;
        // Enemy_status(1) to (8) are filled in order from this array, the first being the
        // poisoner's number; the draws that follow are scripted so its move lands.
        const i32 enemy[] = {kPoisoner, 0, 40, 60, 20, 10, 12, 30};
        for (int i = 1; i <= 8; ++i) s.Enemy_status(i) = enemy[i - 1];
        s.Player_status(PS::battle_lock) = 1;
        p.give_draws({{1, 6}, {2, 2}});
        Enemy_turn(g);
    }
    void use_in_battle(int row)
    {
        g.s.Item_mode = IM::use;
        Item_list_fill(g, Target::battle);
        g.main.List_item.set_selected(row);
        // List rows count from 0 and bag slots from 1, so row 1 is slot 2. A failed use prints its
        // message in the assertion.
        int slot = row + 1;
        QString message;
        ASSERT_EQ(Item_use(g, slot, Target::battle, message), ItemOutcome::Used) << message.toStdString();
    }
    void use_on_status_screen(int row)
    {
        // A Yes is queued for any box the use raises, and the screen is left afterwards so the
        // field label is looked at again.
        p.box_answers = {Answer::Yes};
        g.main.Command_status.on_click();
        g.status.List_item.set_selected(row);
        g.status.List_item.on_key(Key::enter);
        g.status.Command_modoru.on_click();
    }
    void step() { g.main.Image2.on_click(); }
};

using Path = std::function<void(Continued&)>;
}

// The hit points' box looks poisoned exactly while the hero is, through every way
// the mark comes and goes; its text stays the hit points.
TEST(PoisonLook, FollowsTheMarkThroughEveryRule)
{
    // Each battle path closes the battle, so the next path and the check both start from the
    // field.
    const Path enemy_move = [](Continued& c) {
        c.poisoned_by_enemy();
        Battle_close(c.g);
    };
    const Path antidote_in_battle = [](Continued& c) {
        c.poisoned_by_enemy();
        c.use_in_battle(kAntidoteRow);
        Battle_close(c.g);
    };
    const Path healing_in_battle = [](Continued& c) {
        c.g.s.Player_status(PS::hp) = 50;
        c.use_in_battle(kHealingRow);
        Battle_close(c.g);
    };
    const Path antidote_on_status = [](Continued& c) { c.use_on_status_screen(kAntidoteRow); };
    const Path step = [](Continued& c) { c.step(); };
    // Ten thousand experience from one win lifts the hero to level 6, which checks that levelling
    // up leaves the poison alone.
    const Path level_up = [](Continued& c) {
        c.g.s.Enemy_status(ES::number) = kPoisoner;
        c.g.s.Enemy_status(ES::experience) = 10000;
        c.g.s.Player_status(PS::battle_lock) = 1;
        Battle_win(c.g);
        ASSERT_EQ(c.g.s.Player_status(PS::level), 6);
    };
    // With 1 hit point, a poisoned step drops it to 0 and the hero falls to the title. Continuing
    // then reloads the save, so the flag after this path is whatever the file held.
    const Path fall_and_continue = [](Continued& c) {
        c.g.s.Player_status(PS::hp) = 1;
        c.step();
        ASSERT_TRUE(c.g.title.visible);
        c.g.title.Command_tudukikara.on_click();
    };
    // The field is hidden and the title shown by hand so that a new game can be started from a
    // game already under way.
    const Path new_game = [](Continued& c) {
        c.g.main.visible = false;
        c.g.title.visible = true;
        c.p.input_answers = {QStringLiteral("花子")};
        c.g.title.Command_hajimekara.on_click();
    };
    struct Case {
        const char* what;
        bool saved_poisoned;
        std::vector<std::pair<Path, bool>> paths;  // each with whether the hero is poisoned after it
    } cases[] = {
        {"continuing a clean game", false, {}},
        {"continuing a poisoned game", true, {}},
        {"the enemy's move, then steps that bite", false, {{enemy_move, true}, {step, true}, {step, true}}},
        {"an antidote in battle", false, {{antidote_in_battle, false}}},
        {"healing leaves the poison", true, {{healing_in_battle, true}}},
        {"an antidote on the status screen", true, {{antidote_on_status, false}}},
        {"a level-up leaves the poison", true, {{level_up, true}}},
        {"the fall back to a clean save", false, {{enemy_move, true}, {fall_and_continue, false}}},
        {"the fall back to a poisoned save", true, {{fall_and_continue, true}}},
        {"a new game after a poisoned one", true, {{new_game, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Continued game(c.saved_poisoned);
        ASSERT_TRUE(game.g.main.visible);
        // The first expected value is the saved flag, because the first check runs right after
        // continuing.
        std::vector<bool> expected{c.saved_poisoned};
        std::vector<bool> seen;
        const auto look = [&] {
            const GameState& s = game.g.s;
            const Label& box = game.g.main.Label_tairyoku;
            const bool poisoned = s.Player_status(PS::poisoned) == 1;
            seen.push_back(poisoned);
            // Only the background and the tooltip follow the flag; the text colour and the
            // hit-point caption must stay the same either way.
            EXPECT_EQ(box.back, poisoned ? kPoisonedColour : kPanelColour);
            EXPECT_EQ(box.fore, kWhite);
            EXPECT_EQ(box.tooltip, poisoned ? kPoisonedTip : kPlainTip);
            EXPECT_EQ(box.caption,
                      QStringLiteral("%1/%2").arg(s.Player_status(PS::hp)).arg(s.Player_status(PS::hp_max)));
        };
        look();
        for (const auto& [path, poisoned] : c.paths) {
            path(game);
            expected.push_back(poisoned);
            look();
        }
        // Comparing the recorded flags catches a path that left the flag wrong even where the
        // label matched it.
        EXPECT_EQ(seen, expected);
    }
}
