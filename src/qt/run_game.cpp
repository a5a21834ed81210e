#include "qt/run_game.h"

#include "core/save_folder_lock.h"
#include "events/window_table.h"
#include "events/wired_game.h"
#include "icon_pixels.h"
#include "qt/beside_place.h"
#include "qt/binder.h"
#include "qt/qt_platform.h"
#include "qt/widgets.h"
#include "qt/zoom.h"
#include "windows/views.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {
// The window icon from its pixels made at build time: drawing its SVG here would
// cost start-up a renderer and Qt's painting threads.
QIcon Window_icon()
{
    QIcon icon;
    for (const IconPixels& p : kIconPixels)
        icon.addPixmap(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(p.argb), p.size, p.size, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}
}

int Run_game(QApplication& app, const std::function<void(const Pictures&)>& when_shown)
{
    Assets_init();
    QApplication::setWindowIcon(Window_icon());
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.yukiakari.Yukiakari"));
    Pictures pictures(app.devicePixelRatio());
    Binder* binder = nullptr;
    QtPlatform platform(
        [&] {
            if (binder) binder->sync();
        },
        [&] { return binder ? binder->shown_window() : nullptr; });
    WiredGame g(platform);
    Binder bound(g, pictures);
    binder = &bound;
    bound.start_zoom(app.devicePixelRatio());

    // However the game ends, the worker stops rendering and the save folder is free
    // again before the process ends.
    std::unique_ptr<SaveFolderLock> folder_lock;
    platform.before_end = [&] {
        pictures.stop();
        folder_lock.reset();
    };
    folder_lock = Save_folder_lock(g);
    Events_load(g);
    // The title opens in the middle of the screen, with room on its right for the map
    // beside the field window that takes its place, where the screen has that room.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const QSize title = Window_room(g.title, Zoom_percent(), Assumed_frame());
    const int map = kBesideGap + Window_room(g.map, Zoom_percent(), Assumed_frame()).width();
    const int width = title.width() + (title.width() + map <= screen.width() ? map : 0);
    g.title.left = screen.x() + (screen.width() - width) / 2;
    g.title.top = screen.y() + (screen.height() - title.height()) / 2;
    Title_show(g);
    bound.sync();
    if (when_shown) QTimer::singleShot(0, &app, [&when_shown, &pictures] { when_shown(pictures); });
    // Once the title is painted (a turn of the event loop later), every picture of the
    // field, the shop and the map is rendered on the worker, so that play never waits for one.
    QTimer::singleShot(0, &app,
                       [&app, &pictures] { QTimer::singleShot(0, &app, [&pictures] { pictures.render_ahead(); }); });
    return QApplication::exec();
}
