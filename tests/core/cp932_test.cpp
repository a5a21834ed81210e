#include "core/cp932.h"

#include <gtest/gtest.h>

// What a character or a byte pair converts to is asked of Qt once and kept:
// asked again, by the same converter or a fresh one, the answer is the same.
TEST(Cp932, KeptAnswersAreTheSameTheSecondTime)
{
    const struct {
        const char16_t* text;
        const char* bytes;  // null: cannot be stored
    } texts[] = {
        {u"太郎ｱ~", "\x91\xbe\x98\x59\xb1~"},
        {u"\uf86f", nullptr},  // written as 87 82 without complaint, but that reads back as №
        {u"¥", nullptr},
        {u"😀", nullptr},
    };
    const struct {
        const char* bytes;
        const char16_t* text;  // null: not code page 932
    } byte_runs[] = {
        {"\x91\xbe\x98\x59", u"太郎"},
        {"\x81\x7f", nullptr},
        {"a\x81", nullptr},
        {"\xa0", nullptr},
    };
    for (int round = 0; round < 2; ++round) {
        Cp932 cp932;
        for (const auto& t : texts) {
            QByteArray out = "x";
            EXPECT_EQ(cp932.append(out, QString::fromUtf16(t.text)), t.bytes != nullptr) << round;
            EXPECT_EQ(out, t.bytes ? QByteArray("x") + t.bytes : QByteArray("x")) << round;
        }
        for (const auto& b : byte_runs) {
            const std::optional<QString> text = cp932.decode(QByteArrayView(b.bytes));
            EXPECT_EQ(text, b.text ? std::optional(QString::fromUtf16(b.text)) : std::nullopt) << round;
        }
    }
}
