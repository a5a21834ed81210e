#include "core/player_id.h"
#include "events/wired_game.h"
#include "scripted_platform.h"

#include <gtest/gtest.h>

TEST(PlayerId, EveryNewIdHasSevenDigitsAndPassesItsCheck)
{
    ScriptedPlatform p;
    WiredGame g(p);
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b) {
            p.give_draws({{a, 9}, {b, 9}, {10 - a, 9}, {(a * b) % 9 + 1, 9}});
            const QString id = QString::number(Player_id_make(g));
            EXPECT_EQ(id.size(), 7);
            EXPECT_TRUE(Player_id_checks(id)) << id.toStdString();
        }
    // Zeros in random places other than the first are fine; a wrong check digit is not.
    EXPECT_TRUE(Player_id_checks(QStringLiteral("1010102")));
    EXPECT_FALSE(Player_id_checks(QStringLiteral("1010103")));
    EXPECT_FALSE(Player_id_checks(QStringLiteral("3139063")));
}
