/*
 * Tests item synthesis, both the pure rule that turns two item numbers into a result and the
 * two-step command that applies it to the bag. Item_gousei reads Item_mode: in mode 2 the chosen
 * slot is kept in Gousei_pair(1) and the mode becomes 4 to ask for a partner. In mode 4 the chosen
 * slot completes it: one of each ingredient is used, the result is added, the partner goes into
 * Gousei_pair(2), the mode returns to 2 and the list is refilled. Refusals, cancels and ignored
 * picks must leave the mode, pair and bag as they were.
 */
#include "events/wired_game.h"
#include "items/item_list.h"
#include "items/synthesis.h"
#include "test_game.h"

#include <gtest/gtest.h>
#include <set>

namespace {
// A hero in battle with the synthesis list open, choosing the first item.
struct Hero : HeroWithBag {
    // Every test starts where a first ingredient is awaited, mode 2, with the list filled from the
    // bag so that row N shows slot N+1.
    explicit Hero(const Bag& bag) : HeroWithBag(bag)
    {
        g.s.Item_mode = 2;
        Item_list_fill(g, 1);
    }
    // Prompts, results and refusal texts all end up in this caption, so it is what the player was
    // told last.
    QString said() const { return g.main.Label_serifu.caption; }
};
}

TEST(Synthesis, ResultRuleWorkedExamples)
{
    struct Case {
        int a, b, r;
    } cases[] = {
        {1, 2, 4},   {7, 8, 10},   {12, 13, 15}, {14, 15, 16}, {5, 10, 16},
        {1, 16, 29}, {16, 29, 38}, {1, 38, 16},  {24, 28, 26}, {36, 37, 16},
    };
    // Each pair is checked in both orders, so the rule must not depend on which ingredient comes
    // first; for example 1+2 and 2+1 must both give 4.
    for (const Case& c : cases) {
        EXPECT_EQ(Gousei_result(c.a, c.b), c.r) << c.a << "+" << c.b;
        EXPECT_EQ(Gousei_result(c.b, c.a), c.r) << c.b << "+" << c.a;
    }
}

TEST(Synthesis, ResultIsNeverAnIngredientAndAlwaysAPossibleResult)
{
    const std::set<int> possible{4, 5, 7, 8, 9, 10, 15, 16, 18, 20, 24, 26, 29, 35, 36, 37, 38};
    // Checks every pair of distinct item numbers from 1 to kItemCount, so no pair may give back
    // one of its own ingredients or anything outside the 17 listed results.
    for (int a = 1; a <= kItemCount; ++a)
        for (int b = 1; b <= kItemCount; ++b) {
            if (a == b) continue;
            const int r = Gousei_result(a, b);
            EXPECT_TRUE(r != a && r != b && possible.count(r)) << a << "+" << b << "=" << r;
            EXPECT_EQ(r, Gousei_result(b, a));
        }
}

TEST(Synthesis, FirstChoiceAsksForAPartnerAndUsesNothing)
{
    // Picking slot 2 (item 29) with row 2 selected must record slot 2, move the selection back to
    // row 0, focus the list, use nothing and raise no box.
    Hero h({{1, 1}, {29, 2}, {16, 3}});
    h.g.main.List_item.selected = 2;
    EXPECT_NE(Item_gousei(h.g, 2, 1), ItemOutcome::Used);
    EXPECT_EQ(h.g.s.Item_mode, 4);
    EXPECT_EQ(h.g.s.Gousei_pair(1), 2);
    EXPECT_EQ(h.said(), QStringLiteral("毒消し草と何を合成しますか？"));
    EXPECT_EQ(h.g.main.List_item.selected, 0);
    EXPECT_EQ(h.g.main.focus, &h.g.main.List_item);
    EXPECT_EQ(h.bag(), (Bag{{1, 1}, {29, 2}, {16, 3}}));
    EXPECT_TRUE(h.p.transcript.isEmpty());
}

TEST(Synthesis, PartnerCompletesItUsingOneOfEach)
{
    struct Case {
        Bag before;
        int first, partner;
        Bag after;
        const char* said;
    } cases[] = {
        // A[1], B[2], C[5]: A's slot closes, one B goes, C keeps 5.
        {{{7, 1}, {8, 2}, {16, 5}}, 1, 2, {{8, 1}, {16, 5}, {10, 1}}, "説遜を手に入れた。"},
        // A[1], B[1], C[5]: both go.
        {{{7, 1}, {8, 1}, {16, 5}}, 1, 2, {{16, 5}, {10, 1}}, "説遜を手に入れた。"},
        {{{7, 1}, {8, 1}, {16, 5}}, 2, 1, {{16, 5}, {10, 1}}, "説遜を手に入れた。"},
        // A first choice in the last slot is still there when the partner is chosen.
        {{{7, 1}, {16, 5}, {8, 2}}, 3, 1, {{16, 5}, {8, 1}, {10, 1}}, "説遜を手に入れた。"},
        // The result may already be held: its count grows.
        {{{16, 3}, {1, 2}, {29, 1}}, 1, 3, {{16, 2}, {1, 2}, {38, 1}}, "無効コロンを手に入れた。"},
        {{{12, 1}, {13, 1}, {15, 4}}, 2, 1, {{15, 5}}, "架乾装を手に入れた。"},
        // Held nine times already: both are used up and nothing is gained.
        {{{7, 1}, {8, 2}, {10, 9}}, 1, 2, {{8, 1}, {10, 9}}, "説遜ができたが、これ以上持てないので置いていった。"},
    };
    // Worked trace of the first case: 7 and 8 each lose one, 7's emptied slot closes so 8 moves up
    // with 1 left, and the result 10 is added last with a count of 1. The last case shows that a
    // result already held nine times uses both ingredients but keeps its count at 9.
    for (const Case& c : cases) {
        Hero h(c.before);
        EXPECT_NE(Item_gousei(h.g, c.first, 1), ItemOutcome::Used);
        EXPECT_EQ(Item_gousei(h.g, c.partner, 1), ItemOutcome::Used);
        EXPECT_EQ(h.bag(), c.after);
        EXPECT_EQ(h.g.s.Gousei_pair(2), c.partner);
        EXPECT_EQ(h.g.s.Item_mode, 2);
        // The list is refilled from the new bag, one row per slot.
        EXPECT_EQ(h.g.main.List_item.entries.size(), int(c.after.size()));
        EXPECT_EQ(h.g.main.List_item.selected, 0);
        EXPECT_EQ(h.said(), QString::fromUtf8(c.said));
        EXPECT_TRUE(h.p.transcript.isEmpty());
    }
}

// Each row of the refilled list reads as name[count] in bag order, with the new result last.
TEST(Synthesis, TheListShowsTheNewBag)
{
    Hero h({{7, 1}, {8, 2}, {16, 5}});
    Item_gousei(h.g, 1, 1);
    Item_gousei(h.g, 2, 1);
    EXPECT_EQ(h.g.main.List_item.entries, QStringList({"漏化詠[1]", "元気プリン[5]", "説遜[1]"}));
}

TEST(Synthesis, TheLastEquippedWeaponOrWornShoesAreRefused)
{
    struct Case {
        int mode, weapon, shoes;
        Bag bag;
        int slot;
    } cases[] = {
        {2, 7, 0, {{7, 1}, {16, 3}}, 1},
        {4, 7, 0, {{16, 3}, {7, 1}}, 2},
        {2, 1, 1, {{24, 1}, {16, 3}}, 1},
    };
    // Both a first choice (mode 2) and a partner (mode 4) are refused when they would use up the
    // only equipped weapon or worn shoes. The refusal raises one error box and leaves the caption,
    // the mode, both pair entries and the bag as they were.
    for (const Case& c : cases) {
        Hero h(c.bag);
        h.g.s.Player_status(PS::weapon) = c.weapon;
        h.g.s.Player_status(PS::shoes) = c.shoes;
        h.g.s.Item_mode = u8(c.mode);
        // The pair is set to known values first so the test can tell that a refusal does not
        // overwrite it.
        h.g.s.Gousei_pair(1) = 1;
        h.g.s.Gousei_pair(2) = 0;
        EXPECT_NE(Item_gousei(h.g, c.slot, 1), ItemOutcome::Used);
        EXPECT_EQ(h.p.transcript, QStringList({"box エラー: 装備中です"}));
        EXPECT_EQ(h.said(), QStringLiteral("合成するアイテムを選んで下さい。"));
        EXPECT_EQ(h.g.s.Item_mode, c.mode);
        EXPECT_EQ(h.g.s.Gousei_pair(1), 1);
        EXPECT_EQ(h.g.s.Gousei_pair(2), 0);
        EXPECT_EQ(h.bag(), c.bag);
    }
}

TEST(Synthesis, ASpareOfTheEquippedWeaponMayGo)
{
    // Two copies of the equipped weapon 7 are held, so one may be used and the other stays.
    Hero h({{7, 2}, {8, 1}});
    h.g.s.Player_status(PS::weapon) = 7;
    EXPECT_NE(Item_gousei(h.g, 1, 1), ItemOutcome::Used);
    EXPECT_EQ(Item_gousei(h.g, 2, 1), ItemOutcome::Used);
    EXPECT_EQ(h.bag(), (Bag{{7, 1}, {10, 1}}));
    EXPECT_TRUE(h.p.transcript.isEmpty());
}

TEST(Synthesis, TheSameRowTwiceIsAnErrorThenAnotherRowCompletes)
{
    Hero h({{1, 1}, {16, 3}, {29, 1}});
    Item_gousei(h.g, 2, 1);
    // The counter is cleared after the first choice so that only a focus request made by the error
    // is counted.
    h.g.main.focus_requests = 0;
    EXPECT_NE(Item_gousei(h.g, 2, 1), ItemOutcome::Used);
    EXPECT_EQ(h.p.transcript, QStringList({"box エラー: 同じアイテムを合成することはできません"}));
    EXPECT_EQ(h.said(), QStringLiteral("元気プリンと何を合成しますか？"));
    EXPECT_EQ(h.g.s.Item_mode, 4);
    EXPECT_EQ(h.g.main.focus_requests, 1);
    EXPECT_EQ(h.bag(), (Bag{{1, 1}, {16, 3}, {29, 1}}));
    // A different row then completes it: 16+29 gives 38, 16 drops from 3 to 2, 29's slot closes
    // and 38 is added last.
    EXPECT_EQ(Item_gousei(h.g, 3, 1), ItemOutcome::Used);
    EXPECT_EQ(h.bag(), (Bag{{1, 1}, {16, 2}, {38, 1}}));
}

TEST(Synthesis, CancelForgetsTheFirstChoice)
{
    Hero h({{7, 1}, {8, 1}, {16, 3}});
    Item_gousei(h.g, 1, 1);
    Item_select_cancel(h.g, 1);
    EXPECT_EQ(h.g.s.Item_mode, 2);
    EXPECT_EQ(h.said(), QStringLiteral("合成するアイテムを選んで下さい。"));
    EXPECT_EQ(h.g.main.List_item.selected, 0);
    // After the cancel, mode 2 treats this pick as a new first choice, not as a partner.
    EXPECT_NE(Item_gousei(h.g, 3, 1), ItemOutcome::Used);  // a new first choice
    EXPECT_EQ(h.g.s.Gousei_pair(1), 3);
    EXPECT_EQ(h.bag(), (Bag{{7, 1}, {8, 1}, {16, 3}}));
}

TEST(Synthesis, NoRowOrAnotherModeDoesNothing)
{
    struct Case {
        int mode, slot;
    } cases[] = {{2, 0}, {4, 0}, {2, 3}, {4, 4}, {1, 1}, {3, 1}, {5, 1}, {0, 1}};
    // Slot 0, slots beyond the two-slot bag, and modes other than 2 and 4 are all ignored. The
    // sentinel caption shows that not even the prompt changes.
    for (const Case& c : cases) {
        Hero h({{7, 1}, {8, 1}});
        h.g.s.Item_mode = u8(c.mode);
        h.g.s.Gousei_pair(1) = 1;
        h.g.main.Label_serifu.caption = QStringLiteral("前の言葉");
        EXPECT_NE(Item_gousei(h.g, c.slot, 1), ItemOutcome::Used);
        EXPECT_EQ(h.g.s.Item_mode, c.mode);
        EXPECT_EQ(h.bag(), (Bag{{7, 1}, {8, 1}}));
        EXPECT_EQ(h.said(), QStringLiteral("前の言葉"));
        EXPECT_TRUE(h.p.transcript.isEmpty());
    }
}

TEST(Synthesis, AFirstChoiceWhoseSlotIsGoneStartsAgain)
{
    Hero h({{7, 1}, {8, 1}});
    h.g.s.Item_mode = 4;
    // A stored first choice of slot 5 points past the two-slot bag, so the pick in mode 4 is
    // recorded as a new first choice and the partner is asked for again.
    h.g.s.Gousei_pair(1) = 5;
    EXPECT_NE(Item_gousei(h.g, 2, 1), ItemOutcome::Used);
    EXPECT_EQ(h.g.s.Item_mode, 4);
    EXPECT_EQ(h.g.s.Gousei_pair(1), 2);
    EXPECT_EQ(h.said(), QStringLiteral("漏化詠と何を合成しますか？"));
    EXPECT_EQ(h.bag(), (Bag{{7, 1}, {8, 1}}));
}
