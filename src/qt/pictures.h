#pragma once
// The pictures of the image lists, rendered from their embedded SVG files at
// their exact pixel size on first use. Terrain and backgrounds stay cached;
// only the few most recent enemy pictures are kept, so memory stays small.
#include "windows/image_lists.h"

#include <QPixmap>
#include <map>
#include <utility>

class Pictures {
public:
    explicit Pictures(qreal device_pixel_ratio = 1.0) : dpr_(device_pixel_ratio) {}
    // Picture `index` (1-based) of `list`; a picture that cannot be loaded is a fault of the build.
    const QPixmap& get(ImageList list, int index);
    int cached() const { return static_cast<int>(cache_.size()); }

private:
    static constexpr int kEnemiesKept = 2;
    struct Entry {
        QPixmap pixmap;
        long last_use = 0;
    };
    void forget_old_enemies();

    qreal dpr_;
    long uses_ = 0;
    std::map<std::pair<ImageList, int>, Entry> cache_;
};

// The pictures are compiled into the game's static library: registers them (once) before first use.
void Assets_init();

// Renders one picture; returns a null pixmap when its file is missing or not valid SVG.
QPixmap Picture_render(ImageList list, int index, qreal device_pixel_ratio);
