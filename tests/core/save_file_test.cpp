/*
 * Exercises the save-file layer from two sides. It checks Text_storable, Save_encode and
 * Save_decode on records held in memory, then Data_save and Data_load through a WiredGame on a
 * ScriptedPlatform inside a temporary directory. Builder helpers make known states: a new game, a
 * small golden record, a rich record with every field far from its default, and the fields the
 * file does not hold. Same_saved and Same_unsaved then show what a decode restored and what it
 * left alone. Byte helpers read or replace single CR LF lines by number, which is how damaged
 * inputs are made. The file tests force failures with a file size limit, an append-only directory,
 * symlinks, a pipe, a device and a forked unprivileged child, then check the boxes in the platform
 * transcript and which files remain.
 */
#include "core/damaged_save.h"
#include "core/save_file.h"
#include "events/wired_game.h"
#include "test_game.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Code page 932 bytes of a text.
QByteArray Sj(const char* utf8)
{
    QStringEncoder e("Shift_JIS");
    QByteArray b = e.encode(U(utf8));
    // A text with no Shift_JIS form fails the test here, so an expected line never holds silently
    // substituted bytes.
    EXPECT_FALSE(e.hasError()) << utf8;
    return b;
}

// The state right after a new game, before the map is generated.
void New_game(GameState& s, i32 id)
{
    // Sets every saved field, so nothing from an earlier use of the state survives; the shipped
    // data.dat must decode to exactly this state.
    s.Boss_area = 0;
    s.Boss_defeated = {};
    s.Map_tile.fill(0);
    s.Map_item.fill(0);
    s.Area_count = {};
    s.Area_count2 = {};
    s.Clerk_memory.fill(QString());
    s.Clerk_memory_count = 0;
    s.Item_slot.fill(0);
    s.Message_speed = 3;
    Set_status(s, {id, 1, 150, 150, 6, 11, 3, 1, 0, 0, 0, 0, 2, 1, 0, 0, 0});
    Set_bag(s, {{1, 1}, {16, 3}});
}

// A small known record whose lines the golden test spells out.
void Golden(GameState& s)
{
    // Save_decode accepts the ID 5555555, while the damaged-file cases show 5555556 refused as
    // failing its check digits.
    New_game(s, 5555555);
    s.Data_exists = true;
    s.Player_name = U("太郎,");
    s.Clerk_memory_count = 1;
    s.Boss_defeated(2) = true;
    s.Map_tile(1, 1) = 5;
    s.Map_tile(1, 2) = 3;
    s.Map_tile(49, 49) = 4;
    // Directions 1 and 3 hold values that are each other's negative; the damaged-file cases refuse
    // step 513 against -514, and area -9 against steps -514.
    s.Area_count(1) = -10;
    s.Area_count(3) = 10;
    s.Area_count2(1) = -514;
    s.Area_count2(3) = 514;
    s.Map_item(25, 25) = 38;
    s.Clerk_memory(1, 1) = U("こんにちは");
    s.Clerk_memory(1, 2) = U("ようこそ, 旅人さん");
    s.Clerk_memory(999, 2) = U("～①");
    s.Item_slot(38, 1) = 255;
    s.Player_status(PS::awaited_giver) = 3139062;
}

// Every saved field far from its default, with leftovers beyond the used slots and the learned pairs.
void Rich(GameState& s)
{
    // A nonzero boss area is refused when the map has no boss cell; the terrain pattern below puts
    // value 6 in every row.
    s.Boss_area = 3;
    s.Message_speed = 5;
    s.Data_exists = true;
    s.Player_name = U("雪,ｱ~\\①髙");
    // Every boss but area 2's is marked defeated, so neighbouring flag lines differ.
    for (int d = 1; d <= 4; ++d) s.Boss_defeated(d) = d != 2;
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) {
            // (r*7+c)%7 equals c%7, so every row cycles through terrain 0 to 6; (r*c)%39 reaches
            // every map item 0 to 38 in row 1 alone.
            s.Map_tile(r, c) = (r * 7 + c) % 7;
            s.Map_item(r, c) = (r * c) % 39;
        }
    // The extremes ±10 and ±514 are accepted, while 11 and 515 are refused; opposite directions
    // hold each other's negatives.
    const i16 area[4] = {10, 3, -10, -3}, steps[4] = {514, 150, -514, -150};
    for (int d = 1; d <= 4; ++d) {
        s.Area_count(d) = area[d - 1];
        s.Area_count2(d) = steps[d - 1];
    }
    // 997 is the largest count decode accepts, since 998 is refused; rows 998 and 999 lie past the
    // learned pairs.
    s.Clerk_memory_count = 997;
    for (int i = 1; i <= kClerkRows; ++i) {
        s.Clerk_memory(i, 1) = QStringLiteral("言葉%1,").arg(i);
        // Past row 997, the answer is empty only when i is a multiple of 3, so row 998 keeps an
        // answer and row 999 gets none.
        s.Clerk_memory(i, 2) = i <= 997 || i % 3 ? QStringLiteral("返事 %1、～").arg(i) : QString();
    }
    s.Clerk_memory(999, 1) = U("まだ答えのない言葉");
    // Cleared before Set_bag and the leftovers below, so no slot value from an earlier state
    // survives.
    s.Item_slot.fill(0);
    Set_status(s, {9836540, 99, 1, 999, 999, 999, 999, 5, 99999, 99999, 1, 1, 3, 4, 999, 7674526, 0});
    Set_bag(s, {{5, 9}, {38, 1}, {16, 3}, {24, 1}});
    // Slot 5 lies past the four bag entries, so these are leftovers that must still round-trip;
    // 255 is the largest a slot holds, since 256 is refused.
    s.Item_slot(5, 1) = 200;
    s.Item_slot(5, 2) = 255;
    s.Item_slot(38, 2) = 77;
    s.Gift_password = U("春夏秋冬東西南北上下左右中");
}

// Fields that the file does not hold, set so that any change would show.
void Unsaved(GameState& s)
{
    // Each value differs from a default GameState, so a decode that reset or copied any of these
    // fields shows in Same_unsaved.
    s.Battle_flag(3) = true;
    s.Boss_battle = true;
    s.Enemy_status(1) = 61;
    s.Player_pos(1) = 25;
    s.Gousei_pair(2) = 4;
    s.Item_mode = 5;
    s.Shop_mode = 2;
    s.Shop_discount = true;
}

bool Same_saved(const GameState& a, const GameState& b)
{
    // Lists exactly the fields the file holds; a field added to the file must be added here, or
    // the round-trip and unchanged-on-failure checks stop covering it.
    return a.Boss_area == b.Boss_area && a.Boss_defeated == b.Boss_defeated && a.Message_speed == b.Message_speed &&
           a.Data_exists == b.Data_exists && a.Map_tile == b.Map_tile && a.Area_count == b.Area_count &&
           a.Area_count2 == b.Area_count2 && a.Map_item == b.Map_item && a.Player_name == b.Player_name &&
           a.Clerk_memory == b.Clerk_memory && a.Clerk_memory_count == b.Clerk_memory_count &&
           a.Item_slot == b.Item_slot && a.Player_status == b.Player_status && a.Gift_password == b.Gift_password;
}

bool Same_unsaved(const GameState& a, const GameState& b)
{
    // The fields decode must never touch; kept in step with Unsaved.
    return a.Battle_flag == b.Battle_flag && a.Boss_battle == b.Boss_battle && a.Enemy_status == b.Enemy_status &&
           a.Player_pos == b.Player_pos && a.Gousei_pair == b.Gousei_pair && a.Item_mode == b.Item_mode &&
           a.Shop_mode == b.Shop_mode && a.Shop_discount == b.Shop_discount;
}

QByteArray Encoded(void (*make)(GameState&))
{
    auto s = std::make_unique<GameState>();
    make(*s);
    return Save_encode(*s);
}

// Byte offset where line n (from 1) begins, for a file with CR LF line ends.
qsizetype Line_start(const QByteArray& bytes, int n)
{
    // Skips n - 1 CR LF pairs, each search starting where the previous line ended; for n = 1 the
    // loop does not run and the offset is 0, and every line before n must end in CR LF.
    qsizetype at = 0;
    for (int i = 1; i < n; ++i) at = bytes.indexOf("\r\n", at) + 2;
    return at;
}

QByteArray Line(const QByteArray& bytes, int n)
{
    const qsizetype from = Line_start(bytes, n);
    // The CR LF itself is never part of the result.
    return bytes.mid(from, bytes.indexOf("\r\n", from) - from);
}

QByteArray With_line(QByteArray bytes, int n, const QByteArray& text)
{
    const qsizetype from = Line_start(bytes, n);
    // Only the line's content is replaced and its CR LF stays, so the line count stays the same
    // unless text adds line ends, as in the stray CR case.
    return bytes.replace(from, bytes.indexOf("\r\n", from) - from, text);
}

QByteArray Read_file(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void Write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT in a void helper returns only from the helper; the caller goes on after a failed
    // write.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

TEST(TextStorable, KeepsOutWhatCouldNotComeBack)
{
    const struct {
        const char* text;
        bool storable;
    } cases[] =
        {
            {"太郎", true},    {"ゆきあかり", true}, {"ｱｲｳ", true},   {"Hero 1,2", true}, {"～①髙纊", true},
            {"\\~", true},     {"", true},           {"a\"b", false}, {"a\nb", false},    {"\t", false},
            {"\x7f", false},   {"¥100", false},      {"😀", false},    {"−", false},       {"ゔ", false},
            {"\uf86f", false},  // written as 87 82 without complaint, but that reads back as №
        };
    // A text is storable only when Save_decode would give back exactly what Save_encode was given;
    // the empty text counts as storable.
    for (const auto& c : cases) EXPECT_EQ(Text_storable(U(c.text)), c.storable) << c.text;
}

TEST(SaveEncode, EveryCharacterComesBackAsItselfOrAsQuestionMark)
{
    QString all;
    // Every code unit except surrogates, which cannot stand alone: 0xD800 + 0x2000 = 63488
    // characters in all.
    for (char16_t u = 0; u < 0xD800; ++u) all += QChar(u);
    // A char32_t counter can reach 0xFFFF and stop, where a char16_t counter would wrap to 0 and
    // never end.
    for (char32_t u = 0xE000; u <= 0xFFFF; ++u) all += QChar(char16_t(u));
    auto s = std::make_unique<GameState>();
    Golden(*s);
    // No pair learned and nothing pending: the other cells are leftovers, of any length.
    s->Clerk_memory_count = 0;
    s->Clerk_memory(1, 1).clear();
    // Every cell but (1,1): cell i maps to row i/2+1, column i%2+1, so i = 1 is (1,2), i = 2 is
    // (2,1) and i = 1997 is (999,2).
    constexpr int kCells = 2 * kClerkRows - 1;
    // 63488 / 1997 = 31, plus 1 gives 32 characters per cell; 1997 × 32 = 63904 covers them all,
    // and the last cells get fewer or none.
    const qsizetype per_text = all.size() / kCells + 1;
    for (int i = 1; i <= kCells; ++i) s->Clerk_memory(i / 2 + 1, i % 2 + 1) = all.mid((i - 1) * per_text, per_text);

    auto read = std::make_unique<GameState>();
    ASSERT_EQ(Save_decode(Save_encode(*s), *read), std::nullopt);
    QString back;
    // Reading back in the same cell order rebuilds the sequence, so position i in back corresponds
    // to position i in all once the sizes match.
    for (int i = 1; i <= kCells; ++i) back += read->Clerk_memory(i / 2 + 1, i % 2 + 1);
    ASSERT_EQ(back.size(), all.size());
    int stored = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const bool storable = Text_storable(QString(all[i]));
        stored += storable;
        // Each character that cannot come back must become exactly one full-width question mark,
        // neither dropped nor expanded.
        if (back[i] != (storable ? all[i] : QChar(u'？'))) ADD_FAILURE() << "U+" << std::hex << int(all[i].unicode());
    }
    EXPECT_GT(stored, 7000);  // kana, kanji, ASCII and the rest of code page 932
}

TEST(SaveEncode, GoldenRecord)
{
    const QByteArray bytes = Encoded(Golden);
    // Equal counts of CR LF, LF and CR mean every line ends in CR LF and no bare CR or LF appears
    // anywhere, texts included.
    EXPECT_EQ(bytes.count("\r\n"), kSaveLines);
    EXPECT_EQ(bytes.count('\n'), kSaveLines);
    EXPECT_EQ(bytes.count('\r'), kSaveLines);
    // The record ends with its last value and that line's CR LF, with nothing after.
    EXPECT_TRUE(bytes.endsWith("0\r\n"));

    const struct {
        int line;
        QByteArray text;
    } lines[] = {
        {1, "0,3,#TRUE#,\"\x91\xbe\x98\x59,\",1"},
        {2, "#FALSE#"},
        {3, "#TRUE#"},
        {5, "#FALSE#"},
        {6, "5"},
        {7, "3"},
        {8, "0"},
        {2406, "4"},
        {2407, "-10"},
        {2409, "10"},
        {2410, "0"},
        {2411, "-514"},
        {2413, "514"},
        {2415, "0"},
        {3615, "38"},
        {4815, "0"},
        {4816, "\"\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\""},
        {4817, "\"" + Sj("ようこそ, 旅人さん") + "\""},
        {4818, "\"\""},
        {6812, "\"\""},
        {6813, "\"\x81\x60\x87\x40\""},
        {6814, "1"},
        {6815, "1"},
        {6816, "16"},
        {6817, "3"},
        {6818, "0"},
        {6888, "255"},
        {6889, "0"},
        {6890, "5555555"},
        {6891, "1"},
        {6892, "150"},
        {6895, "11"},
        {6896, "3"},
        {6902, "2"},
        {6903, "1"},
        {6905, "3139062"},
        {6906, "0"},
    };
    for (const auto& l : lines) EXPECT_EQ(Line(bytes, l.line), l.text) << "line " << l.line;
}

TEST(SaveDecode, RoundTripKeepsEverySavedFieldAndNothingElse)
{
    // Both records must decode into a state whose re-encoding matches the input byte for byte.
    for (auto make : {Rich, Golden}) {
        auto original = std::make_unique<GameState>();
        make(*original);
        const QByteArray bytes = Save_encode(*original);

        auto read = std::make_unique<GameState>();
        // The target is prefilled with unsaved values and then copied, so Same_unsaved shows that
        // decode left them alone.
        Unsaved(*read);
        auto untouched = std::make_unique<GameState>(*read);
        ASSERT_EQ(Save_decode(bytes, *read), std::nullopt);
        EXPECT_TRUE(Same_saved(*read, *original));
        EXPECT_TRUE(Same_unsaved(*read, *untouched));
        EXPECT_EQ(Save_encode(*read), bytes);
    }
}

TEST(SaveDecode, AcceptsLfLineEndsAndReadsTheLastOfSeveralRecords)
{
    auto golden = std::make_unique<GameState>();
    Golden(*golden);
    const QByteArray crlf = Save_encode(*golden);
    // LF-only golden input, then a rich record followed by the golden one; both must give the
    // golden state, so the last complete record wins.
    const QByteArray inputs[] = {QByteArray(crlf).replace("\r\n", "\n"), Encoded(Rich) + crlf};
    for (const QByteArray& input : inputs) {
        auto s = std::make_unique<GameState>();
        ASSERT_EQ(Save_decode(input, *s), std::nullopt);
        EXPECT_TRUE(Same_saved(*s, *golden));
    }
}

TEST(SaveEncode, WritesCharactersThatCouldNotComeBackAsQuestionMarks)
{
    auto s = std::make_unique<GameState>();
    Golden(*s);
    // A quote, a yen sign, an emoji and a CR LF pair; CR and LF count separately, so "a\r\nb"
    // comes back with two question marks.
    s->Clerk_memory(1, 1) = U("say \"hi\"");
    s->Clerk_memory(1, 2) = U("¥100😀");
    s->Clerk_memory(2, 1) = U("a\r\nb");
    auto read = std::make_unique<GameState>();
    ASSERT_EQ(Save_decode(Save_encode(*s), *read), std::nullopt);
    EXPECT_EQ(read->Clerk_memory(1, 1), U("say ？hi？"));
    EXPECT_EQ(read->Clerk_memory(1, 2), U("？100？"));
    EXPECT_EQ(read->Clerk_memory(2, 1), U("a？？b"));
}

TEST(SaveDecode, RefusesDamagedFilesNamingTheLineAndChangesNothing)
{
    const QByteArray good = Encoded(Golden);
    const QByteArray name = "\"\x91\xbe\x98\x59,\"";  // "太郎,"
    // line replaces one line's content in the golden bytes; cut keeps only the first size bytes.
    auto line = [&good](int n, const QByteArray& text) { return With_line(good, n, text); };
    auto cut = [&good](qsizetype size) { return good.left(size); };

    // Line numbers count from the start of the input, so faults in a record appended after a
    // complete one are reported past kSaveLines. Only the empty file names no line.
    const struct {
        const char* what;
        QByteArray input;
        int line;           // 0: the message names no line
        const char* shown;  // part of the message that shows the bad value, if any
    } cases[] = {
        {"empty file", "", 0, nullptr},
        {"cut inside a text", cut(Line_start(good, 4816) + 5), 4816, nullptr},
        {"cut after line 1", cut(Line_start(good, 2)), 2, nullptr},
        {"last line missing", cut(Line_start(good, kSaveLines)), kSaveLines, nullptr},
        {"last line end missing", cut(good.size() - 2), kSaveLines, nullptr},
        {"last LF missing", cut(good.size() - 1), kSaveLines, nullptr},
        {"second record cut short", good + good.left(Line_start(good, 11)), kSaveLines + 11, nullptr},
        {"blank line after the record", good + "\r\n", kSaveLines + 1, nullptr},
        {"flag in other words", line(2, "TRUE"), 2, "「TRUE」"},
        {"flag as a number", line(3, "-1"), 3, "「-1」"},
        {"unquoted name", line(1, "0,3,#TRUE#," + Sj("太郎") + ",2"), 1, "「太郎」"},
        {"unquoted phrase", line(4816, "abc"), 4816, "「abc」"},
        {"unclosed phrase", line(4816, "\"abc"), 4816, nullptr},
        {"text followed by more", line(4816, "\"abc\"d"), 4816, "「d」"},
        {"bytes 81 7F", line(4817, "\"\x81\x7f\""), 4817, "81 7F"},
        {"lead byte alone", line(4817, "\"a\x81\""), 4817, "61 81"},
        {"byte FF in a number", line(6, "\xff"), 6, "FF"},
        {"control character in a text", line(4816, "\"a\tb\""), 4816, "U+0009"},
        {"terrain 7", line(6, "7"), 6, "「7」"},
        {"terrain -1", line(7, "-1"), 7, "「-1」"},
        {"map item 39", line(2415, "39"), 2415, "「39」"},
        {"u8 256 in a leftover slot", line(6889, "256"), 6889, "「256」"},
        {"i16 40000", line(1, "0,3,#TRUE#," + name + ",40000"), 1, "「40000」"},
        {"a number too long for any field", line(2407, "-99999999999999999999999"), 2407, nullptr},
        {"plus sign", line(6, "+1"), 6, "「+1」"},
        {"decimal point", line(6, "1.0"), 6, nullptr},
        {"space before a number", line(6, " 1"), 6, nullptr},
        {"empty value", line(6, ""), 6, nullptr},
        {"minus alone", line(6, "-"), 6, nullptr},
        {"stray CR", line(6, "5\r"), 6, nullptr},
        {"two values on a one-value line", line(6, "5,6"), 6, nullptr},
        {"line 1 short of a value", line(1, "0,3,#TRUE#," + name), 1, nullptr},
        {"line 1 with a value too many", line(1, "0,3,#TRUE#," + name + ",2,0"), 1, nullptr},
        {"an empty kept password 2", line(1, "0,3,#TRUE#," + name + ",2,\"\""), 1, nullptr},
        {"a kept password 2 of 12 kanji",
         line(1, "0,3,#TRUE#," + name + ",2,\"" + Sj("一二三四五六七八九十百千") + "\""), 1, nullptr},
        {"a kept password 2 and a value too many",
         line(1, "0,3,#TRUE#," + name + ",2,\"" + Sj("一二三四五六七八九十百千万") + "\",0"), 1, nullptr},
        {"boss area 5", line(1, "5,3,#TRUE#," + name + ",2"), 1, "「5」"},
        {"message speed 0", line(1, "0,0,#TRUE#," + name + ",2"), 1, "「0」"},
        {"message speed 6", line(1, "0,6,#TRUE#," + name + ",2"), 1, "「6」"},
        {"clerk count 998", line(1, "0,3,#TRUE#," + name + ",998"), 1, "「998」"},
        {"name of 8 characters", line(1, "0,3,#TRUE#,\"" + Sj("一二三四五六七八") + "\",2"), 1, nullptr},
        {"no name in a game to continue", line(1, "0,3,#TRUE#,\"\",2"), 1, nullptr},
        {"area 11", line(2407, "11"), 2407, "「11」"},
        {"steps 515", line(2411, "515"), 2411, "「515」"},
        {"steps -515", line(2414, "-515"), 2414, "「-515」"},
        {"item 39 in a used slot", line(6814, "39"), 6814, "「39」"},
        {"item 0 in a used slot", line(6816, "0"), 6816, "「0」"},
        {"count 10", line(6815, "10"), 6815, "「10」"},
        {"count 0 in a used slot", line(6817, "0"), 6817, "「0」"},
        {"duplicate item", line(6816, "1"), 6816, "「1」"},
        {"an empty slot counted as used", line(6902, "3"), 6818, "「0」"},
        {"slots used 39", line(6902, "39"), 6902, "「39」"},
        {"ID of six digits", line(6890, "999999"), 6890, "「999999」"},
        {"level 0", line(6891, "0"), 6891, "「0」"},
        {"hit points above their maximum", line(6892, "151"), 6892, "「151」"},
        {"weapon 16", line(6897, "16"), 6897, "「16」"},
        {"money 100000", line(6898, "100000"), 6898, "「100000」"},
        {"poison 2", line(6900, "2"), 6900, "「2」"},
        {"direction 5", line(6903, "5"), 6903, "「5」"},
        {"direction 0", line(6903, "0"), 6903, "「0」"},
        {"awaited giver 999", line(6905, "999"), 6905, "「999」"},
        {"battle lock 1", line(6906, "1"), 6906, "「1」"},
        {"leading zero", line(6, "05"), 6, "「05」"},
        {"minus zero", line(2410, "-0"), 2410, "「-0」"},
        {"two zeros", line(2410, "00"), 2410, "「00」"},
        {"opposite steps not each other's negative", line(2413, "513"), 2413, "「513」"},
        {"an area that does not belong to its steps", line(2407, "-9"), 2407, "「-9」"},
        {"a boss awaited with no boss cell", line(1, "2,3,#TRUE#," + name + ",1"), 1, "「2」"},
        {"no hit points in a game to continue", line(6892, "0"), 6892, nullptr},
        {"ID whose check digits fail", line(6890, "5555556"), 6890, "「5555556」"},
        {"awaited ID whose check digits fail", line(6905, "1234567"), 6905, "「1234567」"},
        {"a learned pair with an empty answer", line(4817, "\"\""), 4817, nullptr},
        {"a phrase of 24 characters", line(4816, "\"" + QByteArray(24, 'a') + "\""), 4816, nullptr},
        {"a pending phrase of 24 characters", line(4818, "\"" + QByteArray(24, 'a') + "\""), 4818, nullptr},
        {"a weapon not in the bag", line(6897, "2"), 6897, "「2」"},
        {"shoes worn but not in the bag", line(6901, "1"), 6901, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_unique<GameState>();
        Rich(*s);
        Unsaved(*s);
        auto before = std::make_unique<GameState>(*s);
        const std::optional<QString> error = Save_decode(c.input, *s);
        ASSERT_TRUE(error.has_value());
        if (c.line) {
            // The message starts with the file name and the line number, in that order.
            EXPECT_TRUE(error->startsWith(QStringLiteral("data.dat の %1 行目").arg(c.line))) << error->toStdString();
        }
        if (c.shown) {
            EXPECT_TRUE(error->contains(U(c.shown))) << error->toStdString();
        }
        EXPECT_TRUE(Same_saved(*s, *before));
        EXPECT_TRUE(Same_unsaved(*s, *before));
    }
}

TEST(SaveDecode, AcceptsWhatPlayLeavesBehind)
{
    // A boss cell copied along the edge outlives the boss that scrolled away.
    auto s = std::make_unique<GameState>();
    Golden(*s);
    // Golden has boss area 0, so a value 6 cell with no boss awaited must still be accepted.
    s->Map_tile(1, 2) = 6;
    auto read = std::make_unique<GameState>();
    EXPECT_EQ(Save_decode(Save_encode(*s), *read), std::nullopt);
}

TEST(SaveFile, FreshInstallationHoldsANewGameWithNoHero)
{
    // The shipped data.dat must decode as a new game with no hero and re-encode byte for byte,
    // which keeps the asset and Save_encode in step.
    const QByteArray bytes = Read_file(QStringLiteral(ASSETS_DIR "/data.dat"));
    auto s = std::make_unique<GameState>();
    // Preset to true, so the check below shows decode set it false rather than leaving it.
    s->Data_exists = true;
    ASSERT_EQ(Save_decode(bytes, *s), std::nullopt);
    EXPECT_FALSE(s->Data_exists);
    EXPECT_TRUE(s->Player_name.isEmpty());
    EXPECT_EQ(Save_encode(*s), bytes);

    auto fresh = std::make_unique<GameState>();
    New_game(*fresh, 5555555);
    EXPECT_TRUE(Same_saved(*s, *fresh));
}

namespace {

// Runs a test inside an empty temporary directory, and returns to the old one after.
class SaveFileInDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests use relative names such as data.dat, so they stop here unless the temporary
        // folder exists and is the working directory.
        ASSERT_TRUE(folder_.dir.isValid());
        ASSERT_TRUE(folder_.entered);
    }

    QStringList Entries() const
    {
        // Hidden is included, so a dot-named temporary file would break the checks that expect
        // data.dat alone.
        return QDir(folder_.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    InTempFolder folder_;
};

// Makes writes past the given size fail in this process while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Exceeding RLIMIT_FSIZE sends SIGXFSZ, whose default action ends the process; with it
        // ignored, the write fails with EFBIG and the save code sees an ordinary write error.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        // Only the soft limit changes, so the destructor can raise it back to the saved value.
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the handler, so no write in between can raise the signal
        // with its default action.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// Makes a directory append-only while it lives: files may be added to it, but
// none removed or replaced, even by root. Not every file system offers this.
class AppendOnlyDirectory {
public:
    explicit AppendOnlyDirectory(const QString& path)
        : fd_(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY))
    {
        // When the directory will not open or its flags cannot be read or set, on_ stays false and
        // the destructor changes no flags back.
        if (fd_ < 0 || ioctl(fd_, FS_IOC_GETFLAGS, &old_flags_) != 0) return;
        int flags = old_flags_ | FS_APPEND_FL;
        on_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~AppendOnlyDirectory()
    {
        // Restores only flags this object set; the descriptor is closed even when setting failed.
        if (on_) ioctl(fd_, FS_IOC_SETFLAGS, &old_flags_);
        if (fd_ >= 0) close(fd_);
    }
    bool on() const { return on_; }

private:
    int fd_;
    int old_flags_ = 0;
    bool on_ = false;
};

}  // namespace

TEST_F(SaveFileInDirectory, SaveThenLoadRestoresEverySavedField)
{
    ScriptedPlatform p;
    auto g = std::make_unique<WiredGame>(p);
    Rich(g->s);
    // The only entry afterwards is data.dat, holding exactly Save_encode's bytes, so no temporary
    // file remains.
    Data_save(*g);
    EXPECT_EQ(Read_file(QStringLiteral("data.dat")), Save_encode(g->s));
    EXPECT_EQ(Entries(), QStringList{"data.dat"});

    ScriptedPlatform p2;
    auto g2 = std::make_unique<WiredGame>(p2);
    // A separate game prefilled with unsaved values; Data_load must bring in every field
    // Same_saved compares.
    Unsaved(g2->s);
    Data_load(*g2);
    EXPECT_TRUE(Same_saved(g2->s, g->s));
    // A successful save or load shows no box at all.
    EXPECT_TRUE(p.transcript.isEmpty());
    EXPECT_TRUE(p2.transcript.isEmpty());
}

TEST_F(SaveFileInDirectory, LoadReadsOnlyDataDatNeverALeftoverTemporaryFile)
{
    // A name of the form data.dat.saving- plus six characters, the kind a killed save leaves.
    const QString leftover = QStringLiteral("data.dat.saving-Xy12Ab");
    Write_file(leftover, Encoded(Rich));
    ScriptedPlatform p;
    auto g = std::make_unique<WiredGame>(p);
    // With no data.dat the program ends even though a complete record sits in the leftover;
    // Message_speed staying 0 shows nothing was read from it.
    EXPECT_THROW(Data_load(*g), ProgramEnded);
    EXPECT_EQ(g->s.Message_speed, 0);
    EXPECT_TRUE(QFile::exists(leftover));  // kept while data.dat does not read

    // The player's own copies stay, and so does whatever only looks like a leftover:
    // a name one letter short, a folder, a link.
    QStringList kept;
    for (const char* name : {"data.dat.backup", "data.dat.240501", "data.dat.bak", "data.dat.Xy12Ab",
                             "data.dat.saving-Xy12A", "mine.txt"}) {
        Write_file(QString::fromUtf8(name), "keep");
        kept << QString::fromUtf8(name);
    }
    for (const char* name : {"data.dat.old", "data.dat.saving-Folder"}) {
        QDir().mkdir(QString::fromUtf8(name));
        kept << QString::fromUtf8(name);
    }
    // The link points at mine.txt, so it is a working link that merely carries the leftover
    // pattern.
    QFile::link(QStringLiteral("mine.txt"), QStringLiteral("data.dat.saving-Link01"));
    kept << QStringLiteral("data.dat.saving-Link01") << QStringLiteral("data.dat");
    kept.sort();

    Write_file(QStringLiteral("data.dat"), Encoded(Golden));
    // Start-up and every fall read data.dat through the same load.
    for (int load = 0; load < 2; ++load) {
        ScriptedPlatform p2;
        auto g2 = std::make_unique<WiredGame>(p2);
        Data_load(*g2);
        auto golden = std::make_unique<GameState>();
        Golden(*golden);
        EXPECT_TRUE(Same_saved(g2->s, *golden));
        // kept holds no leftover name, so the first load must have removed it, and the second load
        // must change nothing more; System widens the listing so special entries are not missed.
        EXPECT_EQ(QDir().entryList({QStringLiteral("data.dat*"), QStringLiteral("mine.txt")},
                                   QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                  kept);
    }
    // The player's files must keep their contents too, not just their names.
    for (const QString& name : kept)
        if (QFileInfo(name).isFile() && name != QStringLiteral("data.dat"))
            EXPECT_EQ(Read_file(name), "keep") << name.toStdString();
}

TEST_F(SaveFileInDirectory, LoadFailureShowsTheReasonAndEnds)
{
    const struct {
        const char* what;
        std::function<void()> prepare;
        const char* message_start;
        bool damaged;  // a file of ours the player may set aside: asked, answered いいえ here
    } cases[] = {
        {"missing", [] {}, "data.dat を開けませんでした（ファイルが見つかりません）", false},
        {"a directory", [] { QDir().mkdir(QStringLiteral("data.dat")); },
         "data.dat を開けませんでした（data.dat という名前のフォルダがあります）", false},
        // Neither may hold start-up: a pipe would wait for a writer, a device never ends.
        {"a pipe", [] { ASSERT_EQ(mkfifo("data.dat", 0600), 0); },
         "data.dat を開けませんでした（普通のファイルではありません）", false},
        {"a link to an endless device",
         [] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("data.dat"))); },
         "data.dat を開けませんでした（普通のファイルではありません）", false},
        {"empty", [] { Write_file(QStringLiteral("data.dat"), {}); }, "data.dat が空です。", true},
        {"damaged", [] { Write_file(QStringLiteral("data.dat"), With_line(Encoded(Golden), 6, "7")); },
         "data.dat の 6 行目の値「7」は地形の番号として使えません", true},
        {"far too large",
         [] {
             QFile f(QStringLiteral("data.dat"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(65 * 1024 * 1024));  // sparse: costs no disk
         },
         "data.dat が大きすぎます", true},
    };
    // The damaged-file question names data.dat by its absolute path, while the other messages use
    // the bare name.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("data.dat"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case made: rmdir for a folder, remove for a file, link or pipe.
        QDir().rmdir(QStringLiteral("data.dat"));
        QFile::remove(QStringLiteral("data.dat"));
        c.prepare();
        // Entries are taken after prepare, so the check at the end proves the refusal and いいえ
        // created or removed nothing.
        const QStringList files = QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const QByteArray bytes =
            QFileInfo(QStringLiteral("data.dat")).isFile() ? Read_file(QStringLiteral("data.dat")) : QByteArray();
        ScriptedPlatform p;
        // Only damaged files lead to a question, so only those cases queue the single answer いいえ.
        if (c.damaged) p.box_answers = {Answer::No};
        auto g = std::make_unique<WiredGame>(p);
        Rich(g->s);
        auto before = std::make_unique<GameState>(g->s);
        try {
            Data_load(*g);
            ADD_FAILURE() << "the program went on";
        } catch (const ProgramEnded& e) {
            EXPECT_EQ(e.exit_code, 1);
        }
        // The error box, then the end marker recorded when the program ends.
        ASSERT_EQ(p.transcript.size(), 2);
        const QString start = c.damaged ? QStringLiteral("box エラー: ゲームデータを読み込めませんでした。\n%1\n%2")
                                              .arg(path, U(c.message_start))
                                        : QStringLiteral("box エラー: ") + U(c.message_start);
        EXPECT_TRUE(p.transcript[0].startsWith(start)) << p.transcript[0].toStdString();
        EXPECT_EQ(
            p.transcript[0].endsWith(QStringLiteral("「いいえ」を選ぶと、何も変えずにゲームを終了します。 [YesNo]")),
            c.damaged);
        EXPECT_EQ(p.transcript[1], QStringLiteral("end"));
        EXPECT_TRUE(Same_saved(g->s, *before));
        // いいえ touches nothing.
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), files);
        if (c.damaged && bytes.size() < 1024) EXPECT_EQ(Read_file(QStringLiteral("data.dat")), bytes);
    }
}

TEST_F(SaveFileInDirectory, ADamagedSaveIsKeptBesideAFreshOneWhenThePlayerSaysYes)
{
    const QByteArray damaged = With_line(Encoded(Golden), 6, "7");
    Write_file(QStringLiteral("data.dat"), damaged);
    // A name already taken (the same second, say) is never overwritten.
    ScriptedPlatform p;
    p.box_answers = {Answer::Yes};
    auto g = std::make_unique<WiredGame>(p);
    Rich(g->s);
    Data_load(*g);
    // One box and no end marker: after はい the game goes on.
    ASSERT_EQ(p.transcript.size(), 1);
    // The kept name is data.dat.damaged- with 8 and 6 digits of date and time and an optional
    // numeric suffix.
    const QRegularExpression name(QStringLiteral("(data\\.dat\\.damaged-\\d{8}-\\d{6}(?:-\\d+)?) という名前で残し"));
    const QRegularExpressionMatch m = name.match(p.transcript[0]);
    ASSERT_TRUE(m.hasMatch()) << p.transcript[0].toStdString();
    EXPECT_EQ(Read_file(m.captured(1)), damaged);
    EXPECT_EQ(Read_file(QStringLiteral("data.dat")), Fresh_save());
    auto fresh = std::make_unique<GameState>();
    ASSERT_EQ(Save_decode(Fresh_save(), *fresh), std::nullopt);
    // The game's state becomes the fresh save's, decoded the same way.
    EXPECT_TRUE(Same_saved(g->s, *fresh));
    EXPECT_FALSE(g->s.Data_exists);  // nothing to continue: the title offers only はじめから

    // Damaged again while the names of this second and the next two are taken:
    // the kept file gets a name of its own and every taken one stays as it was.
    Write_file(QStringLiteral("data.dat"), damaged + "x");
    QStringList taken;
    // Takes the names for this second and the next two, writing a marker in each that does not
    // exist yet; one of them may already be the file kept above.
    for (int second = 0; second < 3; ++second) {
        taken << QStringLiteral("data.dat.damaged-") +
                     QDateTime::currentDateTime().addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!QFileInfo::exists(taken.last())) Write_file(taken.last(), "the player's");
    }
    ScriptedPlatform p2;
    p2.box_answers = {Answer::Yes};
    auto g2 = std::make_unique<WiredGame>(p2);
    Data_load(*g2);
    const QString kept = name.match(p2.transcript.value(0)).captured(1);
    // With those names taken, the kept name must carry the suffix -2.
    EXPECT_TRUE(kept.endsWith(QStringLiteral("-2"))) << kept.toStdString();
    EXPECT_EQ(Read_file(kept), damaged + "x");
    // The file kept first may hold one of these names and holds damaged bytes, so it is left out.
    for (const QString& t : taken)
        if (t != m.captured(1)) EXPECT_EQ(Read_file(t), "the player's") << t.toStdString();
}

TEST_F(SaveFileInDirectory, FailedSaveShowsTheCauseGoesOnAndKeepsTheOldFile)
{
    const QByteArray old_file = Encoded(Golden);
    const auto directory = [] { ASSERT_TRUE(QDir().mkdir(QStringLiteral("data.dat"))); };
    // old_as(mode) builds a prepare step that writes the golden record and then sets its
    // permissions to mode.
    const auto old_as = [old_file](QFileDevice::Permissions mode) {
        return [old_file, mode] {
            Write_file(QStringLiteral("data.dat"), old_file);
            ASSERT_TRUE(QFile::setPermissions(QStringLiteral("data.dat"), mode));
        };
    };
    const QFileDevice::Permissions writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void(GameState&)> spoil;
        rlim_t size_limit;  // 0: none
        const char* message_start;
    } cases[] = {
        {"data.dat is a directory", directory, nullptr, 0,
         "ゲームデータを data.dat に保存できませんでした（data.dat という名前のフォルダがあります）。"},
        {"the disk takes no more", old_as(writable), nullptr, 4096,
         "ゲームデータを data.dat に保存できませんでした（ファイルの大きさの上限を超えます）。"},
        {"a state that could not be read back", old_as(writable),
         [](GameState& s) { s.Player_status(PS::battle_lock) = 1; }, 0,
         "ゲームデータを保存できませんでした。今のゲームの内容に、保存できない値があります。\ndata.dat の 6906 行目"},
        // Even where the folder would let a rename replace it (and for root).
        {"data.dat made read-only", old_as(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther),
         nullptr, 0,
         "data.dat が読み込み専用になっているので、ゲームデータを保存しませんでした。data.dat "
         "は保存する前のまま残っています。"
         "保存するには、data.dat への書き込みを許可してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir().rmdir(QStringLiteral("data.dat"));
        QFile::remove(QStringLiteral("data.dat"));
        c.prepare();
        // Taken after prepare, so a failed save can be shown to leave the old permissions.
        const QFileDevice::Permissions mode = QFile::permissions(QStringLiteral("data.dat"));

        ScriptedPlatform p;
        auto g = std::make_unique<WiredGame>(p);
        Rich(g->s);
        if (c.spoil) c.spoil(g->s);
        {
            // The limit lives only inside this block, so the reads afterwards are not limited.
            std::optional<FileSizeLimit> limit;
            if (c.size_limit) limit.emplace(c.size_limit);
            EXPECT_FALSE(Data_save(*g));  // the game goes on: the player can make room and save again
        }
        ASSERT_EQ(p.transcript.size(), 1);
        const QString box = p.transcript[0];
        EXPECT_TRUE(box.startsWith(QStringLiteral("box エラー: ") + U(c.message_start))) << box.toStdString();
        EXPECT_EQ(Entries(), QStringList{"data.dat"}) << "no temporary file is left";
        // A folder named data.dat has no content or mode to compare.
        if (QFileInfo(QStringLiteral("data.dat")).isDir()) continue;
        EXPECT_EQ(Read_file(QStringLiteral("data.dat")), old_file);
        EXPECT_EQ(QFile::permissions(QStringLiteral("data.dat")), mode);
    }
}

// data.dat behind a link (into a synced folder, say) is saved where the link
// points, in one piece, and the link stays; a link that leads nowhere is told.
TEST_F(SaveFileInDirectory, ASaveThroughALinkReplacesTheFileItPointsTo)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("synced")));
    Write_file(QStringLiteral("synced/game.dat"), Encoded(Golden));
    ASSERT_TRUE(QFile::link(QStringLiteral("synced/game.dat"), QStringLiteral("data.dat")));
    ScriptedPlatform p;
    auto g = std::make_unique<WiredGame>(p);
    Rich(g->s);
    ASSERT_TRUE(Data_save(*g));
    EXPECT_TRUE(QFileInfo(QStringLiteral("data.dat")).isSymLink());
    // The target holds the new record and its folder holds nothing else, so no temporary file is
    // left beside it.
    EXPECT_EQ(Read_file(QStringLiteral("synced/game.dat")), Save_encode(g->s));
    EXPECT_EQ(QDir(QStringLiteral("synced")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"game.dat"});

    // A save killed beside the file pointed to leaves its temporary file there;
    // the next start removes it as it does at home.
    Write_file(QStringLiteral("synced/data.dat.saving-Ab12Cd"), "killed");
    ScriptedPlatform p2;
    auto g2 = std::make_unique<WiredGame>(p2);
    Data_load(*g2);
    EXPECT_TRUE(Same_saved(g2->s, g->s));
    // The load removes leftovers in the target's folder, not only in the folder holding the link.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("synced/data.dat.saving-Ab12Cd")));

    // The synced folder gone, the save fails and says so.
    QFile::remove(QStringLiteral("synced/game.dat"));
    // The link now dangles; the save must fail rather than replace the link or create the target.
    EXPECT_FALSE(Data_save(*g2));
    EXPECT_EQ(p2.transcript,
              QStringList{QStringLiteral(
                  "box エラー: ゲームデータを data.dat に保存できませんでした（data.dat のリンク先をたどれません。"
                  "ファイルが見つかりません）。data.dat は保存する前のまま残っています。")});
    EXPECT_TRUE(QFileInfo(QStringLiteral("data.dat")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("synced/game.dat")));
}

TEST_F(SaveFileInDirectory, FailedCommitKeepsTheOldFileAndItsLeftoverIsNeverRead)
{
    const QByteArray old_file = Encoded(Golden);
    Write_file(QStringLiteral("data.dat"), old_file);
    ScriptedPlatform p;
    auto g = std::make_unique<WiredGame>(p);
    Rich(g->s);
    {
        // In an append-only directory new files can be created, but none can be renamed over
        // data.dat.
        AppendOnlyDirectory no_replacing(folder_.dir.path());
        if (!no_replacing.on()) GTEST_SKIP() << "this file system cannot make a directory append-only";
        EXPECT_FALSE(Data_save(*g));  // the new file is written but cannot replace the old
    }
    ASSERT_EQ(p.transcript.size(), 1);
    EXPECT_TRUE(
        p.transcript[0].startsWith(QStringLiteral("box エラー: ゲームデータを data.dat に保存できませんでした（")));
    EXPECT_EQ(Read_file(QStringLiteral("data.dat")), old_file);
    // Exactly one leftover, holding the bytes the failed save wrote.
    const QStringList leftovers = QDir().entryList({QStringLiteral("data.dat.*")}, QDir::Files);
    ASSERT_EQ(leftovers.size(), 1);
    EXPECT_EQ(Read_file(leftovers[0]), Save_encode(g->s));

    ScriptedPlatform p2;
    auto g2 = std::make_unique<WiredGame>(p2);
    Data_load(*g2);
    // The load reads data.dat, the old record, not the newer leftover, and then removes the
    // leftover.
    EXPECT_EQ(Save_encode(g2->s), old_file);
    EXPECT_TRUE(QDir().entryList({QStringLiteral("data.dat.*")}, QDir::Files).isEmpty());  // the leftover is gone
}

namespace {
// The answer はい to a damaged data.dat, in this process; the boxes shown.
QStringList Start_afresh()
{
    ScriptedPlatform p;
    p.box_answers = {Answer::Yes};
    auto g = std::make_unique<WiredGame>(p);
    // The game may end or go on after はい; both outcomes return here, so callers judge by the
    // boxes.
    try {
        Data_load(*g);
    } catch (const ProgramEnded&) {
    }
    return p.transcript;  // "end" after the boxes when the game ended
}

// The name the damaged file is to be kept under, from the question.
QString Kept_name(const QStringList& transcript)
{
    // Allows an absolute directory before the name, for a kept file placed beside a link's target.
    static const QRegularExpression name(
        QStringLiteral("((?:/\\S+/)?data\\.dat\\.damaged-\\d{8}-\\d{6}(?:-\\d+)?) という名前で残し"));
    return name.match(transcript.value(0)).captured(1);
}
}  // namespace

// A fresh start that fails at any step says what became of the files, and the
// damaged bytes are always there: as data.dat, and under their kept name once given.
TEST_F(SaveFileInDirectory, AFreshStartThatFailsSaysWhatBecameOfTheFiles)
{
    const QByteArray damaged = With_line(Encoded(Golden), 6, "7");
    Write_file(QStringLiteral("data.dat"), damaged);
    QStringList boxes;
    {
        const FileSizeLimit disk_full(4096);  // the fresh save is larger
        boxes = Start_afresh();
    }
    // The question, the error and the end marker.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[1], QStringLiteral(
                            "box エラー: 新しいゲームデータを書き込めませんでした（ファイルの大きさの上限を超えます）。"
                            "data.dat は何も変えずに残っています。"));
    EXPECT_EQ(boxes[2], QStringLiteral("end"));
    // After the failed fresh write no kept copy remains, only data.dat as it was.
    EXPECT_EQ(Entries(), QStringList{"data.dat"});
    EXPECT_EQ(Read_file(QStringLiteral("data.dat")), damaged);

    // The fresh file written and the damaged one kept, but no rename allowed.
    {
        // Runs on the same damaged data.dat; the fresh file and the kept copy can be created, but
        // nothing can be renamed onto data.dat.
        AppendOnlyDirectory no_replacing(folder_.dir.path());
        if (!no_replacing.on()) GTEST_SKIP() << "this file system cannot make a directory append-only";
        boxes = Start_afresh();
    }
    // The kept name comes from the question in boxes[0], so the error box can be checked for the
    // same name.
    const QString kept = Kept_name(boxes);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(
        boxes[1].startsWith(QStringLiteral("box エラー: 新しいゲームデータを data.dat の場所に置けませんでした（")));
    EXPECT_TRUE(boxes[1].endsWith(
        QStringLiteral("）。data.dat は読み込めないまま残っていて、同じものが %1 にもあります。").arg(kept)))
        << boxes[1].toStdString();
    EXPECT_EQ(Read_file(QStringLiteral("data.dat")), damaged);
    EXPECT_EQ(Read_file(kept), damaged);
}

// Behind a link, the damaged file is kept beside the file pointed to, which
// becomes the fresh save; the link stays.
TEST_F(SaveFileInDirectory, ADamagedSaveBehindALinkIsKeptWhereItIs)
{
    const QByteArray damaged = With_line(Encoded(Golden), 6, "7");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("synced")));
    Write_file(QStringLiteral("synced/game.dat"), damaged);
    ASSERT_TRUE(QFile::link(QStringLiteral("synced/game.dat"), QStringLiteral("data.dat")));
    const QStringList boxes = Start_afresh();
    // Only the question box: the fresh start succeeded and the game went on.
    ASSERT_EQ(boxes.size(), 1);
    const QString kept = Kept_name(boxes);
    // The kept file lies in synced, beside the target, not in the folder holding the link.
    EXPECT_EQ(QFileInfo(kept).absolutePath(), QDir::current().absoluteFilePath(QStringLiteral("synced")));
    EXPECT_EQ(Read_file(kept), damaged);
    EXPECT_TRUE(QFileInfo(QStringLiteral("data.dat")).isSymLink());
    EXPECT_EQ(Read_file(QStringLiteral("synced/game.dat")), Fresh_save());
}

// Where the damaged file may not be linked (a file system without hard links,
// or another user's file) it is kept as a copy, whole.
TEST_F(SaveFileInDirectory, ADamagedSaveThatCannotBeLinkedIsKeptAsACopy)
{
    QFile protection(QStringLiteral("/proc/sys/fs/protected_hardlinks"));
    // With protected_hardlinks at 1 the kernel refuses a hard link to a file the user neither owns
    // nor may write; root creates such a file and then acts as another user.
    if (geteuid() != 0 || !protection.open(QIODevice::ReadOnly) || protection.readAll().trimmed() != "1")
        GTEST_SKIP() << "needs root, to make a file of another user that the player may not link";
    const QByteArray damaged = With_line(Encoded(Golden), 6, "7");
    Write_file(QStringLiteral("data.dat"), damaged);
    // The other user must be able to create files in the folder.
    ASSERT_EQ(chmod(".", 0777), 0);
    // The user change cannot be undone, so it runs in a forked child while the parent stays root.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // Group before user: once setuid drops root, setgid would no longer be permitted; exit
        // code 2 reports that the switch failed.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        // _exit skips the framework's and atexit clean-up in the child; 0 means exactly one box, a
        // fresh start that went on.
        _exit(Start_afresh().size() == 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit status 0 is the only success; a signal or any other code fails.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const QStringList kept = QDir().entryList({QStringLiteral("data.dat.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(Read_file(kept[0]), damaged);
    EXPECT_EQ(QFileInfo(kept[0]).ownerId(), 65534u);  // the player's copy, not a link to root's file
    // Root's data.dat is replaced by the fresh save, which the other user can do in the folder
    // made writable above.
    EXPECT_EQ(Read_file(QStringLiteral("data.dat")), Fresh_save());
}
