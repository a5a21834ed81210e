#include "core/save_file.h"

#include "core/error_box.h"
#include "core/game_core.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A larger file cannot be a saved game of ours; it is refused before it is read.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// Makes the new name of data.dat durable, as databases do after a rename. The
// file itself was synced before it took the name; a folder that cannot be
// synced (some file systems refuse) leaves the save as good as the system allows.
void Sync_folder()
{
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A save killed between writing its temporary file and renaming it leaves a
// complete data.dat.XXXXXX beside data.dat. Once data.dat itself has been read,
// those leftovers of ours (regular files of exactly that name, never a link or
// a folder) are removed so that they cannot pile up.
bool Is_leftover_name(const QString& name)
{
    const QString prefix = QStringLiteral("data.dat.");
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) return false;
    for (QChar c : QStringView(name).sliced(prefix.size()))
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) || c.unicode() > 0x7F) return false;
    return true;
}

void Remove_leftovers()
{
    // Names are matched here rather than by a name filter, which would compile a
    // regular expression on every load.
    for (QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden | QDir::System); it.hasNext();) {
        const QFileInfo f = it.nextFileInfo();
        if (Is_leftover_name(f.fileName()) && !f.isSymLink() && f.isFile()) QFile::remove(f.filePath());
    }
}

// The cause of a failed file operation in the player's words; the system's
// own words only where no Japanese one fits.
QString Cause(int error, const QString& system_words)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません");
    case EFBIG:
        return QStringLiteral("ファイルの大きさの上限を超えます");
    case EACCES:
    case EPERM:
        return QStringLiteral("フォルダかファイルを使う権限がありません");
    case EROFS:
        return QStringLiteral("フォルダが読み込み専用です");
    case EISDIR:
        return QStringLiteral("data.dat という名前のフォルダがあります");
    case ENOENT:
        return QStringLiteral("ファイルが見つかりません");
    case EIO:
        return QStringLiteral("ディスクの読み書きに失敗しました");
    default:
        return system_words;
    }
}

std::optional<QString> Write_data_file(const QByteArray& bytes)
{
    // Never write a file that could not be read back: the game could not start again.
    {
        auto check = std::make_unique<GameState>();
        if (auto e = Save_decode(bytes, *check))
            return QStringLiteral("ゲームデータを保存できませんでした。今のゲームの内容に、保存できない値があります。\n%1").arg(*e);
    }
    QSaveFile file(QStringLiteral("data.dat"));
    file.setDirectWriteFallback(false);
    // errno is read at once, before anything else can change it.
    const auto failure = [&file](int error) {
        return QStringLiteral("ゲームデータを data.dat に保存できませんでした（%1）。data.dat は保存する前のまま残っています。")
            .arg(Cause(error, file.errorString()));
    };
    // A folder in the place of data.dat is named as such; renaming onto it would say less.
    if (QFileInfo(QStringLiteral("data.dat")).isDir()) return failure(EISDIR);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return failure(errno);
    if (file.write(bytes) != bytes.size()) return failure(errno);
    if (!file.flush()) return failure(errno);
    if (!file.commit()) return failure(errno);
    Sync_folder();
    return std::nullopt;
}

std::optional<QString> Read_data_file(GameState& s)
{
    const auto unopened = [](int error, const QString& words) {
        return QStringLiteral("data.dat を開けませんでした（%1）。ゲームのフォルダに data.dat があるか確かめてください。")
            .arg(Cause(error, words));
    };
    // Opened without waiting (a pipe of that name would hold start-up forever)
    // and refused unless it is a regular file (a device could be read without end).
    const int fd = ::open("data.dat", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return unopened(error, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return unopened(S_ISDIR(info.st_mode) ? EISDIR : 0, QStringLiteral("普通のファイルではありません"));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unopened(errno, file.errorString());
    }
    if (info.st_size > kLargestFile)
        return QStringLiteral("data.dat が大きすぎます（%1 バイト）。ゲームのデータではないようです。").arg(info.st_size);
    // Never more than one byte beyond the largest file, whatever happens to it meanwhile.
    const QByteArray bytes = file.read(std::min<qint64>(info.st_size, kLargestFile) + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("data.dat を読めませんでした（%1）。").arg(Cause(errno, file.errorString()));
    if (bytes.size() > kLargestFile) return QStringLiteral("data.dat が大きすぎます。ゲームのデータではないようです。");
    if (auto e = Save_decode(bytes, s)) return QStringLiteral("ゲームデータを読み込めませんでした。\n%1").arg(*e);
    Remove_leftovers();
    return std::nullopt;
}

}  // namespace

bool Data_save(GameCore& g)
{
    const std::optional<QString> error = Write_data_file(Save_encode(g.s));
    if (error) Error_box(g, *error);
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

void Data_load(GameCore& g)
{
    if (const std::optional<QString> error = Read_data_file(g.s)) {
        Error_box(g, *error);
        g.p.end(1);
    }
}
