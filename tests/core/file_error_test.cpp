/*
 * Checks that File_error_words turns an errno value into a Japanese sentence. Named causes get
 * their own words, and any other value falls back to a general sentence that carries its number.
 */
#include "core/file_error.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
}

// Every cause a box can name is in Japanese: the system's English never shows.
TEST(FileErrorWords, EveryCauseIsInJapanese)
{
    EXPECT_EQ(File_error_words(EEXIST), U("同じ名前のファイルがすでにあります"));
    EXPECT_EQ(File_error_words(ENOSPC), U("ディスクの空き容量が足りません"));
    EXPECT_EQ(File_error_words(EHWPOISON),
              QStringLiteral("システムのエラーが起きました（エラー番号 %1）").arg(EHWPOISON));
    // For each value from 0 to 139, the words must not contain the system's own message and must
    // hold at least one character at or above U+3000, where the Japanese ranges begin.
    for (int error = 0; error < 140; ++error) {
        const QString words = File_error_words(error);
        EXPECT_FALSE(words.contains(QString::fromLocal8Bit(std::strerror(error)))) << error;
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](QChar c) { return c.unicode() >= 0x3000; })) << error;
    }
}
