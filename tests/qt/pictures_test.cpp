#include "qt/pictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
// Share of pixels that are drawn at all (alpha above 0).
double drawn_share(const QImage& img)
{
    long drawn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) drawn += qAlpha(img.pixel(x, y)) > 0;
    return double(drawn) / (img.width() * img.height());
}
}

TEST(Pictures, EveryPictureOfEveryListRendersAtItsSize)
{
    for (ImageList list : {ImageList::haikei, ImageList::obje1, ImageList::obje2, ImageList::obje3, ImageList::obje4,
                           ImageList::teki1, ImageList::teki2, ImageList::teki3}) {
        const ImageListInfo info = Image_list_info(list);
        for (int i = 1; i <= info.count; ++i) {
            const QPixmap p = Picture_render(list, i, 1.0);
            ASSERT_FALSE(p.isNull()) << Image_list_file(list, i).toStdString();
            EXPECT_EQ(p.size(), QSize(info.width, info.height)) << Image_list_file(list, i).toStdString();
            const double share = drawn_share(p.toImage());
            if (info.opaque)
                EXPECT_EQ(share, 1.0) << Image_list_file(list, i).toStdString();
            else
                EXPECT_TRUE(share > 0.02 && share < 0.98) << Image_list_file(list, i).toStdString() << " " << share;
        }
    }
}

TEST(Pictures, KeepsOnlyAFewEnemyPictures)
{
    Pictures pictures;
    for (int i = 1; i <= 10; ++i) pictures.get(ImageList::teki1, i);
    pictures.get(ImageList::haikei, 1);
    EXPECT_LE(pictures.cached(), 3);
    // A picture in use now is still there after others arrive.
    const QPixmap& kept = pictures.get(ImageList::teki2, 1);
    pictures.get(ImageList::teki2, 2);
    EXPECT_FALSE(kept.isNull());
}
