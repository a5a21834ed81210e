#include "battle/battle_start.h"
#include "field/map_generation.h"
#include "qt/front.h"
#include "qt/pictures.h"
#include "qt/widgets.h"
#include "windows/controls.h"
#include "windows/view.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

// Every picture renders at its size, and packed it unpacks to the very same pixels.
TEST(Pictures, EveryPictureOfEveryListRendersAtItsSizeAndPacksWithoutLoss)
{
    std::size_t pixels = 0, packed_bytes = 0;
    for (ImageList list : {ImageList::haikei, ImageList::obje1, ImageList::obje2, ImageList::obje3, ImageList::obje4,
                           ImageList::teki1, ImageList::teki2, ImageList::teki3, ImageList::shop}) {
        const ImageListInfo info = Image_list_info(list);
        for (int i = 1; i <= info.count; ++i) {
            const QImage p = Picture_image(list, i, 1.0);
            ASSERT_FALSE(p.isNull()) << Image_list_file(list, i).toStdString();
            EXPECT_EQ(p.size(), QSize(info.width, info.height)) << Image_list_file(list, i).toStdString();
            const PackedPicture packed(p);
            pixels += std::size_t(p.sizeInBytes());
            packed_bytes += packed.kept_bytes();
            EXPECT_EQ(packed.image(), p) << Image_list_file(list, i).toStdString();
            const double share = drawn_share(p);
            if (info.opaque) EXPECT_EQ(share, 1.0) << Image_list_file(list, i).toStdString();
            else EXPECT_TRUE(share > 0.02 && share < 0.98) << Image_list_file(list, i).toStdString() << " " << share;
        }
    }
    EXPECT_LT(packed_bytes, pixels / 4);  // kept packed, they cost little
    // At a zoom where a picture is no whole number of pixels, an opaque one is still opaque to its edges.
    for (qreal ratio : {1.25, 1.75, 2.5}) {
        const QImage back = Picture_image(ImageList::haikei, 1, ratio);
        EXPECT_EQ(
            back.size(),
            QSizeF(QSizeF(Image_list_info(ImageList::haikei).width, Image_list_info(ImageList::haikei).height) * ratio)
                .toSize());
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                ASSERT_EQ(qAlpha(back.pixel(x, y)), 255) << ratio << " " << x << "," << y;
    }
}

TEST(Pictures, KeepsOnlyAFewEnemyPictures)
{
    Pictures pictures;
    for (int i = 1; i <= 10; ++i) pictures.get(ImageList::teki1, i);
    pictures.get(ImageList::haikei, 1);
    EXPECT_LE(pictures.cached(), 3);
    // A picture in use now is still there after others arrive.
    const PackedPicture& kept = pictures.get(ImageList::teki2, 1);
    pictures.get(ImageList::teki2, 2);
    EXPECT_FALSE(kept.isNull());
}

TEST(Pictures, AnEnemyPictureIsRenderedOnceOnTheWorkerAndArrivesAsIfRenderedAtOnce)
{
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        Pictures pictures(dpr);
        QObject a, b;
        int told_a = 0, told_b = 0;
        // Asked for again while it renders, by the same one and by another.
        EXPECT_EQ(pictures.request(ImageList::teki2, 5, &a, [&] { ++told_a; }), nullptr);
        EXPECT_EQ(pictures.request(ImageList::teki2, 5, &a, [&] { ++told_a; }), nullptr);
        EXPECT_EQ(pictures.request(ImageList::teki2, 5, &b, [&] { ++told_b; }), nullptr);
        pictures.wait_for_renders();
        EXPECT_EQ(told_a, 1);
        EXPECT_EQ(told_b, 1);
        EXPECT_EQ(pictures.renders(), 1);
        const PackedPicture* got = pictures.request(ImageList::teki2, 5, &a, [&] { ++told_a; });
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->devicePixelRatio(), dpr);
        EXPECT_EQ(got->image(), Picture_image(ImageList::teki2, 5, dpr));
        // Field pictures are never waited for.
        EXPECT_NE(pictures.request(ImageList::obje1, 2, &a, [&] { ++told_a; }), nullptr);
        EXPECT_EQ(told_a, 1);
    }
}

// A render begun before the zoom changed is done again at the new zoom for whoever waits.
TEST(Pictures, ARenderBegunBeforeTheZoomChangedArrivesAtTheNewZoom)
{
    const ZoomedTo reset(kZoomNone);
    Pictures pictures;
    QObject asker;
    int told = 0;
    EXPECT_EQ(pictures.request(ImageList::teki3, 4, &asker, [&] { ++told; }), nullptr);
    const PackedPicture& field = pictures.get(ImageList::obje1, 1);
    EXPECT_EQ(field.devicePixelRatio(), 1.0);
    Set_zoom(175);
    pictures.rezoom();
    pictures.wait_for_renders();
    EXPECT_EQ(told, 1);
    const PackedPicture* got = pictures.request(ImageList::teki3, 4, &asker, [] {});
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->devicePixelRatio(), 1.75);
    EXPECT_EQ(got->image(), Picture_image(ImageList::teki3, 4, 1.75));
    EXPECT_EQ(pictures.get(ImageList::obje1, 1).devicePixelRatio(), 1.75);
}

TEST(Pictures, ALateEnemyPictureGoesToNoOneThatIsGone)
{
    bool told = false;
    {
        // The one who asked is gone before the picture arrives.
        Pictures pictures;
        auto asker = std::make_unique<QObject>();
        pictures.request(ImageList::teki1, 1, asker.get(), [&] { told = true; });
        asker.reset();
        pictures.wait_for_renders();
        EXPECT_NE(pictures.request(ImageList::teki1, 1, nullptr, [] {}), nullptr);
    }
    {
        // The pictures themselves are gone while the render runs.
        QObject asker;
        auto pictures = std::make_unique<Pictures>();
        pictures->request(ImageList::teki1, 2, &asker, [&] { told = true; });
        pictures.reset();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(told);
}

namespace {
constexpr QColor kBack(0x80, 0, 0);

// The view's picture box: 964 pixels wide, of which columns 414..963 show.
PictureBox view_box()
{
    PictureBox box;
    box.visible_x = 414;
    box.visible_w = 550;
    box.visible_h = 330;
    return box;
}

struct Canvas {
    Pictures& pictures;
    CanvasWidget widget{nullptr, pictures, kBack};
    explicit Canvas(Pictures& p) : pictures(p) { widget.resize(QSizeF(964 * Zoom(), 330 * Zoom()).toSize()); }
    QImage sync(const PictureBox& box)
    {
        widget.sync(box);
        return Canvas_shot(widget);
    }
};

// The box as it looks once nothing waits: the part that shows, filled and every
// picture drawn over it in order, straight from its render at the zoom now, pixel
// for pixel from the whole pixel its place falls on.
QImage composed_at_once(const PictureBox& box)
{
    const double z = Zoom();
    const auto on_widget = [z](int v) { return qRound(v * z); };
    const QRect shown(
        QPoint(on_widget(box.visible_x), on_widget(box.visible_y)),
        QPoint(on_widget(box.visible_x + box.visible_w) - 1, on_widget(box.visible_y + box.visible_h) - 1));
    QImage out(shown.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(kBack);
    QPainter painter(&out);
    painter.translate(-shown.topLeft());
    for (const DrawOp& op : box.ops) {
        QImage picture = Picture_image(op.list, op.index, z);
        picture.setDevicePixelRatio(1.0);
        painter.drawImage(qRound(op.x * z), qRound(op.y * z), picture);
    }
    return out;
}

// A battle's view: the background, the enemy, and terrain lying over the enemy.
PictureBox battle_view(int enemy_index)
{
    PictureBox box = view_box();
    box.draw(ImageList::haikei, 1, 414, 0);
    box.draw(ImageList::teki1, enemy_index, 500, 50);
    box.draw(ImageList::obje2, 2, 520, 100);
    return box;
}
}

TEST(Canvas, AnEnemyPictureArrivesLaterUnderWhatLiesOverIt)
{
    Pictures pictures;
    Canvas canvas(pictures);
    const PictureBox box = battle_view(4);
    PictureBox without_enemy = box;
    without_enemy.ops.erase(without_enemy.ops.begin() + 1);

    EXPECT_EQ(canvas.sync(box), composed_at_once(without_enemy));
    pictures.wait_for_renders();
    EXPECT_EQ(Canvas_shot(canvas.widget), composed_at_once(box));
}

TEST(Canvas, WhatTheViewShowsWhenTheEnemyPictureArrivesLate)
{
    struct Case {
        const char* name;
        std::function<void(PictureBox&)> meanwhile;
    } cases[] = {
        // The battle ended and the field was drawn again: the enemy must not appear on it.
        {"battle over",
         [](PictureBox& box) {
             box.clear();
             box.draw(ImageList::haikei, 2, 414, 0);
         }},
        // A second battle against another enemy before the first one's picture came.
        {"next battle",
         [](PictureBox& box) {
             box = battle_view(9);
             box.generation = 7;
         }},
        // Something drawn over the enemy while it rendered.
        {"drawn over", [](PictureBox& box) { box.draw(ImageList::obje1, 3, 420, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pictures pictures;
        Canvas canvas(pictures);
        PictureBox box = battle_view(6);
        canvas.sync(box);
        c.meanwhile(box);
        canvas.sync(box);
        pictures.wait_for_renders();
        EXPECT_EQ(Canvas_shot(canvas.widget), composed_at_once(box));
    }
}

TEST(Canvas, ALatePictureForACanvasThatIsGoneIsNoFault)
{
    Pictures pictures;
    const PictureBox box = battle_view(7);
    {
        Canvas canvas(pictures);
        canvas.sync(box);
    }
    pictures.wait_for_renders();
    Canvas canvas(pictures);
    EXPECT_EQ(canvas.sync(box), composed_at_once(box));
}

TEST(Canvas, ABattleOnTheRealWindowsShowsItsEnemyOnceRendered)
{
    Front f;
    f.g.s.Player_pos(1) = f.g.s.Player_pos(2) = kMapCentre;
    f.p.fallback_random = 0.5;
    Map_make_start(f.g);
    View_draw(f.g);
    f.g.main.visible = true;
    f.binder.sync();
    f.g.s.Enemy_status(1) = 30;
    f.g.s.Enemy_status(2) = 0;
    f.binder.dispatch([&] { Battle_start(f.g); });

    const PictureBox& box = f.g.main.Picture_back;
    PictureBox without_enemy = box;
    const ImageList last = without_enemy.ops.back().list;
    ASSERT_TRUE(last == ImageList::teki1 || last == ImageList::teki2 || last == ImageList::teki3);
    without_enemy.ops.pop_back();
    ASSERT_NE(composed_at_once(box), composed_at_once(without_enemy));  // the enemy shows through the frame
    auto* canvas = static_cast<CanvasWidget*>(f.find<QWidget>(f.g.main, "Picture_back"));
    // What the window shows on screen, once the enemy arrived and the window was painted again.
    const auto on_screen = [&] {
        QCoreApplication::processEvents();
        const QPoint at = canvas->mapTo(canvas->window(), canvas->shown().topLeft());
        return QGuiApplication::primaryScreen()
            ->grabWindow(canvas->window()->winId(), at.x(), at.y(), 550, 330)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    f.pictures.wait_for_renders();
    EXPECT_EQ(on_screen(), composed_at_once(box));
    // A drawing added later is on screen too, with no render to wait for.
    f.g.main.Picture_back.draw(ImageList::obje3, 2, 700, 125);
    f.binder.sync();
    EXPECT_EQ(on_screen(), composed_at_once(box));
}

// An opaque picture that covers what shows is drawn without the canvas's colour
// under it; one that does not cover it, and drawings of any size after it, are drawn as usual.
TEST(Canvas, ComposesAsThePicturesDrawnStraightFromTheirRenders)
{
    Pictures pictures;
    Canvas canvas(pictures);
    PictureBox box = view_box();
    box.draw(ImageList::haikei, 2, 414, 0);
    EXPECT_EQ(canvas.sync(box), composed_at_once(box));
    box.draw(ImageList::obje1, 3, 420, 0);  // drawn over it
    EXPECT_EQ(canvas.sync(box), composed_at_once(box));

    PictureBox other = view_box();
    other.generation = box.generation + 1;
    other.draw(ImageList::haikei, 3, 430, 10);  // opaque but not covering: the fill shows beside it
    other.draw(ImageList::obje4, 1, 500, 40);   // a small picture, then larger ones
    other.draw(ImageList::obje1, 5, 414, 15);
    other.draw(ImageList::obje2, 6, 600, 20);
    other.draw(ImageList::obje1, 2, 0, 15);    // cut by the left edge: 34 columns show
    other.draw(ImageList::obje2, 1, 900, 88);  // cut by the right edge
    EXPECT_EQ(canvas.sync(other), composed_at_once(other));
}

// At every zoom step each picture is drawn as rendered at its size there, pixel
// for pixel: crisp, never stretched.
TEST(Canvas, AtEveryZoomStepThePicturesAreDrawnPixelForPixel)
{
    for (int percent : kZoomSteps) {
        SCOPED_TRACE(percent);
        const ZoomedTo zoom(percent);
        Pictures pictures;
        Canvas canvas(pictures);
        PictureBox box = battle_view(3);
        box.draw(ImageList::obje1, 2, 0, 15);  // cut by the frame's left edge
        box.draw(ImageList::obje4, 1, 601, 41);
        canvas.sync(box);
        pictures.wait_for_renders();
        EXPECT_EQ(Canvas_shot(canvas.widget), composed_at_once(box));
    }
}

// A paint of part of the canvas (a window over it gone, a late picture's place)
// draws there exactly what the whole canvas shows.
TEST(Canvas, APaintOfPartOfTheCanvasDrawsWhatLiesThere)
{
    Pictures pictures;
    Canvas canvas(pictures);
    PictureBox box = battle_view(8);
    box.draw(ImageList::obje1, 2, 0, 15);  // cut by the frame's left edge
    canvas.sync(box);
    pictures.wait_for_renders();
    const QImage whole = composed_at_once(box);
    for (const QRect part : {QRect(414, 0, 40, 330), QRect(600, 100, 90, 60), QRect(900, 300, 64, 30)}) {
        SCOPED_TRACE(part.x());
        EXPECT_EQ(Canvas_shot(canvas.widget, part), whole.copy(part.translated(-414, 0)));
    }
    // A region of rectangles (what a new picture's tiles cover): each is drawn
    // whole, and nothing is drawn beside them. The first reaches one column into a
    // tile of the background, where nothing lies over it.
    const QRegion region = QRegion(700, 10, 35, 30) + QRegion(520, 60, 130, 70) + QRegion(560, 130, 200, 90);
    QImage painted(964, 330, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::green);
    canvas.widget.render(&painted, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    for (const QRect& r : QRegion(QRect(414, 0, 550, 330)).subtracted(region))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ASSERT_EQ(painted.pixel(x, y), QColor(Qt::green).rgb());
    for (const QRect& r : region) EXPECT_EQ(painted.copy(r), whole.copy(r.translated(-414, 0)));
}

TEST(Canvas, MoreEnemiesOnOneSurfaceThanAreKeptRenderEachOnce)
{
    Pictures pictures;
    Canvas canvas(pictures);
    PictureBox box = view_box();
    for (int i = 1; i <= 5; ++i) box.draw(ImageList::teki3, i, 400 + 40 * i, 20);
    canvas.sync(box);
    // Would never return if each arrival pushed out a picture the next composition renders again.
    pictures.wait_for_renders();
    EXPECT_EQ(pictures.renders(), 5);
}

// Rendered ahead, every picture of the field, the shop and the map is there before
// play asks for it, and none is rendered on the GUI thread; one asked for while
// its render is under way comes when it arrives, once.
TEST(Pictures, RenderedAheadOnTheWorkerEveryPictureButTheEnemiesIsThereWhenAskedFor)
{
    const ZoomedTo reset(kZoomNone);
    Pictures pictures;
    pictures.render_ahead();
    const int ahead = pictures.renders();
    int expected = 0;
    for (ImageList list :
         {ImageList::haikei, ImageList::obje1, ImageList::obje2, ImageList::obje3, ImageList::obje4, ImageList::shop,
          ImageList::chizu8, ImageList::chizu12, ImageList::chizu16, ImageList::chizu24, ImageList::chizu32})
        expected += Image_list_info(list).count;
    EXPECT_EQ(ahead, expected);
    // The last in line is most likely still on its way.
    QObject asker;
    int told = 0;
    const PackedPicture* mark = pictures.request(ImageList::chizu8, 11, &asker, [&] { ++told; });
    pictures.wait_for_renders();
    EXPECT_EQ(told, mark ? 0 : 1);
    EXPECT_EQ(pictures.cached(), expected);
    for (ImageList list : {ImageList::haikei, ImageList::obje3, ImageList::shop, ImageList::chizu32})
        for (int i = 1; i <= Image_list_info(list).count; ++i) {
            const PackedPicture* p = pictures.request(list, i, &asker, [&] { ++told; });
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->image(), Picture_image(list, i, 1.0));
        }
    EXPECT_EQ(pictures.renders(), ahead);  // nothing rendered at once
    // At a new zoom they are rendered ahead again, at its size.
    Set_zoom(200);
    pictures.rezoom();
    pictures.wait_for_renders();
    EXPECT_EQ(pictures.cached(), expected);
    const PackedPicture* back = pictures.request(ImageList::haikei, 2, &asker, [] {});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->devicePixelRatio(), 2.0);
    EXPECT_EQ(pictures.renders(), 2 * ahead);
}
