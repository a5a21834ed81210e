#include "core/save_file.h"

#include "core/damaged_save.h"
#include "core/error_box.h"
#include "core/file_error.h"
#include "core/game_core.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

// A save writes its new file under a name of this form, then renames it to
// data.dat; only a save killed in between leaves one behind. The name says what
// it is, and no player's own copy (data.dat.bak, data.dat.240501) has its form.
constexpr QLatin1StringView kTemporaryPrefix("data.dat.saving-");
constexpr int kTemporarySuffix = 6;  // letters and digits
const char kSuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool Is_leftover_name(const QString& name)
{
    if (name.size() != kTemporaryPrefix.size() + kTemporarySuffix || !name.startsWith(kTemporaryPrefix)) return false;
    for (QChar c : QStringView(name).sliced(kTemporaryPrefix.size()))
        if (c.unicode() > 0x7F || !std::strchr(kSuffixLetters, c.toLatin1())) return false;
    return true;
}

// Once data.dat itself has been read, the leftovers of killed saves (regular
// files of exactly that name, never a link or a folder) are removed so that
// they cannot pile up.
void Remove_leftovers()
{
    // Names are matched here rather than by a name filter, which would compile a
    // regular expression on every load.
    for (QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden | QDir::System); it.hasNext();) {
        const QFileInfo f = it.nextFileInfo();
        if (Is_leftover_name(f.fileName()) && !f.isSymLink() && f.isFile()) QFile::remove(f.filePath());
    }
}

// Creates a new temporary file for a save, readable as a new data.dat would be
// (the umask applies), and gives its descriptor and name; -1 with errno set on failure.
int Create_temporary(QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QByteArray(kTemporaryPrefix.data(), kTemporaryPrefix.size());
        for (int k = 0; k < kTemporarySuffix; ++k)
            name += kSuffixLetters[QRandomGenerator::system()->bounded(int(sizeof kSuffixLetters) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes all of bytes to fd; false with errno set when it cannot.
bool Write_all(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// Writes bytes to a new file beside data.dat, syncs it, gives it data.dat's
// permissions when there is one, and renames it into place; 0 on success, else
// errno of the step that failed, with the new file taken away again.
int Replace_data_file(const QByteArray& bytes)
{
    QByteArray name;
    const int fd = Create_temporary(name);
    if (fd < 0) return errno;
    struct stat old {};
    const bool had_file = ::stat("data.dat", &old) == 0 && S_ISREG(old.st_mode);
    int error = 0;
    if (!Write_all(fd, bytes) || (had_file && ::fchmod(fd, old.st_mode & 07777) != 0) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(name.constData(), "data.dat") != 0) error = errno;
    if (error != 0) ::unlink(name.constData());
    return error;
}

std::optional<QString> Write_data_file(const QByteArray& bytes)
{
    // Never write a file that could not be read back: the game could not start again.
    {
        auto check = std::make_unique<GameState>();
        if (auto e = Save_decode(bytes, *check))
            return QStringLiteral("ゲームデータを保存できませんでした。今のゲームの内容に、保存できない値があります。\n%1").arg(*e);
    }
    const auto failure = [](int error) {
        return QStringLiteral("ゲームデータを data.dat に保存できませんでした（%1）。data.dat は保存する前のまま残っています。")
            .arg(File_error_words(error, QString::fromLocal8Bit(std::strerror(error))));
    };
    // A folder in the place of data.dat is named as such; renaming onto it would say less.
    if (QFileInfo(QStringLiteral("data.dat")).isDir()) return failure(EISDIR);
    if (const int error = Replace_data_file(bytes)) return failure(error);
    Sync_folder();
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
    const auto unopened = [](int error, const QString& words) {
        return ReadFailure{QStringLiteral("data.dat を開けませんでした（%1）。ゲームのフォルダに data.dat があるか確かめてください。")
                               .arg(File_error_words(error, words))};
    };
    // The full path names the file that needs looking at.
    const auto damaged = [](const QString& words) {
        return ReadFailure{QStringLiteral("ゲームデータを読み込めませんでした。\n%1\n%2")
                               .arg(QDir::toNativeSeparators(QFileInfo(QStringLiteral("data.dat")).absoluteFilePath()), words),
                           true};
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
        return damaged(QStringLiteral("data.dat が大きすぎます（%1 バイト）。ゲームのデータではないようです。").arg(info.st_size));
    // Never more than one byte beyond the largest file, whatever happens to it meanwhile.
    const QByteArray bytes = file.read(std::min<qint64>(info.st_size, kLargestFile) + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadFailure{QStringLiteral("data.dat を読めませんでした（%1）。").arg(File_error_words(errno, file.errorString()))};
    if (bytes.size() > kLargestFile) return damaged(QStringLiteral("data.dat が大きすぎます。ゲームのデータではないようです。"));
    if (auto e = Save_decode(bytes, s)) return damaged(*e);
    read = bytes;
    Remove_leftovers();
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
        // The damaged file is kept under a name of its own, never deleted or overwritten.
        const QString kept = Damaged_save_name();
        const QString question = failure->words + QStringLiteral(
                                     "\n\nこのファイルを %1 という名前で残し、新しいゲームデータで始めますか？\n"
                                     "「いいえ」を選ぶと、何も変えずにゲームを終了します。")
                                                      .arg(kept);
        if (g.p.message_box(question, QStringLiteral("エラー"), Buttons::YesNo) != Answer::Yes) g.p.end(1);
        std::optional<QString> error = Damaged_save_set_aside(kept);
        if (!error) error = Write_data_file(Fresh_save());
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
