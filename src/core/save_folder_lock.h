#pragma once
// One copy of the game to a save folder: a second copy started on the same
// data.dat would overwrite what the first saves (or keep an item it gave).
#include <QLockFile>
#include <memory>

struct GameCore;

// The lock file beside data.dat, held while a copy of the game runs there.
inline constexpr const char* kSaveFolderLock = "data.dat.lock";

// Takes the lock of the current folder for this copy of the game. When another
// running copy holds it, shows the box titled エラー and ends the program without
// touching data.dat. A lock left by a copy that was killed is taken over. A folder
// where no lock file can be made (read-only, say) is played unlocked: nothing
// can be saved there anyway.
std::unique_ptr<QLockFile> Save_folder_lock(GameCore& g);
