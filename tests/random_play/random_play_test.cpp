#include "random_play.h"

#include <gtest/gtest.h>

TEST(RandomPlay, FixedSeedsKeepEveryBound)
{
    long shop_visits = 0, battles = 0;
    for (std::uint64_t seed : {1, 2, 3}) {
        const PlayReport r = Random_play(seed, 1500);
        EXPECT_FALSE(r.failure) << r.failure->toStdString();
        shop_visits += r.shop_visits;
        battles += r.battles;
    }
    // Play gets to the shop as it gets into battles (buying, selling and talking there
    // are counted by the long runs of scripts/soak).
    EXPECT_GT(shop_visits, 0);
    EXPECT_GT(battles, 0);
}

TEST(RandomPlay, TheSameSeedPlaysTheSameGame)
{
    const PlayReport first = Random_play(7, 800), again = Random_play(7, 800);
    EXPECT_EQ(first.last_events, again.last_events);
    EXPECT_FALSE(first.last_events.isEmpty());
}
