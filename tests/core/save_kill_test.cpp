#include "core/damaged_save.h"
#include "core/game_core.h"
#include "core/save_file.h"
#include "test_game.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {
// A saved game; `which` changes the name, the money and the clerk's memory.
std::unique_ptr<GameState> Saved_game(int which)
{
    auto s = std::make_unique<GameState>();
    s->Message_speed = 3;
    s->Data_exists = true;
    s->Player_name = which ? QStringLiteral("太郎") : QStringLiteral("花子");
    Set_status(*s, {3139062, 5, 100, 150, 25, 30, 10, 1, 100 + which, 60, 0, 0, 0, 1, 0, 0, 0});
    Set_bag(*s, {{1, 1}, {16, 3}});
    s->Clerk_memory_count = kClerkPairs;
    for (int i = 1; i <= kClerkPairs; ++i) {
        s->Clerk_memory(i, 1) = QStringLiteral("言葉%1の%2").arg(i).arg(which);
        s->Clerk_memory(i, 2) = QStringLiteral("返事%1の%2").arg(i).arg(which);
    }
    return s;
}

QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `work` on a game in a child process, as Killed_after does.
bool Game_killed_after(const std::function<void(ScriptedPlatform&, GameCore&)>& work, long delay_us)
{
    return Killed_after(
        [&work] {
            ScriptedPlatform p;
            GameCore g(p);
            work(p, g);
        },
        delay_us);
}

bool Save_killed_after(const GameState& state, long delay_us)
{
    return Game_killed_after(
        [&state](ScriptedPlatform&, GameCore& g) {
            g.s = state;
            Data_save(g);
        },
        delay_us);
}

// Answers はい to a damaged data.dat, as Game_killed_after runs it.
bool Fresh_start_killed_after(long delay_us)
{
    return Game_killed_after(
        [](ScriptedPlatform& p, GameCore& g) {
            p.box_answers = {Answer::Yes};
            Data_load(g);
        },
        delay_us);
}

// The quickest of a few uninterrupted runs, in microseconds: one slowed by a busy machine
// would spread the kills past the end of most runs.
long Quickest_us(const std::function<void()>& run)
{
    long quickest = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        const long took = std::max<long>(100, t.nsecsElapsed() / 1000);
        quickest = i == 0 ? took : std::min(quickest, took);
    }
    return quickest;
}
}

// A save killed at any moment leaves data.dat as it was or as it was to be,
// whole; the next start reads it and removes what the killed save left.
TEST(SaveKilled, LeavesTheOldFileOrTheNewOneAndNoLeftoverAfterTheNextStart)
{
    InTempFolder folder;
    const auto states = std::array{Saved_game(0), Saved_game(1)};
    const std::array<QByteArray, 2> bytes{Save_encode(*states[0]), Save_encode(*states[1])};
    folder.write(bytes[0]);

    // How long a child takes to save here, to spread the kills over its life.
    const long save_us = Quickest_us([&] { Save_killed_after(*states[0], -1); });

    std::mt19937 random(20261213);
    std::uniform_int_distribution<long> delay(0, save_us);
    int killed = 0;
    for (int round = 0; round < 200; ++round) {
        const QByteArray before = Read(QStringLiteral("data.dat"));
        const int next = before == bytes[0] ? 1 : 0;
        killed += Save_killed_after(*states[next], delay(random));
        const QByteArray after = Read(QStringLiteral("data.dat"));
        ASSERT_TRUE(after == before || after == bytes[next]) << "round " << round;

        ScriptedPlatform p;
        GameCore g(p);
        Data_load(g);  // ends the test with an exception if the file does not read
        ASSERT_TRUE(QDir().entryList({QStringLiteral("data.dat.*")}, QDir::Files | QDir::Hidden).isEmpty())
            << "round " << round;
    }
    EXPECT_GT(killed, 20);  // the kills did land during saves
}

// A fresh start from a damaged save, killed at any moment, leaves data.dat as the
// damaged file or the fresh one, never none, and the damaged bytes always somewhere.
TEST(SaveKilled, AFreshStartLeavesTheDamagedFileOrTheFreshOneAndNeverLosesTheDamaged)
{
    InTempFolder folder;
    QByteArray damaged = Save_encode(*Saved_game(0));
    damaged.truncate(damaged.size() / 2);
    const auto reset = [&] {
        for (const QString& name : QDir().entryList(QDir::Files | QDir::Hidden)) QFile::remove(name);
        folder.write(damaged);
    };
    const auto kept = [] {
        return QDir().entryList({QStringLiteral("data.dat.damaged-*")}, QDir::Files | QDir::Hidden);
    };

    const long start_us = Quickest_us([&] {
        reset();
        Fresh_start_killed_after(-1);
    });
    ASSERT_EQ(Read(QStringLiteral("data.dat")), Fresh_save());

    std::mt19937 random(20270114);
    std::uniform_int_distribution<long> delay(0, start_us);
    int killed = 0, untouched = 0, kept_only = 0, done = 0;
    for (int round = 0; round < 200; ++round) {
        reset();
        killed += Fresh_start_killed_after(delay(random));
        const QByteArray now = Read(QStringLiteral("data.dat"));
        const QStringList keeps = kept();
        ASSERT_LE(keeps.size(), 1) << "round " << round;
        if (!keeps.isEmpty()) ASSERT_EQ(Read(keeps[0]), damaged) << "round " << round;
        if (now == damaged) ++(keeps.isEmpty() ? untouched : kept_only);
        else if (now == Fresh_save() && !keeps.isEmpty()) ++done;
        else FAIL() << "round " << round << ": data.dat holds " << now.size() << " bytes, kept " << keeps.size();

        // The next start reads the fresh save, or asks about the damaged file again.
        ScriptedPlatform p;
        p.box_answers = {Answer::No};
        GameCore g(p);
        if (now == damaged) EXPECT_THROW(Data_load(g), ProgramEnded) << "round " << round;
        else Data_load(g);
    }
    std::printf("200 fresh starts, kills spread evenly over 0..%ld us (the quickest start): %d killed; "
                "afterwards data.dat damaged and nothing kept %d, damaged and kept %d, fresh and kept %d\n",
                start_us, killed, untouched, kept_only, done);
    EXPECT_GT(killed, 20);  // the kills did land during fresh starts
}
