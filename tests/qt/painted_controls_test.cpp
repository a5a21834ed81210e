#include "qt/front.h"
#include "qt/game_style.h"
#include "qt/painted_controls.h"
#include "qt/widgets.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

namespace {
const QColor kFace(0x80, 0xff, 0xff);
const QColor kPanel(0x00, 0x80, 0x80);

QImage shot(QWidget* w) { return w->grab().toImage(); }

// Whether any pixel of `r` in the picture has exactly colour `c`.
bool has_colour(const QImage& img, QRect r, QColor c)
{
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) == c) return true;
    return false;
}

// The pixels drawn in something other than `back`, as a bounding box.
QRect ink(const QImage& img, QRect r, QColor back)
{
    QRect box;
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != back) box |= QRect(x, y, 1, 1);
    return box;
}
}

// Each control draws its own border: raised and sunk buttons, the focus frame,
// and the sunken boxes, in their colours at the outer corners.
TEST(ControlsLook, BordersShowTheControlsState)
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new GameButton(&window, kFace);
    auto* pressed = new GameButton(&window, kFace);
    auto* focused = new GameButton(&window, kFace);
    auto* box = new GameTextBox(&window, Qt::white, kPanel);
    auto* list = new GameList(&window, Qt::white, kPanel);
    auto* label = new GameLabel(&window, Qt::black, kPanel, true);
    for (QWidget* w : std::initializer_list<QWidget*>{button, pressed, focused, box, list, label}) w->resize(80, 30);
    pressed->setDown(true);
    window.show();
    QApplication::setActiveWindow(&window);
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());

    const QColor light = kFace.lighter(150);
    struct Case {
        const char* what;
        QWidget* w;
        QColor top_left, bottom_right;
    } cases[] = {
        {"raised button", button, light, kFace},
        {"pressed button", pressed, kFace, light},
        {"focused button", focused, QColor(0x1c, 0x2a, 0x6a), QColor(0x1c, 0x2a, 0x6a)},
        {"text box", box, QColor(0x5a, 0x6a, 0x6a), QColor(0x5a, 0x6a, 0x6a).lighter(150)},
        {"list", list, QColor(0x8a, 0x8a, 0x8a), QColor(0x8a, 0x8a, 0x8a).lighter(150)},
        {"label", label, QColor(0x2a, 0x3a, 0x3a), QColor(0x2a, 0x3a, 0x3a)},
    };
    for (const Case& c : cases) {
        const QImage img = shot(c.w);
        EXPECT_EQ(img.pixelColor(0, 0), c.top_left) << c.what;
        EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), c.bottom_right) << c.what;
        EXPECT_EQ(c.w->style()->metaObject()->className(), QApplication::style()->metaObject()->className()) << c.what;
    }
}

// A button's text is black, grey while disabled; the pressed text sinks a pixel.
TEST(ControlsLook, ButtonTextFollowsItsState)
{
    GameButton b(nullptr, kFace);
    b.setFont(game_font(12));
    b.setText(QStringLiteral("決定"));
    b.resize(81, 25);
    const QRect inside = b.rect().adjusted(2, 2, -2, -2);
    const QImage up = shot(&b);
    EXPECT_TRUE(has_colour(up, inside, Qt::black));
    b.setDown(true);
    const QRect sunk = ink(shot(&b), inside, kFace);
    EXPECT_EQ(sunk.topLeft(), ink(up, inside, kFace).topLeft() + QPoint(1, 1));
    b.setDown(false);
    b.setEnabled(false);
    const QImage off = shot(&b);
    EXPECT_TRUE(has_colour(off, inside, QColor(0x7a, 0x7a, 0x7a)));
    EXPECT_FALSE(has_colour(off, inside, Qt::black));
}

// Labels put their text where they are aligned, and a left-aligned one wraps its
// words onto further lines within its width.
TEST(ControlsLook, LabelsAlignAndWrapTheirText)
{
    const QString text = QStringLiteral("体力");
    const QString long_text = QStringLiteral("森の奥から冷たい風が吹いてきた。遠くで鈴の音が聞こえる。");
    struct Case {
        const char* what;
        Qt::Alignment align;
        bool wrap;
        QString text;
        bool left, right, lines;  // ink near the left edge, near the right edge, on more than one line
    } cases[] = {
        {"left", Qt::AlignLeft | Qt::AlignTop, true, text, true, false, false},
        {"right", Qt::AlignRight | Qt::AlignTop, false, text, false, true, false},
        {"centre", Qt::AlignCenter, false, text, false, false, false},
        {"wrapped", Qt::AlignLeft | Qt::AlignTop, true, long_text, true, true, true},
    };
    for (const Case& c : cases) {
        GameLabel l(nullptr, Qt::black, kFace, false);
        l.setFont(game_font(12));
        l.setAlignment(c.align);
        l.setWordWrap(c.wrap);
        l.setText(c.text);
        l.resize(200, 60);
        const QImage img = shot(&l);
        const QRect drawn = ink(img, img.rect(), kFace);
        ASSERT_TRUE(drawn.isValid()) << c.what;
        EXPECT_EQ(drawn.left() < 10, c.left) << c.what;
        EXPECT_EQ(drawn.right() > 189, c.right) << c.what;
        EXPECT_EQ(drawn.height() > 26, c.lines) << c.what;
        if (c.align & Qt::AlignHCenter) {
            EXPECT_NEAR(drawn.center().x(), 100, 2) << c.what;
            EXPECT_NEAR(drawn.center().y(), 30, 3) << c.what;
        }
    }
}

// A text box's text stands in the same place whether the box draws it or Qt's
// editor does (while the player types in it), so it never jumps on focus.
TEST(ControlsLook, TextBoxTextStaysPutWhileEdited)
{
    for (Qt::Alignment align : {Qt::AlignCenter, Qt::AlignLeft}) {
        QWidget window;
        auto* box = new GameTextBox(&window, Qt::white, kPanel);
        box->setFont(game_font(12));
        box->setAlignment(align);
        box->setGeometry(10, 10, 233, 24);
        box->setText(QStringLiteral("150/150 毒。"));
        auto* other = new GameButton(&window, kFace);
        other->setGeometry(10, 40, 80, 25);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        const QImage drawn = shot(box);
        box->setFocus();
        box->setCursorPosition(0);
        ASSERT_TRUE(box->hasFocus());
        const QImage edited = shot(box);
        // Apart from the cursor's column, the two pictures are the same.
        const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                if (x >= cursor.left() - 1 && x <= cursor.right() + 1) continue;
                ASSERT_EQ(drawn.pixelColor(x, y), edited.pixelColor(x, y))
                    << "at " << x << "," << y << " align " << align;
            }
    }
}

// No window of the game uses a style sheet (they would bring Qt's style-sheet
// machinery into start-up); every control is drawn by the application's style or itself.
TEST(ControlsLook, NoWindowUsesAStyleSheet)
{
    Front f;
    for (const FormModel* form : {static_cast<FormModel*>(&f.g.title), static_cast<FormModel*>(&f.g.main),
                                  static_cast<FormModel*>(&f.g.status), static_cast<FormModel*>(&f.g.shop)}) {
        QWidget* window = f.binder.window(*form);
        ASSERT_TRUE(window);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            EXPECT_TRUE(w->styleSheet().isEmpty()) << qPrintable(w->objectName());
            EXPECT_EQ(w->style(), QApplication::style()) << qPrintable(w->objectName());
        }
    }
}

// A list longer than its box shows its scroll bar, drawn (grooves, arrows and the
// handle) and as wide as the zoom makes the rest.
TEST(ControlsLook, AListLongerThanItsBoxShowsItsScrollBarAtEveryZoom)
{
    Use_game_style();  // as the binder does before any window
    for (int percent : {100, 200}) {
        SCOPED_TRACE(percent);
        const ZoomedTo zoom(percent);
        QWidget window;
        window.resize(300 * percent / 100, 200 * percent / 100);
        GameList list(&window, Qt::white, kPanel);
        list.setGeometry(0, 0, 200 * percent / 100, 100 * percent / 100);
        for (int i = 0; i < 30; ++i) list.addItem(QStringLiteral("品物 %1").arg(i));
        window.show();
        QCoreApplication::processEvents();
        QScrollBar* bar = list.verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->width(), 14 * percent / 100);
        const QImage drawn = shot(bar);
        EXPECT_GT(ink(drawn, drawn.rect(), drawn.pixelColor(drawn.width() / 2, drawn.height() - 1)).height(),
                  drawn.height() / 2);  // more than a plain ground: the arrows at both ends at least
        // The handle moves as the list scrolls, and the bar's look follows it.
        list.scrollToBottom();
        EXPECT_NE(shot(bar), drawn);
    }
}
