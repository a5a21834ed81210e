#include "core/save_file.h"

#include "core/damaged_save.h"
#include "core/error_box.h"
#include "core/file_error.h"
#include "core/file_replace.h"
#include "core/game_core.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A larger file cannot be a saved game of ours; it is refused before it is read.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// True when the player made the file read-only: this user may not write it, or
// (for root, whom the system never refuses) no one may. A save never replaces
// such a file, though the folder would let it.
bool Is_read_only(const QByteArray& path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES);
}

std::optional<QString> Write_data_file(const QByteArray& bytes)
{
    // Never write a file that could not be read back: the game could not start again.
    {
        auto check = std::make_unique<GameState>();
        if (auto e = Save_decode(bytes, *check))
            return QStringLiteral(
                       "ゲームデータを保存できませんでした。今のゲームの内容に、保存できない値があります。\n%1")
                .arg(*e);
    }
    const auto failure = [](const QString& words) {
        return QStringLiteral(
                   "ゲームデータを data.dat に保存できませんでした（%1）。data.dat は保存する前のまま残っています。")
            .arg(words);
    };
    SaveTarget target;
    if (const int error = Find_save_target(target))
        return failure(QStringLiteral("data.dat のリンク先をたどれません。%1").arg(File_error_words(error)));
    // A folder in the place of data.dat is named as such; renaming onto it would say less.
    if (QFileInfo(QFile::decodeName(target.path)).isDir()) return failure(File_error_words(EISDIR));
    if (Is_read_only(target.path))
        return QStringLiteral(
            "data.dat が読み込み専用になっているので、ゲームデータを保存しませんでした。"
            "data.dat は保存する前のまま残っています。保存するには、data.dat への書き込みを許可してください。");
    QByteArray name;
    int error = Write_temporary(target, bytes, true, name);
    if (error == 0) error = Put_in_place(name, target);
    if (error != 0) return failure(File_error_words(error));
    return std::nullopt;
}

// Why data.dat could not be read: the words for the player, and whether it is a
// file of ours that is damaged (one the player may set aside and start afresh).
struct ReadFailure {
    QString words;
    bool damaged = false;
};

std::optional<ReadFailure> Read_data_file(GameState& s, QByteArray& read)
{
    const auto unopened = [](const QString& words) {
        return ReadFailure{
            QStringLiteral("data.dat を開けませんでした（%1）。ゲームのフォルダに data.dat があるか確かめてください。")
                .arg(words)};
    };
    // The full path names the file that needs looking at.
    const auto damaged = [](const QString& words) {
        return ReadFailure{
            QStringLiteral("ゲームデータを読み込めませんでした。\n%1\n%2")
                .arg(QDir::toNativeSeparators(QFileInfo(QStringLiteral("data.dat")).absoluteFilePath()), words),
            true};
    };
    // Opened without waiting (a pipe of that name would hold start-up forever)
    // and refused unless it is a regular file (a device could be read without end).
    const int fd = ::open("data.dat", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return unopened(File_error_words(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return unopened(S_ISDIR(info.st_mode) ? File_error_words(EISDIR)
                                              : QStringLiteral("普通のファイルではありません"));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        return unopened(File_error_words(error));
    }
    if (info.st_size > kLargestFile)
        return damaged(
            QStringLiteral("data.dat が大きすぎます（%1 バイト）。ゲームのデータではないようです。").arg(info.st_size));
    // Never more than one byte beyond the largest file, whatever happens to it meanwhile.
    const QByteArray bytes = file.read(std::min<qint64>(info.st_size, kLargestFile) + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadFailure{
            QStringLiteral("data.dat を読めませんでした（%1）。").arg(File_error_words(errno ? errno : EIO))};
    if (bytes.size() > kLargestFile)
        return damaged(QStringLiteral("data.dat が大きすぎます。ゲームのデータではないようです。"));
    if (auto e = Save_decode(bytes, s)) return damaged(*e);
    read = bytes;
    // Saves write their temporary files beside the file data.dat links to.
    SaveTarget target;
    Remove_leftovers(".");
    if (Find_save_target(target) == 0 && target.folder != ".") Remove_leftovers(target.folder);
    return std::nullopt;
}

}  // namespace

bool Data_save(GameCore& g)
{
    const QByteArray bytes = Save_encode(g.s);
    const std::optional<QString> error = Write_data_file(bytes);
    if (error) Error_box(g, *error);
    else g.saved_record = bytes;
    return !error;
}

bool Game_save(GameCore& g)
{
    const bool had_game = g.s.Data_exists;
    g.s.Data_exists = true;
    if (Data_save(g)) return true;
    g.s.Data_exists = had_game;  // the file is still the old one
    return false;
}

bool Game_is_saved(const GameCore& g)
{
    auto as_saved = std::make_unique<GameState>(g.s);
    as_saved->Data_exists = true;
    return Save_encode(*as_saved) == g.saved_record;
}

void Data_load(GameCore& g)
{
    std::optional<ReadFailure> failure = Read_data_file(g.s, g.saved_record);
    if (!failure) return;
    if (failure->damaged) {
        // The damaged file is kept under a name of its own, never deleted or
        // overwritten, beside the file that data.dat is or links to.
        SaveTarget target;
        Find_save_target(target);  // it was read through just now
        const QString kept = Damaged_save_name(target.folder);
        const QString question =
            failure->words + QStringLiteral("\n\nこのファイルを %1 という名前で残し、新しいゲームデータで始めますか？\n"
                                            "「いいえ」を選ぶと、何も変えずにゲームを終了します。")
                                 .arg(kept);
        if (g.p.message_box(question, QStringLiteral("エラー"), Buttons::YesNo) != Answer::Yes) g.p.end(1);
        std::optional<QString> error = Damaged_save_replace(target, kept);
        if (!error) {
            failure = Read_data_file(g.s, g.saved_record);
            if (!failure) return;
            error = failure->words;
        }
        Error_box(g, *error);
        g.p.end(1);
    }
    Error_box(g, failure->words);
    g.p.end(1);
}
