/*
 * Keeps one page shown at a time in a window of that page's caption and size, and hands the window
 * manager's close requests to the caller's function instead of closing.
 */
#include "qt/stage_window.h"

#include <QCloseEvent>

StageWindow::StageWindow(std::function<void()> on_close) : on_close_(std::move(on_close))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("stage"));
}

void StageWindow::show_page(QWidget* page)
{
    if (page_ == page) return;
    if (page_) page_->hide();
    page_ = page;
    setWindowTitle(page->windowTitle());
    setFixedSize(page->size());
    page->move(0, 0);
    page->show();
}

void StageWindow::closeEvent(QCloseEvent* e)
{
    // Ignored, so the window stays open; whatever follows is left to on_close_.
    e->ignore();
    on_close_();
}
