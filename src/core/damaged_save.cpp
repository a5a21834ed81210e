#include "core/damaged_save.h"

#include "core/file_error.h"
#include "core/file_replace.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy of `from` under the new name `to`, written in full and synced, for file
// systems that have no hard links; 0, or errno with the copy taken away again.
int Copy_to_new(const char* from, const char* to)
{
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    struct stat info {};
    int error = ::fstat(in, &info) == 0 ? 0 : errno;
    const int out = error ? -1 : ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777);
    if (out < 0 && error == 0) error = errno;
    for (off_t left = info.st_size; out >= 0 && error == 0 && left > 0;) {
        const ssize_t n = ::sendfile(out, in, nullptr, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : EIO;
        else left -= n;
    }
    if (out >= 0 && error == 0 && ::fsync(out) != 0) error = errno;
    if (out >= 0 && ::close(out) != 0 && error == 0) error = errno;
    ::close(in);
    if (error != 0 && out >= 0) ::unlink(to);
    return error;
}

// Gives the damaged file its second name, never replacing a file that has it, as
// a rename would; 0 or errno.
int Keep_damaged(const QByteArray& path, const QByteArray& kept)
{
    if (::link(path.constData(), kept.constData()) == 0) return 0;
    // No hard links here (FAT, some network folders), or none allowed to this user.
    if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS)
        return Copy_to_new(path.constData(), kept.constData());
    return errno;
}

}  // namespace

QString Damaged_save_name(const QByteArray& folder)
{
    const QString base = QFile::decodeName(
        In_folder(folder, "data.dat.damaged-" +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1()));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

std::optional<QString> Damaged_save_replace(const SaveTarget& target, const QString& kept)
{
    QByteArray fresh;
    if (const int error = Write_temporary(target, Fresh_save(), false, fresh))
        return QStringLiteral("新しいゲームデータを書き込めませんでした（%1）。data.dat は何も変えずに残っています。")
            .arg(File_error_words(error));
    if (const int error = Keep_damaged(target.path, QFile::encodeName(kept))) {
        ::unlink(fresh.constData());
        return QStringLiteral(
                   "data.dat を %1 という名前で残せませんでした（%2）。data.dat は何も変えずに残っています。")
            .arg(kept, File_error_words(error));
    }
    if (const int error = Put_in_place(fresh, target))
        return QStringLiteral("新しいゲームデータを data.dat の場所に置けませんでした（%1）。"
                              "data.dat は読み込めないまま残っていて、同じものが %2 にもあります。")
            .arg(File_error_words(error), kept);
    return std::nullopt;
}
