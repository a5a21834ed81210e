/*
 * Turns an errno value into a Japanese sentence for the player's error box. Related codes share
 * one wording, and a code with no case of its own falls to a general sentence that carries its
 * number.
 */
#include "core/file_error.h"

#include <cerrno>

QString File_error_words(int error)
{
    switch (error) {
    // Both a full disk and a used-up quota read as a lack of free space.
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません");
    case EFBIG:
    case EOVERFLOW:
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
    case EEXIST:
        return QStringLiteral("同じ名前のファイルがすでにあります");
    case ELOOP:
        return QStringLiteral("シンボリックリンクがたどれないか、多すぎます");
    case ENAMETOOLONG:
        return QStringLiteral("フォルダかファイルの名前が長すぎます");
    case ENOTDIR:
        return QStringLiteral("フォルダであるはずの場所にフォルダでないものがあります");
    case EMLINK:
        return QStringLiteral("ファイルやフォルダのリンクの数が上限に達しています");
    case EXDEV:
        return QStringLiteral("別のディスクへは移せません");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("ファイルかフォルダがほかのプログラムに使われています");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます");
    case ENOMEM:
        return QStringLiteral("メモリが足りません");
    case EINVAL:
        return QStringLiteral("このファイルかフォルダにはできない操作です");
    // Both codes mark a passing condition, so the words ask the player to try again.
    case EAGAIN:
    case EINTR:
        return QStringLiteral("一時的にできませんでした。もう一度試してください");
    case ENOTEMPTY:
        return QStringLiteral("フォルダが空ではありません");
    case EOPNOTSUPP:
    case ENOSYS:
        return QStringLiteral("このファイルシステムではできない操作です");
    case ENOLCK:
        return QStringLiteral("ファイルをロックできません");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("装置が見つかりません");
    // Stale handles, lost connections, timeouts and unreachable hosts all read as a network folder
    // that cannot be reached.
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return QStringLiteral("ネットワーク上のフォルダにつながりません");
    // Any other value, say 999, gives the general sentence ending in エラー番号 999.
    default:
        return QStringLiteral("システムのエラーが起きました（エラー番号 %1）").arg(error);
    }
}
