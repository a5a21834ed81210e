#pragma once
// A top-level window of the game: fixed size, its caption in the title bar,
// and under it the menu bar when the window has a menu. A close request from
// the window manager (its close box, Alt+F4) goes to the game, which decides
// whether the program ends.
#include "windows/controls.h"

#include <QWidget>
#include <functional>

class QMenuBar;

class FormWidget : public QWidget {
public:
    FormWidget(const WindowLayout& w, bool with_menu, std::function<void()> on_close);
    // Where the layout's controls go: the area below the menu bar.
    QWidget* client() const { return client_; }
    QMenuBar* menu_bar() const { return menu_bar_; }
    // Makes the menu bar (if any) and the empty client area afresh at the zoom now;
    // whatever was inside them goes.
    void make_inside(const WindowLayout& w, bool with_menu);
    // Places the client area under the menu bar, whose height is known once its menus are in it.
    void place_client();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    std::function<void()> on_close_;
    QWidget* client_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    QSize client_size_;
};
