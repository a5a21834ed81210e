// The content rows: the columns the rules draw from agree with each other.
#include "core/content.h"
#include "windows/image_lists.h"

#include <QRegularExpression>
#include <set>
#include <gtest/gtest.h>

TEST(Content, EveryRegionHasFiveBandsOfThreeInRowOrder)
{
    // An encounter's draw picks the same enemy for the same numbers as ever.
    for (int region = 1; region <= 4; ++region)
        for (int band = 1; band <= 5; ++band) {
            ASSERT_EQ(Enemies_in_bands(region, band, band), 3) << region << " " << band;
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Enemy_in_bands(region, band, band, i), 15 * (region - 1) + 3 * (band - 1) + i + 1);
        }
    // A call draws from two bands at once: six enemies, in order.
    EXPECT_EQ(Enemies_in_bands(2, 3, 4), 6);
    EXPECT_EQ(Enemy_in_bands(2, 3, 4, 0), 22);
    EXPECT_EQ(Enemy_in_bands(2, 3, 4, 5), 27);
    EXPECT_EQ(Enemy_in_bands(2, 3, 4, 6), 0);
}

TEST(Content, FourBossesOneLastEnemyAndEveryPictureOnce)
{
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(Boss_of(d), 60 + d);
    EXPECT_EQ(Boss_of(0), 0);
    EXPECT_EQ(kLastEnemy, kEnemyCount);
    EXPECT_EQ(kLastRegularEnemy, 60);
    for (int n = 1; n <= kEnemyCount; ++n) EXPECT_EQ(Enemy_is_regular(n), n <= 60) << n;
    EXPECT_EQ(Enemy_name(1), QStringLiteral("巨大アリ"));
    EXPECT_EQ(Enemy_name(kLastEnemy), QStringLiteral("作者"));
    std::set<int> pictures;
    for (int n = 1; n <= kEnemyCount; ++n) {
        EXPECT_TRUE(Enemy_picture(Enemy_picture_number(n))) << n;
        pictures.insert(Enemy_picture_number(n));
        EXPECT_GE(Enemy_carried_item(n), 1);
        EXPECT_LE(Enemy_carried_item(n), kItemCount);
    }
    EXPECT_EQ(pictures.size(), std::size_t(kEnemyCount));
}

TEST(Content, AWeaponsDescriptionTellsItsPower)
{
    ASSERT_EQ(kWeaponCount, 15);
    ASSERT_EQ(kItemCount, 38);
    for (int item = 1; item <= kItemCount; ++item) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^武器。攻撃力：(\\d+)$")).match(Item_description(item));
        EXPECT_EQ(m.hasMatch(), item <= kWeaponCount) << item;
        if (m.hasMatch()) EXPECT_EQ(m.captured(1).toInt(), Weapon_power(item)) << item;
    }
    for (int row = 1; row <= kShopStockCount; ++row) {
        EXPECT_GE(Shop_stock(row), 1);
        EXPECT_LE(Shop_stock(row), kItemCount);
    }
}
