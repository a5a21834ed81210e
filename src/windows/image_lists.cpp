/*
 * Answers, for each picture list, how many pictures it holds, their size and opacity, and the
 * resource path of each picture, and finds the list that holds a given enemy kind. Image_list_file
 * checks the index against Image_list_info's count before it builds a path. The enemy routines
 * work out each list's first kind from the counts of the lists before it, so the enemy lists
 * depend on kEnemyPictures alone.
 */
#include "windows/image_lists.h"

#include "core/checked_array.h"
#include "core/game_state.h"

namespace {
// Each name table has as many entries as its list's count (4 backgrounds, 6 terrains, 11 map
// marks), and a path takes entry index - 1.
const char* const kDirections[] = {"north", "east", "south", "west"};
const char* const kTerrain[] = {"grass", "trees", "rocks", "mound", "shop", "boss"};
const char* const kMapMarks[] = {"open", "grass",      "trees",     "rocks",      "mound",    "shop",
                                 "boss", "hero_north", "hero_east", "hero_south", "hero_west"};

// The enemy pictures fill the three lists in turn: the kinds held by the lists before this one.
constexpr ImageList kEnemyLists[] = {ImageList::teki1, ImageList::teki2, ImageList::teki3};
// Sums the counts of the enemy lists before list: 0 for teki1, 27 for teki2, 54 for teki3. A list
// that is not in kEnemyLists gets the sum of all three.
int kinds_before(ImageList list)
{
    int before = 0;
    for (ImageList l : kEnemyLists) {
        if (l == list) break;
        before += Image_list_info(l).count;
    }
    return before;
}
}

namespace {
// The enemy lists' pictures, one for each enemy row: the last list takes those the first two leave,
// so that a new enemy's picture needs no count changed here.
constexpr int kEnemyPictures[] = {27, 27, kEnemyCount - 2 * 27};
// Stops the build unless kEnemyCount exceeds 54, so that teki3 holds at least one picture.
static_assert(kEnemyPictures[2] > 0);
}

ImageListInfo Image_list_info(ImageList list)
{
    switch (list) {
    case ImageList::haikei:
        return {4, 550, 330, true};
    case ImageList::obje1:
        return {6, 448, 315, false};
    case ImageList::obje2:
        return {6, 232, 242, false};
    case ImageList::obje3:
        return {6, 120, 160, false};
    case ImageList::obje4:
        return {6, 76, 50, false};
    case ImageList::teki1:
        return {kEnemyPictures[0], 377, 280, false};
    case ImageList::teki2:
        return {kEnemyPictures[1], 377, 280, false};
    case ImageList::teki3:
        return {kEnemyPictures[2], 377, 280, false};
    case ImageList::shop:
        return {1, 554, 334, true};
    case ImageList::chizu8:
    case ImageList::chizu12:
    case ImageList::chizu16:
    case ImageList::chizu24:
    case ImageList::chizu32:
        // Every map list holds the 11 marks of kMapMarks, square at its own cell size, e.g. 24 by
        // 24 for chizu24.
        return {11, Map_mark_pixels(list), Map_mark_pixels(list), false};
    }
    return {0, 0, 0, false};
}

QString Image_list_file(ImageList list, int index)
{
    const ImageListInfo info = Image_list_info(list);
    // An index outside 1..count, such as 0 or 7 for a terrain list of 6, goes to
    // detail::index_fault before any name table is read.
    if (index < 1 || index > info.count) detail::index_fault(index, info.count);
    switch (list) {
    case ImageList::haikei:
        return QStringLiteral(":/backgrounds/%1.svg").arg(kDirections[index - 1]);
    case ImageList::obje1:
    case ImageList::obje2:
    case ImageList::obje3:
    case ImageList::obje4: {
        // This depends on obje1 to obje4 being consecutive in ImageList. obje3 gives depth 3, so
        // index 2 gives ":/terrain/trees_3.svg".
        const int depth = static_cast<int>(list) - static_cast<int>(ImageList::obje1) + 1;
        return QStringLiteral(":/terrain/%1_%2.svg").arg(kTerrain[index - 1]).arg(depth);
    }
    case ImageList::teki1:
    case ImageList::teki2:
    case ImageList::teki3:
        // The file number is the enemy kind, padded to two digits. teki2 index 3 is kind 30,
        // ":/enemies/30.svg", and teki1 index 5 is ":/enemies/05.svg".
        return QStringLiteral(":/enemies/%1.svg").arg(index + kinds_before(list), 2, 10, QLatin1Char('0'));
    case ImageList::shop:
        return QStringLiteral(":/shop/shop.svg");
    case ImageList::chizu8:
    case ImageList::chizu12:
    case ImageList::chizu16:
    case ImageList::chizu24:
    case ImageList::chizu32:
        return QStringLiteral(":/map/%1.svg").arg(kMapMarks[index - 1]);
    }
    return {};
}

int Map_mark_pixels(ImageList list)
{
    switch (list) {
    case ImageList::chizu12:
        return 12;
    case ImageList::chizu16:
        return 16;
    case ImageList::chizu24:
        return 24;
    case ImageList::chizu32:
        return 32;
    default:
        // chizu8 comes here, and so does any list that is not a map list.
        return 8;
    }
}

std::optional<EnemyPicture> Enemy_picture(int kind)
{
    for (ImageList list : kEnemyLists) {
        const int index = kind - kinds_before(list);
        // Each list is tried in turn with the kind shifted by the kinds before it. Kind 30 misses
        // teki1 (30 > 27) and lands on teki2 index 3. A kind below 1, or past the last list's
        // range, matches none.
        if (index >= 1 && index <= Image_list_info(list).count) return EnemyPicture{list, index};
    }
    return std::nullopt;
}
