#pragma once
// Where the game's windows go on the screen: each at its model's place, wholly on its
// screen; one that stands beside another level with it and drawn smaller where need be;
// and whether a zoom lets every window fit the screen.
#include "qt/bound_windows.h"

#include <functional>

class WindowPlacement {
public:
    // `redraw_at` builds a window's inside again at another zoom and brings it up to date.
    WindowPlacement(BoundWindows& windows, std::function<void(BoundWindow&, int percent)> redraw_at);

    // Moves a window to its model's place, first moved so that it lies wholly on its screen.
    void place(BoundWindow& w);
    // Places a window beside its owner (see Place_beside), drawn smaller where need be.
    void place_beside(BoundWindow& w);
    // A window has moved or changed size: those that stand beside it, and those that follow the
    // screen beside which it stands, are placed again.
    void owner_moved(const QWidget* window);
    // Keeps where the player has moved each visible window in its model.
    void take_positions();

    // Whether every window, framed, fits the screen's available area at `percent`,
    // and a window beside another fits beside it, drawn at its smallest where need be.
    bool fits(int percent) const;
    // The same, and each window beside another fits beside it with a margin.
    bool fits_side_by_side(int percent) const;

private:
    // Moves a window's place in its model so that it lies wholly on its screen.
    static void keep_on_screen(BoundWindow& w);

    BoundWindows& windows_;
    std::function<void(BoundWindow&, int percent)> redraw_at_;
};
