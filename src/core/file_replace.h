#pragma once
// Writing data.dat in one piece: a new file written in full beside the old one,
// synced, then renamed over it. data.dat behind a symbolic link (a synced folder,
// say) is written where the link points, and the link stays.
#include <QByteArray>

// The file a save replaces and the folder it is in.
struct SaveTarget {
    QByteArray path;    // "data.dat", or the file data.dat links to
    QByteArray folder;  // "." for data.dat itself
};

// The path of `name` in `folder`: the name alone in the game's own folder.
QByteArray In_folder(const QByteArray& folder, const QByteArray& name);

// Where data.dat's bytes live: data.dat, or the file its link resolves to; 0, or
// errno when a link leads nowhere.
int Find_save_target(SaveTarget& target);

// Writes `bytes` to a new file in the target's folder and syncs it, under a name
// of the temporary form given back in `name`. It takes the target's permissions
// when `keep_mode` and the target is a regular file, else those of a new file.
// 0, or errno of the step that failed with the new file taken away again.
int Write_temporary(const SaveTarget& target, const QByteArray& bytes, bool keep_mode, QByteArray& name);

// Renames the temporary file over the target and syncs the folder, so that the
// new name lasts too; 0, or errno with the temporary file taken away again.
int Put_in_place(const QByteArray& name, const SaveTarget& target);

// Removes what killed saves left in `folder`: regular files of exactly the
// temporary form, never a link or a folder, never a player's own copy.
void Remove_leftovers(const QByteArray& folder);
