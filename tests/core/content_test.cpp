// The content rows: the columns the rules draw from agree with each other, so that a
// row added anywhere keeps every draw meaningful.
#include "core/content.h"
#include "windows/image_lists.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

TEST(Content, EveryBandOfEveryRegionHasEnemiesAndTheRowsGoInOrder)
{
    // The comparison starts at region 1, band 1, the lowest pair, so the first regular row always
    // passes.
    int previous_region = 1, previous_band = 1;
    for (int n = 1; n <= kEnemyCount; ++n) {
        const EnemyRow& e = Enemy_row(n);
        // Bosses and the last enemy stand outside the order; only regular rows are checked.
        if (e.role != EnemyRole::regular) continue;
        // Rows go by region, then band: an encounter's draw takes a band's rows in order.
        EXPECT_TRUE(e.region > previous_region || (e.region == previous_region && e.band >= previous_band)) << n;
        previous_region = e.region;
        previous_band = e.band;
    }
    for (int region = 1; region <= 4; ++region)
        for (int band = 1; band <= 5; ++band) {
            // Asking for one band at a time, every region from 1 to 4 must have at least one enemy
            // in every band from 1 to 5.
            const int count = Enemies_in_bands(region, band, band);
            ASSERT_GT(count, 0) << region << " " << band;
            for (int i = 0; i < count; ++i) {
                const EnemyRow& e = Enemy_row(Enemy_in_bands(region, band, band, i));
                EXPECT_EQ(e.region, region);
                EXPECT_EQ(e.band, band);
            }
            // An index equal to the count is past the end and gives 0, meaning no enemy.
            EXPECT_EQ(Enemy_in_bands(region, band, band, count), 0);
        }
    // A call draws from two bands at once, the first band's rows first.
    EXPECT_EQ(Enemies_in_bands(2, 3, 4), Enemies_in_bands(2, 3, 3) + Enemies_in_bands(2, 4, 4));
    EXPECT_EQ(Enemy_in_bands(2, 3, 4, 0), Enemy_in_bands(2, 3, 3, 0));
    EXPECT_EQ(Enemy_in_bands(2, 3, 4, Enemies_in_bands(2, 3, 3)), Enemy_in_bands(2, 4, 4, 0));
}

TEST(Content, ABossForEachDirectionOneLastEnemyAndEveryPictureOnce)
{
    std::set<int> bosses;
    for (int d = 1; d <= 4; ++d) {
        ASSERT_NE(Boss_of(d), 0) << d;
        EXPECT_EQ(Enemy_row(Boss_of(d)).role, EnemyRole::boss);
        bosses.insert(Boss_of(d));
    }
    EXPECT_EQ(bosses.size(), 4u);
    // Direction 0 names no boss.
    EXPECT_EQ(Boss_of(0), 0);
    EXPECT_EQ(Enemy_row(kLastEnemy).role, EnemyRole::last);
    EXPECT_TRUE(Enemy_is_regular(kLastRegularEnemy));
    // Every row after kLastRegularEnemy is a boss or the last enemy.
    for (int n = kLastRegularEnemy + 1; n <= kEnemyCount; ++n) EXPECT_FALSE(Enemy_is_regular(n)) << n;
    EXPECT_EQ(Enemy_name(kLastEnemy), QStringLiteral("作者"));
    std::set<int> pictures;
    for (int n = 1; n <= kEnemyCount; ++n) {
        // Each picture number must name a real picture, and the set's size equal to kEnemyCount
        // shows that no two enemies share one.
        EXPECT_TRUE(Enemy_picture(Enemy_picture_number(n))) << n;
        pictures.insert(Enemy_picture_number(n));
        // Every enemy carries an item numbered from 1 to kItemCount.
        EXPECT_GE(Enemy_carried_item(n), 1);
        EXPECT_LE(Enemy_carried_item(n), kItemCount);
    }
    EXPECT_EQ(pictures.size(), std::size_t(kEnemyCount));
}

TEST(Content, AWeaponsDescriptionTellsItsPower)
{
    for (int item = 1; item <= kItemCount; ++item) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^武器。攻撃力：(\\d+)$")).match(Item_description(item));
        // Exactly items 1 to kWeaponCount have a weapon description, and the number it gives must
        // equal Weapon_power.
        EXPECT_EQ(m.hasMatch(), item <= kWeaponCount) << item;
        if (m.hasMatch()) {
            EXPECT_EQ(m.captured(1).toInt(), Weapon_power(item)) << item;
        }
    }
    for (int row = 1; row <= kShopStockCount; ++row) {
        // Each shop row must name an item from 1 to kItemCount.
        EXPECT_GE(Shop_stock(row), 1);
        EXPECT_LE(Shop_stock(row), kItemCount);
    }
}
