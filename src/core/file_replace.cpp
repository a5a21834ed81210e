#include "core/file_replace.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save writes its new file under a name of this form, then renames it over
// data.dat; only a save killed in between leaves one behind. The name says what
// it is, and no player's own copy (data.dat.bak, data.dat.240501) has its form.
constexpr QLatin1StringView kTemporaryPrefix("data.dat.saving-");
constexpr int kTemporarySuffix = 6;  // letters and digits
const char kSuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Tries at a free name before the folder is taken for unusable.
constexpr int kNameAttempts = 100;

bool Is_leftover_name(const QString& name)
{
    if (name.size() != kTemporaryPrefix.size() + kTemporarySuffix || !name.startsWith(kTemporaryPrefix)) return false;
    for (QChar c : QStringView(name).sliced(kTemporaryPrefix.size()))
        if (c.unicode() > 0x7F || !std::strchr(kSuffixLetters, c.toLatin1())) return false;
    return true;
}

// Creates a new temporary file in `folder`, readable as a new data.dat would be
// (the umask applies), and gives its descriptor and path; -1 with errno set on failure.
int Create_temporary(const QByteArray& folder, QByteArray& name)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray file(kTemporaryPrefix.data(), kTemporaryPrefix.size());
        for (int k = 0; k < kTemporarySuffix; ++k)
            file += kSuffixLetters[QRandomGenerator::system()->bounded(int(sizeof kSuffixLetters) - 1)];
        name = In_folder(folder, file);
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

// Makes a new name in the folder durable, as databases do after a rename. A
// folder that cannot be synced (some file systems refuse) leaves the file as
// good as the system allows.
void Sync_folder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

QByteArray In_folder(const QByteArray& folder, const QByteArray& name)
{
    return folder == "." ? name : folder + '/' + name;
}

int Find_save_target(SaveTarget& target)
{
    target = {"data.dat", "."};
    struct stat link {};
    if (::lstat("data.dat", &link) != 0 || !S_ISLNK(link.st_mode)) return 0;
    char resolved[PATH_MAX];
    if (!::realpath("data.dat", resolved)) return errno;
    target.path = resolved;
    target.folder = target.path.left(target.path.lastIndexOf('/'));
    if (target.folder.isEmpty()) target.folder = "/";
    return 0;
}

int Write_temporary(const SaveTarget& target, const QByteArray& bytes, bool keep_mode, QByteArray& name)
{
    const int fd = Create_temporary(target.folder, name);
    if (fd < 0) return errno;
    struct stat old {};
    const bool take_mode = keep_mode && ::stat(target.path.constData(), &old) == 0 && S_ISREG(old.st_mode);
    int error = 0;
    if (!Write_all(fd, bytes) || (take_mode && ::fchmod(fd, old.st_mode & 07777) != 0) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(name.constData());
    return error;
}

int Put_in_place(const QByteArray& name, const SaveTarget& target)
{
    if (::rename(name.constData(), target.path.constData()) != 0) {
        const int error = errno;
        ::unlink(name.constData());
        return error;
    }
    Sync_folder(target.folder);
    return 0;
}

void Remove_leftovers(const QByteArray& folder)
{
    // Names are matched here rather than by a name filter, which would compile a
    // regular expression on every load.
    for (QDirIterator it(QFile::decodeName(folder), QDir::Files | QDir::Hidden | QDir::System); it.hasNext();) {
        const QFileInfo f = it.nextFileInfo();
        if (Is_leftover_name(f.fileName()) && !f.isSymLink() && f.isFile()) QFile::remove(f.filePath());
    }
}
