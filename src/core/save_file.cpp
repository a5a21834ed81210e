#include "core/save_file.h"

#include "core/game_core.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <memory>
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
    const QDir here(QStringLiteral("."));
    for (const QFileInfo& f : here.entryInfoList({QStringLiteral("data.dat.*")}, QDir::Files | QDir::Hidden | QDir::System))
        if (!f.isSymLink() && f.isFile() && Is_leftover_name(f.fileName())) QFile::remove(f.filePath());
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
    const auto failure = [&file] {
        return QStringLiteral("ゲームデータを data.dat に保存できませんでした（%1）。data.dat は保存する前のまま残っています。")
            .arg(file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly)) return failure();
    if (file.write(bytes) != bytes.size()) return failure();
    if (!file.flush()) return failure();
    if (!file.commit()) return failure();
    Sync_folder();
    return std::nullopt;
}

std::optional<QString> Read_data_file(GameState& s)
{
    QFile file(QStringLiteral("data.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("data.dat を開けませんでした（%1）。ゲームのフォルダに data.dat があるか確かめてください。").arg(file.errorString());
    if (file.size() > kLargestFile)
        return QStringLiteral("data.dat が大きすぎます（%1 バイト）。ゲームのデータではないようです。").arg(file.size());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("data.dat を読めませんでした（%1）。").arg(file.errorString());
    if (auto e = Save_decode(bytes, s)) return QStringLiteral("ゲームデータを読み込めませんでした。\n%1").arg(*e);
    Remove_leftovers();
    return std::nullopt;
}

// Shows the reason in a box titled エラー and ends the program.
void Stop_on(GameCore& g, const std::optional<QString>& error)
{
    if (!error) return;
    g.p.message_box(*error, QStringLiteral("エラー"), Buttons::Ok);
    g.p.end(1);
}

}  // namespace

void Data_save(GameCore& g) { Stop_on(g, Write_data_file(Save_encode(g.s))); }

void Data_load(GameCore& g) { Stop_on(g, Read_data_file(g.s)); }
