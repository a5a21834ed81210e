#include "core/save_folder_lock.h"

#include "core/error_box.h"
#include "core/file_error.h"
#include "core/game_core.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock of a file or folder for this process's open description of it:
// released when the last descriptor closes, which the system does for a copy
// that is killed. 0, or errno (EWOULDBLOCK while another copy holds it).
int Lock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

// Locks fd and gives it back; -1, the descriptor closed, when it cannot be locked.
// `held_elsewhere` is set when another copy holds it; a file system without locks
// (some network folders) leaves that part unlocked.
int Keep_locked(int fd, bool& held_elsewhere)
{
    if (fd < 0) return -1;
    const int error = Lock(fd);
    if (error == 0) return fd;
    held_elsewhere = held_elsewhere || error == EWOULDBLOCK;
    ::close(fd);
    return -1;
}

// Opens data.dat.lock, made when missing; read-only when it cannot be written (a
// file of another user, a read-only folder), as a lock needs no more. Never
// through a link, never waiting on a pipe. -1 with errno when it cannot be opened.
int Open_lock_file()
{
    constexpr int kHow = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(kSaveFolderLock, O_RDWR | O_CREAT | kHow, 0666);
    if (fd < 0 && errno != EISDIR && errno != ELOOP) fd = ::open(kSaveFolderLock, O_RDONLY | kHow);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        errno = EISDIR;  // a folder, a pipe or a device of that name
        return -1;
    }
    return fd;
}

[[noreturn]] void Refuse(GameCore& g, const QString& text)
{
    Error_box(g, text);
    g.p.end(1);
}

void Refuse_second_copy(GameCore& g)
{
    Refuse(g, QStringLiteral("ゲームはすでにこのフォルダで動いています。\n%1\n"
                             "同じゲームデータで二つのゲームを同時に遊ぶことはできません。")
                  .arg(QDir::toNativeSeparators(QDir::currentPath())));
}

}  // namespace

SaveFolderLock::~SaveFolderLock()
{
    if (file_ >= 0) ::close(file_);
    if (folder_ >= 0) ::close(folder_);
}

std::unique_ptr<SaveFolderLock> Save_folder_lock(GameCore& g)
{
    int file = Open_lock_file();
    if (file < 0 && errno != ENOENT) {
        // Missing only when it could not be made: the folder's lock then stands alone.
        const int error = errno;
        const QString path =
            QDir::toNativeSeparators(QDir::current().absoluteFilePath(QString::fromLatin1(kSaveFolderLock)));
        Refuse(g, QStringLiteral("ロックファイル %1 を開けないので、ゲームを始められません（%2）。\n"
                                 "ゲームが動いていないことを確かめてから、このファイルを削除してください。")
                      .arg(path,
                           error == EISDIR ? QStringLiteral("普通のファイルではありません") : File_error_words(error)));
    }
    bool held_elsewhere = false;
    file = Keep_locked(file, held_elsewhere);
    const int folder = Keep_locked(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC), held_elsewhere);
    auto lock = std::make_unique<SaveFolderLock>(file, folder);
    if (held_elsewhere) Refuse_second_copy(g);  // what this copy took goes with `lock`
    return lock;
}
