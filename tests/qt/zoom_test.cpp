#include "qt/front.h"
#include "qt/look.h"
#include "qt/notice.h"
#include "qt/zoom.h"
#include "shop/shop_trade.h"
#include "test_game.h"
#include "windows/view.h"
#include "windows/views.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A config folder of its own, and no zoom from the environment, for one test.
struct OwnSettings {
    QTemporaryDir dir;
    QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
    QByteArray old_zoom = qgetenv("YUKIAKARI_ZOOM");
    OwnSettings()
    {
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        qunsetenv("YUKIAKARI_ZOOM");
    }
    ~OwnSettings()
    {
        old_config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", old_config);
        old_zoom.isNull() ? qunsetenv("YUKIAKARI_ZOOM") : qputenv("YUKIAKARI_ZOOM", old_zoom);
        Set_zoom(kZoomNone);
    }
    void write(const QByteArray& text) const
    {
        QDir().mkpath(dir.path() + "/yukiakari");
        QFile f(Settings_file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray read() const
    {
        QFile f(Settings_file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Steps up to `largest` fit the screen.
std::function<bool(int)> up_to(int largest)
{
    return [largest](int percent) { return percent <= largest; };
}

// A hero on the field, its view and labels shown.
void Show_field(Front& f)
{
    Set_hero(f.g.s);
    f.binder.dispatch([&] {
        f.g.main.visible = true;
        Form_main_focus_view(f.g.main);  // as the field is entered
        View_draw(f.g);
        Field_show_labels(f.g);
    });
}
}

TEST(Zoom, StepsGoUpWhileTheyFitDownToOneHundredAndBackToIt)
{
    const ZoomedTo reset(kZoomNone);
    struct Case {
        int from, direction, largest_fitting, to;
    };
    for (const Case& c :
         {Case{100, 1, 300, 125}, Case{125, 1, 300, 150}, Case{175, 1, 300, 200}, Case{200, 1, 300, 250},
          Case{250, 1, 300, 300}, Case{300, 1, 300, 300}, Case{150, 1, 150, 150}, Case{150, 1, 175, 175},
          Case{100, 1, 100, 100}, Case{300, -1, 300, 250}, Case{125, -1, 100, 100}, Case{100, -1, 300, 100},
          Case{250, 0, 100, 100}, Case{100, 0, 300, 100}}) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.direction << " fitting " << c.largest_fitting);
        Set_zoom(c.from);
        EXPECT_EQ(Zoom_step(c.direction, up_to(c.largest_fitting)), c.to);
    }
}

TEST(Zoom, AFirstRunTakesTheLargestStepThatFitsAndKeepsIt)
{
    const OwnSettings own;
    // On a desktop that scales already, 100 %.
    EXPECT_EQ(Start_zoom(2.0, up_to(300), up_to(300)), 100);
    QFile::remove(Settings_file());
    EXPECT_EQ(Start_zoom(1.0, up_to(200), up_to(175)), 175);
    EXPECT_TRUE(own.read().contains("zoom=175"));
    // Later runs start from the kept step, but never from one that does not fit this screen.
    EXPECT_EQ(Start_zoom(1.0, up_to(200), up_to(100)), 175);
    EXPECT_EQ(Start_zoom(1.0, up_to(150), up_to(100)), 150);
    EXPECT_TRUE(own.read().contains("zoom=175"));  // the choice stays for the larger screen
    Keep_zoom(250);
    EXPECT_EQ(Start_zoom(1.0, up_to(300), up_to(100)), 250);
}

TEST(Zoom, TheEnvironmentWinsAndIsNeverKept)
{
    const OwnSettings own;
    own.write("[General]\nzoom=150\n");
    qputenv("YUKIAKARI_ZOOM", "300");
    EXPECT_EQ(Start_zoom(1.0, up_to(100), up_to(100)), 300);  // for scripts: even where it does not fit
    Keep_zoom(200);
    EXPECT_TRUE(own.read().contains("zoom=150"));
    // A value that is not a step is set aside.
    for (const char* wrong : {"133", "abc", "0", "-100", "1000"}) {
        SCOPED_TRACE(wrong);
        qputenv("YUKIAKARI_ZOOM", wrong);
        EXPECT_EQ(Start_zoom(1.0, up_to(300), up_to(300)), 150);
    }
}

// A settings file broken by hand, or one that cannot be read, is as none: the
// first run's choice, and nothing fails.
TEST(Zoom, ABrokenOrUnreadableSettingsFileIsIgnored)
{
    for (const QByteArray& text : {QByteArray("[General]\nzoom=abc\n"), QByteArray("[General]\nzoom=133\n"),
                                   QByteArray("zoom=\"150\n[[[\n"), QByteArray("\x00\xff\xfe[General\n\x01", 14)}) {
        SCOPED_TRACE(text.toStdString());
        const OwnSettings own;
        own.write(text);
        EXPECT_EQ(Start_zoom(1.0, up_to(300), up_to(125)), 125);
    }
    const OwnSettings own;
    QDir().mkpath(Settings_file());  // a folder where the file should be
    EXPECT_EQ(Start_zoom(1.0, up_to(300), up_to(150)), 150);
    Keep_zoom(200);  // told on the error output, no more
    EXPECT_TRUE(QFileInfo(Settings_file()).isDir());
}

// A settings file that is not a regular file is never read, written through or
// replaced, and never waited on: the first run's choice holds, with a warning.
TEST(Zoom, ASettingsFileThatIsNoRegularFileIsLeftAlone)
{
    const struct {
        const char* what;
        bool pipe;  // else a link to a file holding a zoom
    } cases[] = {{"a link to the saved game", false}, {"a pipe", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OwnSettings own;
        QDir().mkpath(own.dir.path() + "/yukiakari");
        const QString target = own.dir.filePath(QStringLiteral("data.dat"));
        const QByteArray save = "[General]\nzoom=250\n";  // readable as settings, to show a read through the link
        if (c.pipe) {
            ASSERT_EQ(mkfifo(QFile::encodeName(Settings_file()).constData(), 0600), 0);
        } else {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(save);
            f.close();
            ASSERT_TRUE(QFile::link(target, Settings_file()));
        }
        alarm(60);  // a start-up that waits on the pipe fails the test instead of holding it
        EXPECT_EQ(Start_zoom(1.0, up_to(300), up_to(125)), 125);
        Keep_zoom(200);
        alarm(0);
        const QFileInfo settings(Settings_file());
        if (c.pipe) {
            struct stat info {};
            EXPECT_TRUE(lstat(QFile::encodeName(Settings_file()).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        } else {
            EXPECT_TRUE(settings.isSymLink());
            EXPECT_EQ(own.read(), save);
        }
    }
}

// Every window is built again at the new size, each control where its layout puts
// it, and nothing the player did is lost: what was typed, the focus, the view.
TEST(Zoom, EveryWindowIsBuiltAgainAtTheNewSizeAsItStood)
{
    const OwnSettings own;
    Front f;
    f.p.fallback_random = 0.5;
    Show_field(f);
    f.binder.dispatch([&] { Shop_enter(f.g); });
    f.binder.dispatch([&] { f.g.shop.Command_hanasu.on_click(); });
    auto* talk = f.find<QLineEdit>(f.g.shop, "Text_nyuryoku");
    talk->setFocus();
    QTest::keyClicks(talk, "konnichiwa");
    const QSize client = f.binder.window(f.g.shop)->findChild<QWidget*>("client")->size();
    const QString money = f.find<QLabel>(f.g.shop, "Label_kane")->text();

    f.binder.apply_zoom(200);
    QWidget* shop = f.binder.window(f.g.shop);
    EXPECT_EQ(shop->findChild<QWidget*>("client")->size(), client * 2);
    for (const char* name : {"Command_kau", "List_item", "Picture_shop", "Label_serifu"}) {
        SCOPED_TRACE(name);
        const ControlLayout* row = nullptr;
        for (const ControlLayout& r : Form_shop_layout())
            if (std::strcmp(r.name, name) == 0) row = &r;
        ASSERT_NE(row, nullptr);
        const QWidget* w = shop->findChild<QWidget*>(name);
        EXPECT_EQ(w->geometry(), QRect(px(row->left), px(row->top), px(row->width), px(row->height)));
        EXPECT_EQ(w->geometry().width(), Twips_to_pixels(row->width, 100) * 2);
    }
    talk = f.find<QLineEdit>(f.g.shop, "Text_nyuryoku");
    EXPECT_EQ(talk->text(), "konnichiwa");
    EXPECT_TRUE(talk->isVisible());
    EXPECT_EQ(shop->focusWidget(), talk);
    EXPECT_EQ(f.find<QLabel>(f.g.shop, "Label_kane")->text(), money);
    EXPECT_EQ(talk->font().pixelSize(), game_font(12).pixelSize());
    EXPECT_EQ(QApplication::font().pixelSize(), 32);  // dialogs' 12 points, twice 16 pixels
    // The hidden field window is built again too, at its new size, when it shows.
    f.binder.dispatch([&] { f.g.shop.Command_deru.on_click(); });
    auto* view = f.find<CanvasWidget>(f.g.main, "Picture_back");
    EXPECT_EQ(view->shown().size(), QSize(550, 330) * 2);
    // The typed text is the model's: 話す reads it as typed.
    EXPECT_EQ(f.g.shop.Text_nyuryoku.caption, "konnichiwa");
}

// The keys act on whichever game window has them; a larger step that would not
// fit the screen (Qt's offscreen one is 800 pixels square) is not taken, and each step is kept.
// A step not taken is told over the window, and the notice goes by itself.
TEST(Zoom, KeysMakeEveryWindowLargerOrSmallerWhereItFits)
{
    const OwnSettings own;
    Front f;
    f.binder.dispatch([&] { f.g.title.visible = true; });
    QWidget* title = f.binder.window(f.g.title);
    const auto press = [&](int key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QWidget* target = title->focusWidget() ? title->focusWidget() : title;
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(target, &e);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    const auto notice = [&] {
        const QLabel* label = title->findChild<QLabel*>(QStringLiteral("notice"));
        return label && label->isVisible() ? label->text() : QString();
    };
    const QRect screen = title->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(800, 800));
    EXPECT_EQ(notice(), QString());
    // At 125 % the title fits, but the field in its place leaves no room beside it for the map.
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Zoom_percent(), 100);
    EXPECT_FALSE(f.binder.zoom_fits(125));
    EXPECT_EQ(notice(), QStringLiteral("これ以上大きくすると画面に入りません。"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !title->findChild<QLabel*>(QStringLiteral("notice")); },
                                kNoticeShownMs + kNoticeFadeMs + 2000));
    f.binder.apply_zoom(200);  // as YUKIAKARI_ZOOM may set it
    press(Qt::Key_Minus);
    EXPECT_EQ(Zoom_percent(), 175);
    EXPECT_TRUE(own.read().contains("zoom=175"));
    press(Qt::Key_Equal);  // larger again would not fit
    EXPECT_EQ(Zoom_percent(), 175);
    press(Qt::Key_0);
    EXPECT_EQ(Zoom_percent(), 100);
    EXPECT_EQ(title->size(), QSize(558, 465));
    EXPECT_TRUE(own.read().contains("zoom=100"));
    press(Qt::Key_Minus);
    EXPECT_EQ(notice(), QStringLiteral("これ以上小さくできません。"));
    press(Qt::Key_Minus, Qt::NoModifier);  // without Ctrl it is the game's key
    EXPECT_EQ(Zoom_percent(), 100);
    // At the largest step, the end of the steps is told, not the screen.
    f.binder.apply_zoom(kZoomSteps.back());
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(notice(), QStringLiteral("これ以上大きくできません。"));
}

// At every step the keys reach on this screen, with the field at its left edge, its right edge
// and in its middle, the map lies wholly on the screen and never over the field, frames and all.
// Qt's offscreen screen (800 pixels square) has no room for the two even at 100 %: the tests run
// this again on screens of 1366×768, 1920×1080 and 3840×2160 (tests/CMakeLists.txt).
TEST(Zoom, TheMapNeverCoversTheFieldAtAnyStepTheKeysReach)
{
    const OwnSettings own;
    Front f;
    Show_field(f);
    f.binder.dispatch([&] { f.g.main.on_key(Key::m); });
    QWidget* main = f.binder.window(f.g.main);
    QWidget* map = f.binder.window(f.g.map);
    ASSERT_TRUE(map->isVisible());
    const QRect room = main->screen()->availableGeometry();
    std::vector<int> reached;  // the steps the keys reach, in order
    for (;;) {
        reached.push_back(Zoom_percent());
        for (const char* at : {"left edge", "right edge", "middle"}) {
            SCOPED_TRACE(testing::Message() << Zoom_percent() << "% with the field at its " << at);
            const int width = main->frameGeometry().width();
            const int x = at[0] == 'l'   ? room.left()
                          : at[0] == 'r' ? room.right() + 1 - width
                                         : room.left() + (room.width() - width) / 2;
            main->move(x, main->y());
            QApplication::processEvents();
            const QRect field = main->frameGeometry(), beside = map->frameGeometry();
            EXPECT_TRUE(room.contains(beside));
            if (f.binder.zoom_fits(Zoom_percent())) {
                EXPECT_FALSE(beside.intersects(field))
                    << field.x() << "+" << field.width() << " " << beside.x() << "+" << beside.width();
                EXPECT_TRUE(room.contains(field));
            }
        }
        QWidget* target = main->focusWidget() ? main->focusWidget() : main;
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(target, &e);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (Zoom_percent() == reached.back()) break;
    }
    // The step not taken is told over the field: the end of the steps, or the screen.
    const QLabel* notice = main->findChild<QLabel*>(QStringLiteral("notice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), reached.back() == kZoomSteps.back()
                                  ? QStringLiteral("これ以上大きくできません。")
                                  : QStringLiteral("これ以上大きくすると画面に入りません。"));
}

// A hidden window's picture of itself (its backing store) is kept at 100 %, so that it
// comes back without a paint, and given back at 200 %, where it is four times as large;
// shown again, the window is painted afresh as it stood.
TEST(Zoom, AHiddenWindowGivesBackItsPictureOnlyWhenItIsLarge)
{
    const OwnSettings own;
    for (const int percent : {100, 200}) {
        SCOPED_TRACE(percent);
        const ZoomedTo zoom(percent);
        Front f;
        Show_field(f);
        QWidget* field = f.binder.window(f.g.main);
        QApplication::processEvents();
        const QImage before = field->grab().toImage();
        ASSERT_EQ(field->backingStore()->size(), field->size());
        f.binder.dispatch([&] { Shop_enter(f.g); });
        ASSERT_FALSE(field->isVisible());
        EXPECT_EQ(field->backingStore()->size() == QSize(1, 1), percent == 200);
        f.binder.dispatch([&] { f.g.shop.Command_deru.on_click(); });
        QApplication::processEvents();
        EXPECT_EQ(field->backingStore()->size(), field->size());
        EXPECT_EQ(field->grab().toImage(), before);
    }
}
