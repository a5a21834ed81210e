#include "qt/cover.h"
#include "qt/packed_picture.h"
#include "qt/pictures.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// The hidden pixels are kept a bit each, 64 to a word: spans that meet at a
// word's edge or a pixel short of it.
TEST(Cover, HidesOnlyWhatIsWhollyCovered)
{
    const QRect area(10, 5, 140, 3);  // rows of three words, the last one partly used
    struct Case {
        const char* name;
        std::vector<QRect> added;
        QRect asked;
        bool hidden;
    } cases[] = {
        {"nothing added", {}, QRect(20, 5, 1, 1), false},
        {"two spans meeting at a word's edge", {QRect(10, 5, 64, 3), QRect(74, 5, 76, 3)}, area, true},
        {"a column left between them", {QRect(10, 5, 63, 3), QRect(74, 5, 76, 3)}, area, false},
        {"a column left in the second word", {QRect(10, 5, 90, 3), QRect(101, 5, 49, 3)}, area, false},
        {"the last column left", {QRect(10, 5, 139, 3)}, area, false},
        {"a row left out", {QRect(10, 5, 140, 2)}, area, false},
        {"inside one word", {QRect(12, 6, 5, 1)}, QRect(12, 6, 5, 1), true},
        {"a pixel beyond what was added", {QRect(12, 6, 5, 1)}, QRect(12, 6, 6, 1), false},
        {"only the part inside the area counts", {QRect(10, 5, 140, 3)}, QRect(0, 0, 400, 40), true},
        {"outside the area", {}, QRect(200, 5, 10, 3), true},
        {"added beyond the area is dropped", {QRect(100, 0, 200, 40)}, QRect(100, 5, 50, 3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cover cover(area);
        for (const QRect& r : c.added) cover.add(r);
        EXPECT_EQ(cover.hides(c.asked), c.hidden);
    }
}

// Pictures drawn over one another through their tiles, with what lies under
// opaque parts left out, look exactly as their whole renders drawn in order
// from the same device pixel, also at a fractional pixel ratio and at places
// that fall between device pixels; and the nearest hide tiles of the farther.
TEST(PackedPicture, DrawnOverOneAnotherAsTheirWholeRendersAtAnyPixelRatio)
{
    struct Drawing {
        ImageList list;
        int index;
        QPointF at;
    };
    const Drawing drawings[] = {
        {ImageList::haikei, 3, {0, 0}},    {ImageList::obje3, 5, {-37, 125}}, {ImageList::obje2, 6, {251, 88}},
        {ImageList::obje2, 2, {9, 88}},    {ImageList::teki1, 4, {80, 25}},   {ImageList::obje1, 3, {51, 15}},
        {ImageList::obje1, 6, {-397, 15}},
    };
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(dpr);
        QImage straight(QSize(550, 330) * dpr, QImage::Format_ARGB32_Premultiplied);
        straight.setDevicePixelRatio(dpr);
        straight.fill(Qt::black);
        QImage tiled = straight;
        std::vector<QImage> renders;
        std::vector<PackedPicture> packed;
        for (const Drawing& d : drawings) {
            renders.push_back(Picture_image(d.list, d.index, dpr));
            packed.emplace_back(renders.back());
        }
        {
            QPainter painter(&straight);
            for (std::size_t i = 0; i < renders.size(); ++i)
                painter.drawImage(QPointF(*packed[i].device_origin(drawings[i].at, dpr)) / dpr, renders[i]);
        }
        Cover cover(straight.rect());
        std::vector<std::vector<bool>> shown(packed.size());
        for (std::size_t i = packed.size(); i-- > 0;) packed[i].find_shown(drawings[i].at, dpr, cover, shown[i]);
        {
            QPainter painter(&tiled);
            for (std::size_t i = 0; i < packed.size(); ++i) packed[i].draw(painter, drawings[i].at, dpr, shown[i]);
        }
        EXPECT_EQ(tiled, straight);
        std::size_t drawn = 0, kept = 0;
        for (const auto& s : shown) drawn += std::count(s.begin(), s.end(), true), kept += s.size();
        EXPECT_LT(drawn, kept * 3 / 4);
    }
}
