#include "qt/pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

void Assets_init()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)done;
}

QPixmap Picture_render(ImageList list, int index, qreal dpr)
{
    Assets_init();
    QSvgRenderer renderer(Image_list_file(list, index));
    if (!renderer.isValid()) return {};
    const ImageListInfo info = Image_list_info(list);
    QPixmap pixmap(QSize(info.width, info.height) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, info.width, info.height));
    return pixmap;
}

namespace {
bool is_enemy(ImageList list)
{
    return list == ImageList::teki1 || list == ImageList::teki2 || list == ImageList::teki3;
}
}

const QPixmap& Pictures::get(ImageList list, int index)
{
    Entry& e = cache_[{list, index}];
    e.last_use = ++uses_;
    if (e.pixmap.isNull()) {
        e.pixmap = Picture_render(list, index, dpr_);
        if (e.pixmap.isNull()) {
            std::fprintf(stderr, "picture missing: %s\n", qPrintable(Image_list_file(list, index)));
            std::abort();
        }
        if (is_enemy(list)) forget_old_enemies();
    }
    return e.pixmap;
}

void Pictures::forget_old_enemies()
{
    int enemies = 0;
    for (auto& [key, e] : cache_) enemies += is_enemy(key.first);
    while (enemies > kEnemiesKept) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (is_enemy(it->first.first) && (oldest == cache_.end() || it->second.last_use < oldest->second.last_use))
                oldest = it;
        cache_.erase(oldest);
        --enemies;
    }
}
