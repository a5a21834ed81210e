#pragma once
// Keeps real Qt windows equal to the game's window models, and turns clicks
// and key presses into the game's event handlers. Every window of the game's
// window table is built here, when it is first shown.
#include "qt/control_kinds.h"
#include "qt/input_gate.h"
#include "qt/pictures.h"
#include "windows/controls.h"

#include <QObject>
#include <bitset>
#include <deque>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
struct Game;

class Binder : public QObject {
public:
    Binder(Game& g, Pictures& pictures);
    // Keys typed ahead that are kept at most.
    static constexpr std::size_t kKeysAhead = 2;
    // The game's key codes lie below this (letters, Enter, Escape, the arrows, F1).
    static constexpr int kKeyCodes = 256;
    // Pixels between a window and the one it stands beside.
    static constexpr int kBesideGap = 8;
    ~Binder() override;

    // Brings every window and widget up to date with its model.
    void sync();
    // The real window and widget of a model, for dialogs and tests.
    QWidget* window(const FormModel& form);
    QWidget* widget(const Control& control) const;
    QAction* action(const Control& menu_item) const;
    // The window the player sees now (parent of dialogs), or null.
    QWidget* shown_window() const;
    // Runs a handler the way a player's input does: never inside another one.
    // Input that arrives while it runs is discarded, but for the keys a window
    // lets the player type ahead (the field's steps and turns): up to two are kept
    // and handled in order afterwards, while the window took them as the handler
    // began and still takes them, and no dialog has come up meanwhile.
    void dispatch(const std::function<void()>& handler);
    // Sets the zoom a run starts at (see Start_zoom), for a screen of `device_ratio`.
    void start_zoom(qreal device_ratio);
    // The zoom's keys: one step larger (+1) or smaller (-1), or back to 100 % (0);
    // a step at which a window would not fit on the screen is not taken, and a step
    // not taken is told in a notice over the window shown. Kept for the next run.
    void zoom_by(int direction);
    // Builds every window's inside again at `percent`, each as its model stands,
    // the focus where it was.
    void apply_zoom(int percent);
    // Whether every window, framed, fits the screen's available area at `percent`,
    // and a window beside another fits beside it, drawn at its smallest where need be.
    bool zoom_fits(int percent) const;
    // The same, and each window beside another fits beside it with a margin.
    bool zoom_fits_side_by_side(int percent) const;
    // A close request from the window system: answered by the game now, or
    // after the running handler when one runs.
    void close_request(FormModel& form);

protected:
    // Routes key presses to the window's and the focused control's key handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window {
        FormModel* model;
        std::unique_ptr<QWidget> widget;
        std::vector<BoundControl> controls;
        int focus_applied = 0;
        const Window* owner;  // the window it stands beside, or null; it is shown only while that one is
        bool beside_screen = false;  // it stands beside whichever screen is shown instead
        bool (*key_ahead)(Game&, int) = nullptr;  // the keys it lets the player type ahead
        std::bitset<kKeyCodes> ahead_at_start;     // those it let be typed ahead as the running handler began
        int percent = 0;  // the zoom its inside is built at: the zoom now, or less beside a window with no room
    };
    struct KeyAhead {
        const Window* window;
        int code;
    };

    // Keeps a key typed ahead; true when it was taken (kept, or dropped as one too many).
    // One typed during a handler is kept only if its window let it be typed ahead both as
    // the handler began and after it: none crosses a battle's start or end.
    bool keep_ahead(const Window& w, int code);
    // Handles the next key typed ahead once no handler runs.
    void take_key_ahead();

    void build(Window& w);
    // Makes a window's inside afresh at `percent`, from its model.
    void rebuild(Window& w, int percent);
    void make_controls(Window& w, const KindContext& kinds);
    void sync_controls(const Window& w);
    bool shown(const Window& w) const;
    static bool stands_beside(const Window& w) { return w.owner || w.beside_screen; }
    // The window `w` stands beside now, or null.
    const Window* owner_of(const Window& w) const;
    // Places a window beside its owner (see Place_beside), drawn smaller where need be.
    void place_beside(Window& w);
    // Moves a window's place in its model so that it lies wholly on its screen.
    void keep_on_screen(Window& w);
    void take_positions();
    const Window* window_of(const QWidget* widget) const;
    const BoundControl* bound(const QObject* widget) const;

    Game& g_;
    Pictures& pictures_;
    std::vector<Window> windows_;
    std::deque<KeyAhead> ahead_;
    bool take_scheduled_ = false;
    bool dialog_shown_ = false;  // since the last handler began
    InputGate gate_;
    KindContext kinds_;
    // The pictures of a window drawn at a zoom of its own (the map, made smaller beside the field).
    Pictures side_pictures_;
    KindContext side_kinds_;
};
