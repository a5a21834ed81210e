// Writes the seed inputs of the fuzz targets: saved games made by the game's own
// writer, and passwords made by the game's own makers. Each saved game is read
// back before it is written, so a seed the reader would refuse is never kept.
//
//   make_corpus FOLDER   (FOLDER is fuzz/corpus; files are replaced by name)
//
// The files directly in FOLDER/TARGET are all seeds of this program: one it no
// longer writes (of an older password layout, say) is removed. The failures/
// folders are left alone.
#include "core/game_core.h"
#include "core/player_id.h"
#include "core/save_file.h"
#include "fixed_platform.h"
#include "trade/trade_codes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr i32 kHero = 3139062;
constexpr i32 kFriend = 5247042;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

[[noreturn]] void die(const QString& why)
{
    std::fprintf(stderr, "make_corpus: %s\n", why.toUtf8().constData());
    std::exit(1);
}

// Every seed written in this run, by its path.
QSet<QString>& written()
{
    static QSet<QString> paths;
    return paths;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        die(QStringLiteral("cannot write ") + path);
    written().insert(QFileInfo(path).absoluteFilePath());
    std::printf("%s (%lld bytes)\n", path.toUtf8().constData(), static_cast<long long>(bytes.size()));
}

// Removes the seeds of an earlier run that this one did not write again.
void remove_stale(const QString& dir)
{
    for (const QFileInfo& file : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (written().contains(file.absoluteFilePath())) continue;
        if (!QFile::remove(file.absoluteFilePath())) die(QStringLiteral("cannot remove ") + file.filePath());
        std::printf("%s removed\n", file.filePath().toUtf8().constData());
    }
}

// The area number of net steps, as walking keeps it: 49 steps to an area, area 0 around the start.
i16 area_of(int net_steps)
{
    const int shifted = net_steps + 24;
    return static_cast<i16>(shifted >= 0 ? shifted / 49 : -((-shifted + 48) / 49));
}

// Net steps north and east; south and west are their negatives.
void set_steps(GameState& s, int north, int east)
{
    const int steps[4] = {north, east, -north, -east};
    for (int d = 1; d <= 4; ++d) {
        s.Area_count2(d) = static_cast<i16>(steps[d - 1]);
        s.Area_count(d) = area_of(steps[d - 1]);
    }
}

void set_bag(GameState& s, const std::vector<std::pair<int, int>>& bag)
{
    s.Item_slot.fill(0);
    for (std::size_t i = 0; i < bag.size(); ++i) {
        s.Item_slot(int(i) + 1, 1) = u8(bag[i].first);
        s.Item_slot(int(i) + 1, 2) = u8(bag[i].second);
    }
    s.Player_status(PS::slots_used) = int(bag.size());
}

// A varied map: every terrain but the boss, items in some trees, the shop near the middle.
void fill_map(GameState& s, unsigned seed)
{
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) {
            const unsigned v = (r * 31u + c * 17u + seed) % 23u;
            const u8 tile = v < 10   ? Terrain::open
                            : v < 14 ? Terrain::grass
                            : v < 19 ? Terrain::trees
                            : v < 21 ? Terrain::rocks
                                     : Terrain::mound;
            s.Map_tile(r, c) = tile;
            s.Map_item(r, c) = tile == Terrain::trees && (r + c) % 3 == 0 ? u8(1 + (r * c + seed) % kItemCount) : 0;
        }
    s.Map_tile(kMapCentre, kMapCentre) = Terrain::open;
    s.Map_tile(kMapCentre - 3, kMapCentre + 2) = Terrain::shop;
    s.Map_item(kMapCentre - 3, kMapCentre + 2) = 0;
}

// A game in progress: named hero, weapon 1 in the bag, map without a boss, standing at the start.
void playing(GameState& s)
{
    s.Boss_area = 0;
    s.Boss_defeated = {};
    s.Message_speed = 3;
    s.Data_exists = true;
    s.Player_name = U("ゆき");
    s.Clerk_memory.fill(QString());
    s.Clerk_memory_count = 0;
    fill_map(s, 0);
    set_steps(s, 0, 0);
    const i32 status[17] = {kHero, 5, 80, 120, 12, 17, 9, 1, 350, 420, 0, 0, 0, 1, 0, 0, 0};
    for (int i = 1; i <= 17; ++i) s.Player_status(i) = status[i - 1];
    set_bag(s, {{1, 1}, {16, 3}, {29, 1}});
}

// The clerk remembers as many pairs as she can, and a phrase waits for its answer.
void clerk_full(GameState& s)
{
    playing(s);
    const char* words[] = {"こんにちは", "いい天気", "剣はある？",   "Hello, world",
                           "～①髙",      "ｱｲｳｴｵ",    "雪灯月鈴花影", "＂引用＂"};
    for (int i = 1; i <= kClerkPairs; ++i) {
        s.Clerk_memory(i, 1) = U(words[i % 8]) + QString::number(i);
        s.Clerk_memory(i, 2) = QString::number(i) + U(words[(i * 3 + 1) % 8]);
    }
    s.Clerk_memory_count = kClerkPairs;
    s.Clerk_memory(kClerkPairs + 1, 1) = U("まだ答えのない言葉");
}

// A request sent and the answer awaited, at the last serial before the wrap.
void trade_open(GameState& s)
{
    playing(s);
    s.Player_status(PS::awaited_giver) = kFriend;
    s.Player_status(PS::trade_serial) = kSerialCount - 1;
}

// Every item, nine of each.
void every_item(GameState& s)
{
    playing(s);
    std::vector<std::pair<int, int>> bag;
    for (int item = kItemCount; item >= 1; --item) bag.push_back({item, 9});
    set_bag(s, bag);
    s.Player_status(PS::weapon) = 7;
}

// Far north and far east: negative counters toward the south and the west, east at the wrap.
void areas(GameState& s)
{
    playing(s);
    set_steps(s, -300, 514);
    s.Player_status(PS::direction) = 3;
}

// Poisoned, the shoes worn, few hit points left.
void poisoned_shoes(GameState& s)
{
    playing(s);
    s.Player_status(PS::hp) = 1;
    s.Player_status(PS::poisoned) = 1;
    s.Player_status(PS::shoes) = 1;
    set_bag(s, {{1, 1}, {24, 1}, {20, 2}});
}

// The strongest hero, a boss awaited to the south, two bosses beaten, money and experience full.
void level99(GameState& s)
{
    playing(s);
    s.Player_name = U("Hero,1");
    s.Message_speed = 5;
    fill_map(s, 7);
    s.Boss_area = 3;
    s.Boss_defeated(1) = true;
    s.Boss_defeated(2) = true;
    s.Map_tile(kMapSize, kMapCentre) = Terrain::boss;
    set_steps(s, -150, 40);
    const i32 status[17] = {kHero,     kMaxLevel, kStatusCap, kStatusCap, 700, 950, kStatusCap, 15, kMoneyCap,
                            kMoneyCap, 0,         0,          0,          4,   12,  0,          0};
    for (int i = 1; i <= 17; ++i) s.Player_status(i) = status[i - 1];
    set_bag(s, {{15, 1}, {1, 1}, {38, 9}, {23, 1}});
}

QByteArray saved(const std::function<void(GameState&)>& make, const char* name)
{
    auto s = std::make_unique<GameState>();
    make(*s);
    const QByteArray bytes = Save_encode(*s);
    auto check = std::make_unique<GameState>();
    if (auto e = Save_decode(bytes, *check))
        die(QStringLiteral("%1 is refused by the reader: %2").arg(QString::fromUtf8(name), *e));
    return bytes;
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) die(QStringLiteral("cannot read ") + path);
    return f.readAll();
}

void save_seeds(const QString& dir)
{
    const QByteArray fresh = read_file(QStringLiteral(ASSETS_DIR "/data.dat"));
    auto check = std::make_unique<GameState>();
    if (auto e = Save_decode(fresh, *check)) die(QStringLiteral("the fresh data.dat is refused: ") + *e);
    write(dir + QStringLiteral("/fresh.dat"), fresh);

    const std::pair<const char*, void (*)(GameState&)> games[] = {
        {"clerk_full.dat", clerk_full}, {"trade_open.dat", trade_open},         {"every_item.dat", every_item},
        {"areas_negative.dat", areas},  {"poisoned_shoes.dat", poisoned_shoes}, {"level99_boss.dat", level99},
    };
    for (const auto& [name, make] : games) write(dir + QLatin1Char('/') + QLatin1String(name), saved(make, name));

    // Two records in one file (the last one counts), and line ends without CR.
    write(dir + QStringLiteral("/two_records.dat"), fresh + saved(level99, "level99"));
    write(dir + QStringLiteral("/lf_only.dat"), saved(poisoned_shoes, "poisoned_shoes").replace("\r\n", "\n"));
}

void password_seeds(const QString& dir)
{
    FixedPlatform platform({0.05, 0.45, 0.95, 0.25, 0.65, 0.85});
    GameCore g(platform);
    const auto request = [&g](i32 giver, i32 receiver, i32 serial) {
        g.s.Player_status(PS::id) = receiver;
        g.s.Player_status(PS::trade_serial) = serial;
        return Trade_encode(Trade_make_block1(g, QString::number(giver)));
    };
    const auto answer = [&g](int item, int count, i32 giver, i32 receiver, i32 serial) {
        return Trade_encode(Trade_make_block2(g, item, count, giver, receiver, serial));
    };
    const auto must_read = [](const QString& text, Password which) {
        if (!Trade_read_password(text, which)) die(QStringLiteral("a made password is refused: ") + text);
        return text;
    };

    const QString one = must_read(request(kFriend, kHero, 0), Password::request);
    const QString two = must_read(answer(38, 9, kFriend, kHero, 999), Password::answer);
    const std::pair<const char*, QString> texts[] = {
        {"request_1.txt", one},
        {"request_2.txt", must_read(request(kHero, kFriend, 999), Password::request)},
        {"request_3.txt", must_read(request(5555555, 9999999, 42), Password::request)},
        {"answer_1.txt", must_read(answer(1, 1, kHero, kFriend, 0), Password::answer)},
        {"answer_2.txt", two},
        {"answer_3.txt", must_read(answer(24, 5, 5555555, kHero, 500), Password::answer)},
        {"request_spaces_brackets.txt", U("\u3000「 ") + one + U("」 \n")},
        {"twelve_kanji.txt", two.left(kPasswordLength - 1)},
        {"not_in_table.txt", two.left(6) + U("龍") + two.mid(7)},
        {"kanji_without_value.txt", two.left(6) + Trade_kanji_table().back() + two.mid(7)},
    };
    for (const auto& [name, text] : texts) write(dir + QLatin1Char('/') + QLatin1String(name), text.toUtf8());

    // The same password 2 as kanji numbers after the selector byte 2, the fuzz target's third reading.
    QByteArray numbers(1, 2);
    for (QChar c : two) numbers += char(Trade_kanji_table().indexOf(c));
    write(dir + QStringLiteral("/answer_numbers.bin"), numbers);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const char* target : {"save_reader", "password_reader"})
        if (!QDir(root).mkpath(QString::fromLatin1(target) + QStringLiteral("/failures")))
            die(QStringLiteral("cannot make folders in ") + root);
    if (!Player_id_checks(QString::number(kHero)) || !Player_id_checks(QString::number(kFriend)))
        die(QStringLiteral("a seed ID is not valid"));
    save_seeds(root + QStringLiteral("/save_reader"));
    password_seeds(root + QStringLiteral("/password_reader"));
    remove_stale(root + QStringLiteral("/save_reader"));
    remove_stale(root + QStringLiteral("/password_reader"));
    return 0;
}
