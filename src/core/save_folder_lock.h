#pragma once
// One copy of the game to a save folder: a second copy started on the same
// data.dat would overwrite what the first saves (or keep an item it gave).
#include <memory>

struct GameCore;

// The lock file beside data.dat. The system holds its lock for the running copy
// and lets it go when the copy ends, however it ends: what the file holds never
// matters, and it is never written or removed.
inline constexpr const char* kSaveFolderLock = "data.dat.lock";

// The locks this copy holds on its save folder, until it is destroyed or the
// process ends.
class SaveFolderLock {
public:
    SaveFolderLock(int file, int folder) : file_(file), folder_(folder) {}
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    // True when anything is locked: a folder where nothing can be (a network
    // folder without locks, say) is played unlocked.
    bool held() const { return file_ >= 0 || folder_ >= 0; }

private:
    int file_;
    int folder_;
};

// Takes the lock of the current folder for this copy of the game: data.dat.lock
// (made when missing, opened for reading only when it cannot be written) and the
// folder itself, so that a read-only folder or a full disk where the file cannot
// be made is locked too. When another running copy holds either, shows the box
// titled エラー and ends the program without touching data.dat; so it does, naming
// the file and what to do, when data.dat.lock is there but cannot be opened (a
// folder of that name, a link, a file of another user that this one may not read).
std::unique_ptr<SaveFolderLock> Save_folder_lock(GameCore& g);
