// The save folder's lock holds for as long as the first copy runs, not for a while:
// each copy of the game is a process of its own here.
#include "core/game_core.h"
#include "core/save_folder_lock.h"
#include "test_game.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// How long after the first copy the second one is started.
constexpr unsigned kSecondsLater = 3;
// The second copy's exit codes.
constexpr int kTaken = 10, kRefused = 11;

// Starts a copy of the game that takes the folder's lock; returns its process once it
// holds it (or -1), and it holds it until it is killed.
pid_t Holding_copy()
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        ScriptedPlatform p;
        GameCore g(p);
        try {
            const auto lock = Save_folder_lock(g);
            if (write(fds[1], "y", 1) != 1) _exit(1);
            for (;;) pause();
        } catch (const ProgramEnded&) {
            _exit(1);
        }
    }
    close(fds[1]);
    char held = 0;
    const bool told = read(fds[0], &held, 1) == 1 && held == 'y';
    close(fds[0]);
    return told ? child : -1;
}

// Starts a copy of the game `seconds` from now; returns whether it was refused.
bool Later_copy_refused(unsigned seconds)
{
    const pid_t child = fork();
    if (child == 0) {
        sleep(seconds);
        ScriptedPlatform p;
        GameCore g(p);
        try {
            const auto lock = Save_folder_lock(g);
            _exit(kTaken);
        } catch (const ProgramEnded& e) {
            _exit(e.exit_code == 1 ? kRefused : kTaken);
        }
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == kRefused;
}
}

TEST(SaveFolderLock, ASecondCopyStartedSecondsLaterIsStillRefused)
{
    InTempFolder folder;
    folder.write("the first copy's save");
    const pid_t first = Holding_copy();
    ASSERT_GT(first, 0);
    EXPECT_TRUE(Later_copy_refused(kSecondsLater));
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
}
