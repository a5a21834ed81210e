/*
 * Tests the bag operations on a HeroWithBag fixture built from {item, count} pairs in slot order:
 * adding, removing, consuming after use, and the check that keeps an equipped weapon or worn
 * shoes. Each case starts from a fresh hero. Item_consume also refills List_item and shows the
 * first row's description when a slot empties.
 */
#include "events/wired_game.h"
#include "items/inventory.h"
#include "items/item_list.h"
#include "test_game.h"

#include <gtest/gtest.h>

namespace {
using Hero = HeroWithBag;
}

// Adding to a held item raises its count up to nine, so 7 + 5 gives 9, the rest is lost and true
// is still returned. Only a slot already at 9 returns false. A new item takes the next slot, also
// in an empty bag.
TEST(Inventory, AddFillsASlotUpToNineOrOpensANewOne)
{
    struct Case {
        Bag before;
        int item, count;
        bool taken;
        Bag after;
    } cases[] = {
        {{{1, 1}, {16, 3}}, 29, 1, true, {{1, 1}, {16, 3}, {29, 1}}},
        {{{1, 1}, {16, 3}}, 16, 1, true, {{1, 1}, {16, 4}}},
        {{{1, 1}, {16, 7}}, 16, 5, true, {{1, 1}, {16, 9}}},  // beyond nine is lost
        {{{1, 1}, {16, 8}}, 16, 1, true, {{1, 1}, {16, 9}}},
        {{{1, 1}, {16, 9}}, 16, 1, false, {{1, 1}, {16, 9}}},
        {{}, 20, 4, true, {{20, 4}}},
    };
    for (const Case& c : cases) {
        Hero h(c.before);
        EXPECT_EQ(Item_add(h.g, c.item, c.count), c.taken) << c.item;
        EXPECT_EQ(h.bag(), c.after) << c.item;
    }
}

// Slots are 1-based. When a slot's count reaches zero the later slots move up one, so removing
// slot 2 of four leaves {1,1}, {29,2}, {7,1}.
TEST(Inventory, RemoveClosesAnEmptiedSlotWithoutAGap)
{
    struct Case {
        Bag before;
        int slot, count;
        Bag after;
    } cases[] = {
        {{{1, 1}, {16, 3}}, 2, 1, {{1, 1}, {16, 2}}},
        {{{1, 1}, {16, 1}, {29, 2}, {7, 1}}, 2, 1, {{1, 1}, {29, 2}, {7, 1}}},
        {{{1, 1}, {16, 3}, {29, 2}}, 1, 1, {{16, 3}, {29, 2}}},
        {{{1, 1}, {16, 3}, {29, 2}}, 3, 2, {{1, 1}, {16, 3}}},
        {{{16, 9}}, 1, 9, {}},
    };
    for (const Case& c : cases) {
        Hero h(c.before);
        Item_remove(h.g, c.slot, c.count);
        EXPECT_EQ(h.bag(), c.after) << c.slot;
    }
}

TEST(Inventory, ConsumeUsesUpAllButWeaponsTheFavouriteAndTheShoes)
{
    for (int item = 1; item <= kItemCount; ++item) {
        for (int mode : {1, 5}) {
            // The second slot holds an item other than the tested one, so a refill of the list
            // gives two rows. The list is seeded with one "old" row so that a refill shows as size
            // 2.
            Hero h({{item, 2}, {item == 16 ? 17 : 16, 3}});
            h.g.s.Item_mode = u8(mode);
            h.g.main.List_item.entries = {"old"};
            Item_consume(h.g, 1, item, 1);
            // In both modes, items up to 15 and items 23 and 24 keep their count. Item 34 keeps it
            // only in mode 5, and every other item drops from 2 to 1.
            const bool stays = item <= 15 || item == 23 || item == 24 || (item == 34 && mode == 5);
            EXPECT_EQ(h.g.s.Item_slot(1, 2), stays ? 2 : 1) << item << " mode " << mode;
            // A used-up item refreshes the list; a kept one leaves it alone.
            EXPECT_EQ(h.g.main.List_item.entries.size(), stays ? 1 : 2) << item;
        }
    }
}

// Using up slot 2 moves slots 3 and 4 up, and the list is rebuilt in that order with row 0
// selected and described.
TEST(Inventory, ConsumingTheLastOfASlotRefillsTheListInSlotOrder)
{
    Hero h({{1, 1}, {29, 1}, {16, 3}, {2, 1}});
    Item_consume(h.g, 2, 29, 1);
    EXPECT_EQ(h.bag(), (Bag{{1, 1}, {16, 3}, {2, 1}}));
    EXPECT_EQ(h.g.main.List_item.entries, QStringList({"射牙[1]", "元気プリン[3]", "連斗[1]"}));
    EXPECT_EQ(h.g.main.List_item.selected, 0);
    EXPECT_EQ(h.g.main.Label_serifu.caption, QStringLiteral("武器。攻撃力：5"));
}

// When the bag ends up empty, the selection is -1 and the caption keeps its earlier words.
TEST(Inventory, ConsumingTheOnlyItemLeavesAnEmptyListWithoutSelection)
{
    Hero h({{16, 1}});
    h.g.main.Label_serifu.caption = QStringLiteral("前の言葉");
    Item_consume(h.g, 1, 16, 1);
    EXPECT_TRUE(h.bag().empty());
    EXPECT_TRUE(h.g.main.List_item.entries.isEmpty());
    EXPECT_EQ(h.g.main.List_item.selected, -1);
    EXPECT_EQ(h.g.main.Label_serifu.caption, QStringLiteral("前の言葉"));
}

TEST(Inventory, TheLastEquippedWeaponOrWornShoesCannotGo)
{
    struct Case {
        int weapon, shoes, item, remaining;
        bool allowed;
    } cases[] = {
        {7, 0, 7, 0, false},  {7, 0, 7, 1, true},  {7, 0, 8, 0, true},
        {7, 1, 24, 0, false}, {7, 1, 24, 2, true}, {7, 0, 24, 0, true},
    };
    for (const Case& c : cases) {
        Hero h({});
        h.g.s.Player_status(PS::weapon) = c.weapon;
        h.g.s.Player_status(PS::shoes) = c.shoes;
        EXPECT_EQ(Item_check_equipped(h.g, c.item, c.remaining), c.allowed) << c.item;
        EXPECT_EQ(h.p.transcript, c.allowed ? QStringList() : QStringList({"box エラー: 装備中です"})) << c.item;
    }
}
