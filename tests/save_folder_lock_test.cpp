#include "core/game_core.h"
#include "core/save_folder_lock.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The first copy of the game, in a child process: it takes the folder's lock,
// says so through a pipe, and plays on until it is killed.
pid_t First_copy()
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        ScriptedPlatform p;
        GameCore g(p);
        const auto lock = Save_folder_lock(g);
        const char held = lock->isLocked() ? 'y' : 'n';
        if (write(fds[1], &held, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(fds[1]);
    char held = 0;
    const bool told = read(fds[0], &held, 1) == 1 && held == 'y';
    close(fds[0]);
    return told ? child : -1;
}

QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

TEST(SaveFolderLock, ASecondCopyIsRefusedWhileTheFirstRunsAndTakesOverWhenItWasKilled)
{
    InTempFolder folder;
    folder.write("the first copy's save");
    const pid_t first = First_copy();
    ASSERT_GT(first, 0);

    {
        ScriptedPlatform p;
        GameCore g(p);
        EXPECT_THROW(Save_folder_lock(g), ProgramEnded);
        EXPECT_EQ(p.transcript, QStringList({QStringLiteral("box エラー: ゲームはすでにこのフォルダで動いています。\n%1\n"
                                                            "同じゲームデータで二つのゲームを同時に遊ぶことはできません。")
                                                 .arg(QDir::currentPath()),
                                             QStringLiteral("end")}));
    }
    EXPECT_EQ(Read(QStringLiteral("data.dat")), "the first copy's save");
    // The first copy still runs and still holds the folder.
    EXPECT_EQ(kill(first, 0), 0);
    qint64 holder = 0;
    EXPECT_TRUE(QLockFile(QString::fromLatin1(kSaveFolderLock)).getLockInfo(&holder, nullptr, nullptr));
    EXPECT_EQ(holder, first);

    // Killed, it leaves its lock file behind; the next copy takes it over without a word.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(kSaveFolderLock)));
    ScriptedPlatform p;
    GameCore g(p);
    auto lock = Save_folder_lock(g);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_TRUE(p.transcript.isEmpty());
    lock.reset();  // a copy that ends leaves no lock behind
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(kSaveFolderLock)));
}
