#pragma once
// The game's windows, each tied to its real Qt window once that is built, and the
// questions the front end asks of them: which is shown, which one stands beside
// which, which window or control a widget belongs to.
#include "qt/control_kinds.h"

#include <QWidget>
#include <memory>
#include <vector>

class QAction;
struct Game;

struct BoundWindow {
    FormModel* model = nullptr;
    std::unique_ptr<QWidget> widget;  // null until the window is first shown (or asked for)
    std::vector<BoundControl> controls;
    int focus_applied = 0;
    const BoundWindow* owner = nullptr;  // the window it stands beside, or null; it is shown only while that one is
    bool beside_screen = false;          // it stands beside whichever screen is shown instead
    int percent = 0;  // the zoom its inside is built at: the zoom now, or less beside a window with no room
};

class BoundWindows {
public:
    // One for each window of the game's window table, none built yet.
    explicit BoundWindows(Game& g);
    BoundWindows(const BoundWindows&) = delete;
    BoundWindows& operator=(const BoundWindows&) = delete;

    std::vector<BoundWindow>::iterator begin() { return windows_.begin(); }
    std::vector<BoundWindow>::iterator end() { return windows_.end(); }
    std::vector<BoundWindow>::const_iterator begin() const { return windows_.begin(); }
    std::vector<BoundWindow>::const_iterator end() const { return windows_.end(); }
    std::size_t size() const { return windows_.size(); }
    BoundWindow& operator[](std::size_t i) { return windows_[i]; }

    static bool stands_beside(const BoundWindow& w) { return w.owner || w.beside_screen; }
    // The window `w` stands beside now, or null.
    const BoundWindow* owner_of(const BoundWindow& w) const;
    bool shown(const BoundWindow& w) const;
    // The window the player sees now (parent of dialogs), or null.
    QWidget* shown_window() const;

    BoundWindow* of_model(const FormModel& form);
    // The window a widget lies in, or null for dialogs and menus of their own.
    const BoundWindow* window_of(const QWidget* widget) const;
    const BoundControl* bound(const QObject* widget) const;
    QWidget* widget(const Control& control) const;
    QAction* action(const Control& menu_item) const;

private:
    std::vector<BoundWindow> windows_;
};
