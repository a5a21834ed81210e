#include "qt/zoom.h"

#include "windows/controls.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sys/stat.h>

namespace {
// The one zoom of the front end: every widget reads it as it is built.
int zoom_percent = kZoomNone;

constexpr const char* kZoomKey = "zoom";
// A menu bar's height at 100 %, with room to spare: the style's own is known only once one is shown.
constexpr int kMenuBarPixels = 26;

bool is_step(int percent) { return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end(); }

// True when the settings file may be read or written: a regular file, or none
// yet. A link (to data.dat, to a device) is never written through and a pipe
// never waited on; anything else is told on the error output and left alone.
bool settings_file_usable()
{
    const QByteArray path = QFile::encodeName(Settings_file());
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0 ? S_ISREG(info.st_mode) : errno == ENOENT) return true;
    std::fprintf(stderr, "%s is not a regular file: the zoom is neither read from it nor kept in it\n",
                 path.constData());
    return false;
}

// The step the settings file keeps, if it holds one and can be read.
std::optional<int> kept_zoom()
{
    if (!settings_file_usable()) return std::nullopt;
    const QSettings settings(Settings_file(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return std::nullopt;
    bool ok = false;
    const int percent = settings.value(kZoomKey).toInt(&ok);
    if (ok && is_step(percent)) return percent;
    return std::nullopt;
}
}

std::optional<int> Zoom_from_environment()
{
    const QByteArray value = qgetenv("YUKIAKARI_ZOOM");
    if (value.isEmpty()) return std::nullopt;
    bool ok = false;
    const int percent = value.trimmed().toInt(&ok);
    if (ok && is_step(percent)) return percent;
    std::fprintf(stderr,
                 "YUKIAKARI_ZOOM=%s is not one of the zoom steps (100, 125, 150, 175, 200, 250, 300): ignored\n",
                 value.constData());
    return std::nullopt;
}

double Zoom() { return zoom_percent / 100.0; }
int Zoom_percent() { return zoom_percent; }
void Set_zoom(int percent) { zoom_percent = percent; }

int Twips_to_pixels(int twips, int percent)
{
    return static_cast<int>(std::lround(twips * percent / (double(kTwipsPerPixel) * 100.0)));
}

int Zoom_step(int direction, const std::function<bool(int)>& fits)
{
    if (direction == 0) return kZoomNone;
    const auto now = std::find(kZoomSteps.begin(), kZoomSteps.end(), zoom_percent);
    if (now == kZoomSteps.end()) return zoom_percent;
    if (direction < 0) return now == kZoomSteps.begin() ? zoom_percent : *(now - 1);
    // Larger steps only grow: the first one that does not fit ends the way up.
    return now + 1 != kZoomSteps.end() && fits(*(now + 1)) ? *(now + 1) : zoom_percent;
}

QString Zoom_refusal(int direction)
{
    if (direction > 0)
        return zoom_percent == kZoomSteps.back() ? QStringLiteral("これ以上大きくできません。")
                                                 : QStringLiteral("これ以上大きくすると画面に入りません。");
    if (direction < 0) return QStringLiteral("これ以上小さくできません。");
    return {};
}

QSize Window_room(const FormModel& form, int percent, const QMargins& frame)
{
    const int width = Twips_to_pixels(form.window->width, percent);
    const int height = Twips_to_pixels(form.window->height, percent) +
                       (Form_has_menu(form) ? static_cast<int>(std::lround(kMenuBarPixels * percent / 100.0)) : 0);
    return QSize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
}

QMargins Assumed_frame() { return QMargins(8, 40, 8, 8); }

QMargins Window_frame(const QWidget* w)
{
    if (!w || !w->isVisible() || w->frameGeometry() == w->geometry()) return Assumed_frame();
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

int Start_zoom(qreal device_ratio, const std::function<bool(int)>& fits, const std::function<bool(int)>& first_fits)
{
    if (const std::optional<int> set = Zoom_from_environment()) return *set;
    if (const std::optional<int> kept = kept_zoom()) {
        // Chosen on a larger screen: the largest step that fits this one.
        int percent = kZoomNone;
        for (int step : kZoomSteps)
            if (step <= *kept && fits(step)) percent = step;
        return percent;
    }
    int percent = kZoomNone;
    if (device_ratio <= 1.0)
        for (int step : kZoomSteps)
            if (first_fits(step)) percent = step;
    Keep_zoom(percent);
    return percent;
}

void Keep_zoom(int percent)
{
    if (!qgetenv("YUKIAKARI_ZOOM").isEmpty() || !settings_file_usable()) return;
    QSettings settings(Settings_file(), QSettings::IniFormat);
    settings.setValue(kZoomKey, percent);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::fprintf(stderr, "the zoom could not be kept in %s\n", qPrintable(Settings_file()));
}

QString Settings_file()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/yukiakari/yukiakari.ini");
}
