#include "qt/beside_place.h"
#include "qt/zoom.h"
#include "windows/form_main.h"
#include "windows/form_map.h"

#include <gtest/gtest.h>

namespace {
// The field and the map, framed as the binder counts them before the window manager has framed them.
struct Pair {
    Form_main main;
    Form_map map;
    QSize field(int percent) const { return Window_room(main, percent, Assumed_frame()); }
    QSize beside(int percent) const { return Window_room(map, percent, Assumed_frame()); }
    BesidePlace place(const QRect& room, const QRect& field, int zoom) const
    {
        return Place_beside(
            room, field, field.top(), zoom, [this](int p) { return beside(p); }, kBesideGap);
    }
};

enum class At { left_edge, right_edge, middle };

// The field's frame at a zoom, where the player may have put it on the screen.
QRect field_at(const QRect& room, QSize size, At at)
{
    const int x = at == At::left_edge    ? room.left()
                  : at == At::right_edge ? room.right() + 1 - size.width()
                                         : room.left() + (room.width() - size.width()) / 2;
    return QRect(QPoint(x, room.top() + std::max(0, (room.height() - size.height()) / 2)), size);
}
}

// On every screen, at every zoom and wherever the field stands: where the two fit the
// screen at all, the map lies on it and never over the field, frames and all; the field
// moves only where the map, at its smallest, has no room on either side, and then only
// along the screen; and the map is drawn no smaller than the room beside the field needs.
TEST(BesidePlace, TheMapNeverCoversTheFieldAndIsAsLargeAsTheRoomBesideIt)
{
    const Pair pair;
    for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)})
        for (const int zoom : {100, 175, 300})
            for (const At at : {At::left_edge, At::right_edge, At::middle}) {
                SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height() << " at " << zoom
                                                << "% with the field at " << int(at));
                const QRect room(QPoint(0, 0), screen);
                const QRect field = field_at(room, pair.field(zoom), at);
                const BesidePlace place = pair.place(room, field, zoom);
                EXPECT_TRUE(room.contains(place.frame));
                EXPECT_EQ(place.frame.size(), pair.beside(place.percent));
                EXPECT_GE(place.percent, kBesideSmallestPercent);
                EXPECT_LE(place.percent, zoom);
                if (field.width() + kBesideGap + pair.beside(kBesideSmallestPercent).width() > room.width())
                    continue;  // a zoom the game does not allow on this screen
                EXPECT_FALSE(place.frame.intersects(place.owner));
                EXPECT_EQ(place.owner.size(), field.size());
                EXPECT_EQ(place.owner.top(), field.top());
                EXPECT_GE(place.owner.left(), room.left());
                EXPECT_LE(place.owner.right(), room.right());
                if (place.owner != field) {
                    EXPECT_EQ(place.percent, kBesideSmallestPercent);
                }
                // One step larger would have had no room on either side of the field where it stood.
                const int larger = place.percent + kBesideStepPercent;
                if (place.owner == field && larger <= zoom) {
                    const int width = pair.beside(larger).width() + kBesideGap;
                    EXPECT_GT(field.right() + width, room.right());
                    EXPECT_LT(field.left() - width, room.left());
                }
            }
}

// Where it goes: the right first, then the left, then smaller, and last the field moved
// the shorter way; the map's frame level with the field's, as far as the screen lets it.
TEST(BesidePlace, RightThenLeftThenSmallerThenTheFieldMoved)
{
    const Pair pair;
    struct Case {
        QSize screen;
        int zoom;
        At at;
        bool right;
        int percent;
        int field_moved_by;
    };
    for (const Case& c :
         {Case{{1920, 1080}, 100, At::middle, true, 100, 0}, Case{{1920, 1080}, 100, At::right_edge, false, 100, 0},
          Case{{1920, 1080}, 175, At::left_edge, true, 175, 0}, Case{{1920, 1080}, 175, At::middle, true, 75, 0},
          Case{{1920, 1080}, 200, At::right_edge, false, 150, 0}, Case{{1366, 768}, 150, At::left_edge, true, 100, 0},
          Case{{3840, 2160}, 300, At::middle, true, 225, 0}, Case{{3840, 2160}, 300, At::right_edge, false, 300, 0},
          Case{{1024, 768}, 100, At::middle, true, 50, -27}, Case{{1024, 768}, 100, At::left_edge, true, 75, 0}}) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << " at " << c.zoom
                                        << "% with the field at " << int(c.at));
        const QRect room(QPoint(0, 0), c.screen);
        const QRect field = field_at(room, pair.field(c.zoom), c.at);
        const BesidePlace place = pair.place(room, field, c.zoom);
        EXPECT_EQ(place.percent, c.percent);
        EXPECT_EQ(place.owner, field.translated(c.field_moved_by, 0));
        EXPECT_EQ(c.right ? place.frame.left() - 1 - kBesideGap : place.frame.right() + 1 + kBesideGap,
                  c.right ? place.owner.right() : place.owner.left());
        EXPECT_EQ(place.frame.top(), std::min(field.top(), room.bottom() + 1 - place.frame.height()));
    }
    // A field above the top of the screen's area (the window manager's own placing) takes the map down onto it.
    const QRect room(0, 30, 1920, 1050);
    const QRect field = QRect(QPoint(0, 0), pair.field(100));
    EXPECT_EQ(pair.place(room, field, 100).frame.top(), 30);
}
