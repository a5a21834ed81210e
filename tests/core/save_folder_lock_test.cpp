#include "core/game_core.h"
#include "core/save_folder_lock.h"
#include "test_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The user other copies run as when the tests run as root, whom no permission stops.
constexpr uid_t kNobody = 65534;

// In a child process: become the player, not root, so that permissions hold.
bool Become_player() { return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0); }

// A copy of the game in a child process (as the player when `as_player`): it
// tries the folder's lock and tells through a pipe what it met, "held" or the
// transcript of its boxes; with `stay` it then plays on until it is killed.
struct Copy {
    pid_t pid = -1;
    QString told;
};

Copy Start_copy(bool as_player, bool stay)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        QByteArray said = "could not become the player";
        std::unique_ptr<SaveFolderLock> lock;
        ScriptedPlatform p;
        if (!as_player || Become_player()) {
            try {
                GameCore g(p);
                lock = Save_folder_lock(g);
                said = lock->held() ? "held" : "unlocked";
            } catch (const ProgramEnded&) {
                said = p.transcript.join(u'|').toUtf8();
            }
        }
        if (write(fds[1], said.constData(), static_cast<size_t>(said.size())) != said.size()) _exit(1);
        close(fds[1]);
        if (stay)
            for (;;) pause();
        _exit(0);
    }
    close(fds[1]);
    QByteArray told;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) told.append(buffer, n);
    close(fds[0]);
    if (!stay) waitpid(child, nullptr, 0);
    return {child, QString::fromUtf8(told)};
}

void End(const Copy& copy)
{
    kill(copy.pid, SIGKILL);
    waitpid(copy.pid, nullptr, 0);
}

QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QString kLock = QString::fromLatin1(kSaveFolderLock);

QString Second_copy_box()
{
    return QStringLiteral("box エラー: ゲームはすでにこのフォルダで動いています。\n%1\n"
                          "同じゲームデータで二つのゲームを同時に遊ぶことはできません。|end")
        .arg(QDir::currentPath());
}

// A folder other users may enter, for copies run as the player.
struct SharedFolder : InTempFolder {
    SharedFolder() { chmod(QFile::encodeName(dir.path()).constData(), 0755); }
};
}

TEST(SaveFolderLock, ASecondCopyIsRefusedWhileTheFirstRunsAndTakesOverWhenItEnds)
{
    InTempFolder folder;
    folder.write("the first copy's save");
    const Copy first = Start_copy(false, true);
    ASSERT_EQ(first.told, "held");

    EXPECT_EQ(Start_copy(false, false).told, Second_copy_box());
    EXPECT_EQ(Read(QStringLiteral("data.dat")), "the first copy's save");
    // In this process too: the lock is the open file's, not the process's.
    {
        ScriptedPlatform p;
        GameCore g(p);
        EXPECT_THROW(Save_folder_lock(g), ProgramEnded);
    }
    EXPECT_EQ(kill(first.pid, 0), 0);  // the first copy still runs

    // Killed, it leaves the lock file behind, and the next copy takes it without a word.
    End(first);
    ASSERT_TRUE(QFile::exists(kLock));
    ScriptedPlatform p;
    GameCore g(p);
    auto lock = Save_folder_lock(g);
    EXPECT_TRUE(lock->held());
    EXPECT_TRUE(p.transcript.isEmpty());
    EXPECT_EQ(Start_copy(false, false).told, Second_copy_box());
    lock.reset();  // a copy that ends leaves the file, which holds no one back
    EXPECT_TRUE(QFile::exists(kLock));
    EXPECT_EQ(Start_copy(false, false).told, "held");
}

// Whatever a lock file holds, and whoever made it, it never holds back a start
// while no copy runs; one the player may only read still refuses a second copy.
TEST(SaveFolderLock, ALockFileLeftBehindInAnyFormNeverHoldsBackAStart)
{
    const struct {
        const char* what;
        QByteArray content;
        bool not_writable;  // another user's (root's under sudo), or made read-only
    } cases[] = {
        {"empty, after a power cut", "", false},
        {"garbled", QByteArray("\x00\xff\x13garbage\n\n\n", 13), false},
        {"written on another computer", "4242\nyukiakari\nother-host\n", false},
        {"naming a process that runs", QByteArray::number(getpid()) + "\ngame_tests\n" + qgetenv("HOSTNAME") + "\n",
         false},
        {"another user's", "1\nyukiakari\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder folder;
        folder.write("a save");
        Write(kLock, c.content);
        chmod(kSaveFolderLock, c.not_writable ? 0444 : 0666);
        const Copy first = Start_copy(true, true);
        EXPECT_EQ(first.told, "held");
        EXPECT_EQ(Start_copy(true, false).told, Second_copy_box());
        End(first);
        EXPECT_EQ(Read(kLock), c.content);  // never written
        EXPECT_EQ(Read(QStringLiteral("data.dat")), "a save");
    }
}

// A read-only folder without the lock file (or a disk too full to make it) is
// locked all the same, through the folder itself.
TEST(SaveFolderLock, AFolderWhereNoLockFileCanBeMadeIsLockedItself)
{
    SharedFolder folder;
    folder.write("a save");
    chmod(".", 0555);
    const Copy first = Start_copy(true, true);
    EXPECT_EQ(first.told, "held");
    EXPECT_FALSE(QFileInfo::exists(kLock));
    EXPECT_EQ(Start_copy(true, false).told, Second_copy_box());
    // A copy that may make the file (root, or the player once the folder may be
    // written) is still refused while the first runs.
    chmod(".", 0755);
    EXPECT_EQ(Start_copy(false, false).told, Second_copy_box());
    End(first);
    EXPECT_EQ(Start_copy(true, false).told, "held");
}

// What cannot be opened as a lock file is named, with what to do, and nothing starts.
TEST(SaveFolderLock, ALockFileThatCannotBeOpenedIsNamedWithWhatToDo)
{
    const struct {
        const char* what;
        std::function<void()> make;
        const char* cause;
    } cases[] = {
        {"a folder", [] { QDir().mkdir(kLock); }, "普通のファイルではありません"},
        {"a pipe", [] { mkfifo(kSaveFolderLock, 0666); }, "普通のファイルではありません"},
        {"a link, never followed", [] { QFile::link(QStringLiteral("data.dat"), kLock); },
         "シンボリックリンクがたどれないか、多すぎます"},
        {"another user's that this one may not read",
         [] {
             Write(kLock, "");
             chmod(kSaveFolderLock, 0);
         },
         "フォルダかファイルを使う権限がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder folder;
        folder.write("a save");
        c.make();
        EXPECT_EQ(Start_copy(true, false).told,
                  QStringLiteral("box エラー: ロックファイル %1 を開けないので、ゲームを始められません（%2）。\n"
                                 "ゲームが動いていないことを確かめてから、このファイルを削除してください。|end")
                      .arg(QDir::current().absoluteFilePath(kLock), QString::fromUtf8(c.cause)));
        EXPECT_EQ(Read(QStringLiteral("data.dat")), "a save");
    }
}
