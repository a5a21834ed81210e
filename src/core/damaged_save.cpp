#include "core/damaged_save.h"

#include "core/file_error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

QString Damaged_save_name()
{
    const QString base =
        QStringLiteral("data.dat.damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) name = base + QStringLiteral("-%1").arg(n);
    return name;
}

std::optional<QString> Damaged_save_set_aside(const QString& name)
{
    // A second name first, then the old one goes: link never replaces a file, as a
    // rename would. A file system without links gets a rename to the name found free.
    const QByteArray target = QFile::encodeName(name);
    int done = ::link("data.dat", target.constData());
    if (done != 0 && (errno == EPERM || errno == EOPNOTSUPP)) done = ::rename("data.dat", target.constData());
    else if (done == 0) done = ::unlink("data.dat");
    if (done == 0) return std::nullopt;
    const int error = errno;
    return QStringLiteral("data.dat の名前を %1 に変えられませんでした（%2）。")
        .arg(name, File_error_words(error, QString::fromLocal8Bit(std::strerror(error))));
}
