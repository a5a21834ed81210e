#include "qt/form_widget.h"

#include "qt/look.h"
#include "qt/widgets.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QMenuBar>

FormWidget::FormWidget(const WindowLayout& w, bool with_menu, std::function<void()> on_close)
    : on_close_(std::move(on_close))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(w.caption));
    setObjectName(QString::fromUtf8(w.name));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour(w.back));
    setPalette(pal);
    make_inside(w, with_menu);
}

void FormWidget::make_inside(const WindowLayout& w, bool with_menu)
{
    delete menu_bar_;
    delete client_;
    menu_bar_ = nullptr;
    if (with_menu) {
        menu_bar_ = new QMenuBar(this);
        menu_bar_->setFont(game_font(9));
        menu_bar_->show();
    }
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->show();
    client_size_ = QSize(px(w.width), px(w.height));
    place_client();
}

void FormWidget::place_client()
{
    const int menu_height = menu_bar_ ? menu_bar_->sizeHint().height() : 0;
    if (menu_bar_) menu_bar_->setGeometry(0, 0, client_size_.width(), menu_height);
    client_->setGeometry(0, menu_height, client_size_.width(), client_size_.height());
    setFixedSize(client_size_.width(), client_size_.height() + menu_height);
}

void FormWidget::closeEvent(QCloseEvent* e)
{
    e->ignore();
    on_close_();
}

void FormWidget::hideEvent(QHideEvent* e)
{
    // A hidden window keeps its backing store (a picture of the whole window, shared with the
    // window system) while it is small, so that showing it again needs no paint; at a zoom it
    // is several megabytes, and the window gives it back and is painted afresh when shown.
    // It keeps a store of one pixel: an empty size is not one the window system can make
    // (X11 reads it as 65535 by 65535 pixels and fails to share 16 GiB).
    constexpr qreal kKeptBytes = 2 * 1024 * 1024;
    QBackingStore* store = backingStore();
    const qreal dpr = devicePixelRatioF();
    if (!e->spontaneous() && store && store->size().width() * store->size().height() * 4 * dpr * dpr > kKeptBytes)
        store->resize(QSize(1, 1));
    QWidget::hideEvent(e);
}
