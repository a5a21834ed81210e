#include "core/save_folder_lock.h"

#include "core/error_box.h"
#include "core/game_core.h"

#include <QDir>

std::unique_ptr<QLockFile> Save_folder_lock(GameCore& g)
{
    auto lock = std::make_unique<QLockFile>(QString::fromLatin1(kSaveFolderLock));
    // Held for the whole game, however long: only a dead holder makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock() && lock->error() == QLockFile::LockFailedError) {
        Error_box(g, QStringLiteral("ゲームはすでにこのフォルダで動いています。\n%1\n"
                                    "同じゲームデータで二つのゲームを同時に遊ぶことはできません。")
                         .arg(QDir::toNativeSeparators(QDir::currentPath())));
        g.p.end(1);
    }
    return lock;
}
