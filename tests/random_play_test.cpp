/*
 * Runs seeded random play for three fixed seeds and expects no failure, then checks that replaying
 * seed 7 gives the same non-empty event log.
 */
#include "random_play.h"

#include <gtest/gtest.h>

TEST(RandomPlay, FixedSeedsKeepEveryBound)
{
    for (std::uint64_t seed : {1, 2, 3}) {
        const PlayReport r = Random_play(seed, 1500);
        EXPECT_FALSE(r.failure) << r.failure->toStdString();
    }
}

TEST(RandomPlay, TheSameSeedPlaysTheSameGame)
{
    const PlayReport first = Random_play(7, 800), again = Random_play(7, 800);
    EXPECT_EQ(first.last_events, again.last_events);
    EXPECT_FALSE(first.last_events.isEmpty());
}
