#include "qt/beside_place.h"
#include "qt/front.h"
#include "status/status_screen.h"
#include "test_game.h"
#include "windows/view.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The field with the map open, shown on real widgets.
struct MapFront : Front {
    MapFront()
    {
        Set_hero(g.s);
        g.s.Map_tile(kMapCentre - 1, kMapCentre) = Terrain::rocks;
        g.s.Map_item(kMapCentre - 2, kMapCentre) = 29;
        g.s.Area_count(1) = 2;
        g.main.visible = true;
        g.main.left = 40;
        g.main.top = 30;
        binder.sync();
        binder.dispatch([this] {
            g.main.on_key(Key::m);
            View_draw(g);  // as a game starts: the map starts from the view
        });
    }
    QWidget* map() { return binder.window(g.map); }
};

QColor pixel(const QImage& shot, QPoint at) { return shot.pixelColor(at); }
}

TEST(MapWindow, StandsBesideTheFieldAndShowsWhatWasSeen)
{
    MapFront f;
    QWidget* main = f.binder.window(f.g.main);
    ASSERT_TRUE(f.map()->isVisible());
    EXPECT_EQ(f.map()->windowTitle(), QStringLiteral("地図"));
    // Beside the field, drawn smaller where need be; on Qt's offscreen screen (800 pixels square)
    // there is no room for the two even so, and the map, at its smallest, stands against the edge
    // of the roomier side. Always wholly on screen.
    const QRect room = main->screen()->availableGeometry();
    const auto placed_well = [&] {
        const QRect map = f.map()->frameGeometry(), field = main->frameGeometry();
        EXPECT_TRUE(room.contains(map)) << map.x() << "," << map.y() << " " << map.width() << "x" << map.height();
        if (field.width() + kBesideGap + map.width() <= room.width()) EXPECT_FALSE(map.intersects(field));
        else if (room.right() - field.right() >= field.left() - room.left()) EXPECT_EQ(map.right(), room.right());
        else EXPECT_EQ(map.left(), room.left());
    };
    placed_well();
    EXPECT_EQ(f.map()->geometry().top(), main->geometry().top());  // level with the field
    EXPECT_EQ(f.find<QLabel>(f.g.map, "Label_basyo(1)")->text(), QStringLiteral("2"));

    const QImage shot = f.map()->grab().toImage();
    const QWidget* picture = f.find<QWidget>(f.g.map, "Picture_chizu");
    const double scale = picture->width() / double(kMapSidePixels);  // the map as small as it is drawn
    const auto cell = [&](int row, int column, int dx = 3, int dy = 3) {
        // The start of a game shows the view's cells at 32 pixels, the hero's in the middle.
        const int middle = (kMapSidePixels - 32) / 2;
        const auto at = [&](int index, int d) { return int((middle + (index - kMapCentre) * 32 + d * 4) * scale); };
        return picture->pos() + QPoint(at(column, dx), at(row, dy));
    };
    EXPECT_EQ(pixel(shot, cell(kMapCentre + 2, kMapCentre)),
              bgr(0x00402010));  // never seen (behind the hero): the dark ground
    EXPECT_EQ(pixel(shot, cell(kMapCentre - 3, kMapCentre, 0, 0)), QColor(0xc9, 0xd9, 0xa2));  // seen open ground
    EXPECT_EQ(pixel(shot, cell(kMapCentre - 1, kMapCentre, 0, 0)), QColor(0xc9, 0xd9, 0xa2));  // the rocks' cell
    EXPECT_NE(pixel(shot, cell(kMapCentre - 1, kMapCentre)), QColor(0xc9, 0xd9, 0xa2));        // with its rock
    EXPECT_EQ(pixel(shot, cell(kMapCentre - 2, kMapCentre)), QColor(0xc9, 0xd9, 0xa2));        // its item never shows
    const QColor hero = pixel(shot, cell(kMapCentre, kMapCentre, 3, 4));
    EXPECT_NE(hero, QColor(0xc9, 0xd9, 0xa2));  // the arrow over the hero's cell
    EXPECT_NE(hero, bgr(0x00402010));

    // It goes with the field: hidden while the status screen stands there, back with the field.
    f.binder.dispatch([&] { Command_status_Click(f.g); });
    EXPECT_FALSE(f.map()->isVisible());
    EXPECT_TRUE(f.g.map.visible);
    f.binder.dispatch([&] { Command_modoru_Click(f.g); });
    EXPECT_TRUE(f.map()->isVisible());

    // It moves with the field window, and its close box only closes the map.
    main->move(main->x() + 30, main->y() + 20);
    EXPECT_EQ(f.map()->geometry().top(), main->geometry().top());  // level with the field
    placed_well();
    // Moved near the screen's right edge, the field takes the map to its other side.
    main->move(room.right() - main->frameGeometry().width() - 10, main->y());
    placed_well();
    EXPECT_LT(f.map()->frameGeometry().left(), main->frameGeometry().left());
    QCloseEvent close;
    QCoreApplication::sendEvent(f.map(), &close);
    EXPECT_FALSE(f.g.map.visible);
    EXPECT_FALSE(f.map()->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(f.p.transcript.filter(QStringLiteral("choice")).isEmpty());
}

TEST(Windows, AWindowPlacedPastTheScreensEdgeOpensWhollyOnIt)
{
    Front f;
    Set_hero(f.g.s);
    f.g.main.visible = true;
    f.g.main.left = 5000;
    f.g.main.top = -300;
    f.binder.sync();
    QApplication::processEvents();  // the window system frames it
    f.binder.sync();
    QWidget* main = f.binder.window(f.g.main);
    const QRect room = main->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(main->frameGeometry()));
    EXPECT_EQ(QPoint(f.g.main.left, f.g.main.top), main->pos());  // the model knows where it stands
}
