// Random play for a long time: seed after seed until the minutes are up.
// A failure prints its seed and the events that led to it; the same seed replays it.
//   soak [minutes] [first seed]
#include "random_play.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double minutes = argc > 1 ? std::atof(argv[1]) : 1.0;
    std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    constexpr long kEventsPerSeed = 20000;
    QElapsedTimer clock;
    clock.start();
    long total = 0, shops = 0, buys = 0, sales = 0, talks = 0, battles = 0, gifts = 0, receipts = 0, quits = 0;
    int seeds = 0;
    // At least one seed, so that `soak 0 SEED` replays that seed.
    while (seeds == 0 || clock.elapsed() < minutes * 60'000) {
        const PlayReport r = Random_play(seed, kEventsPerSeed);
        total += r.events;
        shops += r.shop_visits;
        buys += r.buys;
        sales += r.sales;
        talks += r.talks;
        battles += r.battles;
        gifts += r.gifts;
        receipts += r.receipts;
        quits += r.quits;
        ++seeds;
        if (r.failure) {
            std::printf("FAILED %s\n", qPrintable(*r.failure));
            return 1;
        }
        ++seed;
    }
    std::printf("%ld events played over %d seeds (%llu..%llu) in %.1f minutes, no failure: "
                "%ld shop visits (%ld buys, %ld sales, %ld talks), %ld battles, %ld gifts, %ld receipts, %ld quits\n",
                total, seeds, static_cast<unsigned long long>(seed - seeds), static_cast<unsigned long long>(seed - 1),
                clock.elapsed() / 60000.0, shops, buys, sales, talks, battles, gifts, receipts, quits);
    return 0;
}
