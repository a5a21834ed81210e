#pragma once
// The one top-level window for the game's screens that take each other's place
// (title, field, shop, status). Each screen is a page inside it; the window
// takes the shown page's caption and size. One window keeps one window-system
// backing store for all of them, reused from screen to screen, where a window
// each kept one each, a megabyte apiece, for as long as the game ran.
#include <QWidget>
#include <functional>

class StageWindow : public QWidget {
public:
    explicit StageWindow(std::function<void()> on_close);
    // Shows `page`, a child of this window, with its caption and size; the page shown before is hidden.
    void show_page(QWidget* page);
    QWidget* page() const { return page_; }

protected:
    // A close request from the window manager (close box, Alt+F4) goes to the game.
    void closeEvent(QCloseEvent* e) override;

private:
    std::function<void()> on_close_;
    QWidget* page_ = nullptr;
};
