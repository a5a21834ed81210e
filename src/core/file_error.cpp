#include "core/file_error.h"

#include <cerrno>

QString File_error_words(int error, const QString& system_words)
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

