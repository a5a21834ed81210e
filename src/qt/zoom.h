#pragma once
// The player's zoom: every window of the game drawn larger in steps, for large
// screens. Places and sizes from the layout tables, fonts and pictures all scale
// by it; it is kept for the next run in a settings file of its own.
#include <QMargins>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>

struct FormModel;
class QWidget;

// The zoom's steps, in percent of the layout tables' size.
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};
inline constexpr int kZoomNone = 100;

// The zoom now, as a factor of the layout tables' size (1 at 100 %), and in percent.
double Zoom();
int Zoom_percent();
// Sets the zoom for every window built from now on.
void Set_zoom(int percent);

// The zoom now is `percent` while this lives: a window drawn at a zoom of its own
// (the map, made smaller beside the field) is built and brought up to date under it.
class ZoomScope {
public:
    explicit ZoomScope(int percent) : before_(Zoom_percent()) { Set_zoom(percent); }
    ~ZoomScope() { Set_zoom(before_); }
    ZoomScope(const ZoomScope&) = delete;
    ZoomScope& operator=(const ZoomScope&) = delete;

private:
    int before_;
};

// Twips (15 to the pixel at 100 %) as pixels at a zoom.
int Twips_to_pixels(int twips, int percent);

// The next step from the zoom now in `direction` (+1 larger, -1 smaller) at which
// `fits` holds; the zoom now when there is none. Direction 0 goes back to 100 %.
int Zoom_step(int direction, const std::function<bool(int percent)>& fits);
// What the player is told when a step in `direction` is not taken: the end of the
// steps, or a larger step that would not fit the screen. Empty for Ctrl+0, which has no end.
QString Zoom_refusal(int direction);

// The room a window takes on screen at a zoom: its client area, a menu bar when
// it has one, and the window system's frame around it.
QSize Window_room(const FormModel& form, int percent, const QMargins& frame);
// Frame margins to count on before the window system has framed a window.
QMargins Assumed_frame();
// A window's frame from the window system, or the one assumed until it has framed it.
QMargins Window_frame(const QWidget* w);

// The step YUKIAKARI_ZOOM sets, for scripts and tests; another value is told on the error output and set aside.
std::optional<int> Zoom_from_environment();

// The zoom a run starts at: YUKIAKARI_ZOOM when set; else the step last chosen
// (from the settings file), lowered to the largest step that `fits`; else, on the
// first run, the largest step at which `first_fits` holds (100 % on a desktop
// that already scales, `device_ratio` above 1), which is kept for the next run.
int Start_zoom(qreal device_ratio, const std::function<bool(int)>& fits, const std::function<bool(int)>& first_fits);
// Keeps the zoom for the next run, unless YUKIAKARI_ZOOM sets it; a settings file
// that cannot be written is told on the error output and otherwise ignored. The
// settings file is read and written only when it is a regular file or absent:
// never through a link, never a pipe or a device.
void Keep_zoom(int percent);
// The settings file: yukiakari/yukiakari.ini in the XDG config folder.
QString Settings_file();
