#pragma once
// The picture lists of the game: which pictures each holds, their size, and
// the embedded file of each picture. Indices are 1-based, as the game uses them.
#include <QString>
#include <optional>

// haikei: the view's backgrounds; obje1..obje4: the terrain objects at the four
// distances of the view, nearest first; teki1..teki3: the enemies; shop: the shop's inside;
// chizu8..chizu32: the map's marks (the seven terrains, the hero facing north, east,
// south, west), rendered at one cell size each so that every scale of the map is crisp.
enum class ImageList {
    haikei,
    obje1,
    obje2,
    obje3,
    obje4,
    teki1,
    teki2,
    teki3,
    shop,
    chizu8,
    chizu12,
    chizu16,
    chizu24,
    chizu32
};

// The map's mark lists, the largest cells first, and the size of each list's cells.
constexpr ImageList kMapMarkLists[] = {ImageList::chizu32, ImageList::chizu24, ImageList::chizu16, ImageList::chizu12,
                                       ImageList::chizu8};
int Map_mark_pixels(ImageList list);

struct ImageListInfo {
    int count;
    int width;
    int height;
    bool opaque;  // every pixel of every picture is drawn (backgrounds)
};

ImageListInfo Image_list_info(ImageList list);
// Resource path of picture `index` (1-based) of `list`, such as ":/terrain/trees_2.svg".
QString Image_list_file(ImageList list, int index);

// Where the picture of enemy kind k lies: teki1 holds kinds 1..27, teki2 28..54,
// teki3 55..65, each from index 1. No picture for any other kind.
struct EnemyPicture {
    ImageList list;
    int index;
};
std::optional<EnemyPicture> Enemy_picture(int kind);
