/*
 * Tests Item_list_fill, Item_show_text and Item_select_cancel. The local Hero wires List_item's
 * on_click to count clicks and call Item_show_text, so a fill that selects row 0 also writes that
 * row's description. The caption starts as "前の言葉" so that a case which writes no description can
 * be seen.
 */
#include "events/wired_game.h"
#include "items/item_list.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
struct Hero {
    ScriptedPlatform p;
    WiredGame g{p};
    int clicks = 0;
    explicit Hero(const Bag& bag)
    {
        Set_bag(g.s, bag);
        // The lambda captures this, so a Hero must stay where it was built. A copy or move would
        // leave on_click pointing at the old object.
        g.main.List_item.on_click = [this] {
            ++clicks;
            Item_show_text(g, 1);
        };
        g.main.Label_serifu.caption = QStringLiteral("前の言葉");
    }
};
}

// Rows are "name[count]" in slot order, not in item order. Selecting row 0 fires on_click once,
// which describes slot 1's item.
TEST(ItemList, ShowsNameAndCountInSlotOrderAndDescribesTheFirstRow)
{
    Hero h({{29, 2}, {1, 1}, {16, 3}});
    Item_list_fill(h.g, 1);
    EXPECT_EQ(h.g.main.List_item.entries, QStringList({"毒消し草[2]", "射牙[1]", "元気プリン[3]"}));
    EXPECT_EQ(h.g.main.List_item.selected, 0);
    EXPECT_EQ(h.clicks, 1);
    EXPECT_EQ(h.g.main.Label_serifu.caption, QStringLiteral("体内の毒を消すことができる。"));
}

TEST(ItemList, AnEmptyBagGivesAnEmptyListAndNoDescription)
{
    Hero h({});
    h.g.main.List_item.entries = {"古い行"};
    h.g.main.List_item.selected = 0;
    Item_list_fill(h.g, 1);
    EXPECT_TRUE(h.g.main.List_item.entries.isEmpty());
    EXPECT_EQ(h.g.main.List_item.selected, -1);
    EXPECT_EQ(h.clicks, 0);
    EXPECT_EQ(h.g.main.Label_serifu.caption, QStringLiteral("前の言葉"));
}

// Row r describes slot r + 1. Slot 3 is given item 29 beyond the two used slots, so a selection of
// 2 would show that item's text if slots_used were ignored. The expected caption stays unchanged
// instead.
TEST(ItemList, DescribesTheSelectedRowAndNothingWithoutOne)
{
    struct Case {
        int selected;
        const char* shown;
    } cases[] = {
        {1, "食べると体力が20%回復する。"},
        {0, "武器。攻撃力：5"},
        {-1, "前の言葉"},  // no row: no slot 0 is read
        {2, "前の言葉"},   // past the last used slot
    };
    for (const Case& c : cases) {
        Hero h({{1, 1}, {16, 3}});
        h.g.s.Item_slot(3, 1) = 29;  // an old row after the used ones
        h.g.main.List_item.selected = c.selected;
        Item_show_text(h.g, 1);
        EXPECT_EQ(h.g.main.Label_serifu.caption, QString::fromUtf8(c.shown)) << c.selected;
    }
}

// Only modes 4 and 5 step back, to 2 and 1. Stepping back selects row 0, shows that mode's prompt,
// focuses the list once and uses nothing up. Other modes leave the selection, focus and caption as
// they were.
TEST(ItemList, CancelStepsBackFromASecondChoiceOnly)
{
    struct Case {
        int mode_before, mode_after;
        const char* shown;
    } cases[] = {
        {4, 2, "合成するアイテムを選んで下さい。"},
        {5, 1, "使うアイテムを選んで下さい。"},
        {0, 0, "前の言葉"},
        {1, 1, "前の言葉"},
        {2, 2, "前の言葉"},
        {3, 3, "前の言葉"},
    };
    for (const Case& c : cases) {
        Hero h({{1, 1}, {16, 3}});
        h.g.main.List_item.entries = {"射牙[1]", "元気プリン[3]"};
        h.g.main.List_item.selected = 1;
        h.g.s.Item_mode = u8(c.mode_before);
        h.g.s.Gousei_pair(1) = 2;
        Item_select_cancel(h.g, 1);
        const bool stepped = c.mode_before != c.mode_after;
        EXPECT_EQ(h.g.s.Item_mode, c.mode_after);
        EXPECT_EQ(h.g.main.Label_serifu.caption, QString::fromUtf8(c.shown)) << c.mode_before;
        EXPECT_EQ(h.g.main.List_item.selected, stepped ? 0 : 1);
        EXPECT_EQ(h.g.main.focus, stepped ? &h.g.main.List_item : nullptr);
        EXPECT_EQ(h.g.main.focus_requests, stepped ? 1 : 0);
        EXPECT_EQ(h.g.s.Item_slot(1, 2), 1);  // nothing is used up
        EXPECT_TRUE(h.p.transcript.isEmpty());
    }
}
