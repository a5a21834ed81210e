#include "qt/pictures.h"

#include "qt/zoom.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QThreadPool>
#include <algorithm>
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

// Rendered through Qt's SVG image plugin, loaded with the first picture rather
// than with the program: start-up reads no SVG.
QImage Picture_image(ImageList list, int index, qreal dpr)
{
    Assets_init();
    const ImageListInfo info = Image_list_info(list);
    QImageReader reader(Image_list_file(list, index), "svg");
    // Onto every pixel of the image, also where its size at the ratio is not a whole number
    // of pixels: an opaque picture stays opaque to its last row.
    reader.setScaledSize(QSize(info.width, info.height) * dpr);
    QImage image = reader.read();
    if (image.isNull()) return {};
    image.convertTo(QImage::Format_ARGB32_Premultiplied);  // in place when it is so already
    // Where two shapes meet between pixels (at a zoom), their smoothed edges leave a pixel
    // a little see-through: an opaque picture takes their colour with no see-through at all.
    // Done in place: a copy of a large picture would raise the game's peak memory.
    if (info.opaque)
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) row[x] = qUnpremultiply(row[x]) | 0xFF000000u;
        }
    image.setDevicePixelRatio(dpr);
    return image;
}

namespace {
bool is_enemy(ImageList list)
{
    return list == ImageList::teki1 || list == ImageList::teki2 || list == ImageList::teki3;
}

[[noreturn]] void missing(ImageList list, int index)
{
    std::fprintf(stderr, "picture missing: %s\n", qPrintable(Image_list_file(list, index)));
    if (!QImageReader::supportedImageFormats().contains("svg"))
        std::fprintf(stderr, "Qt's SVG image plugin is not installed (Debian: libqt6svg6)\n");
    std::abort();
}

// The one worker thread for enemy pictures, made at the first render, not at start-up.
// It ends when it has been idle a while, and is waited for when the program ends.
QThreadPool& Worker()
{
    static QThreadPool pool;
    static const bool set = [] {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(5000);
        return true;
    }();
    (void)set;
    return pool;
}
}

Pictures::Pictures(qreal device_pixel_ratio) : device_ratio_(device_pixel_ratio), dpr_(device_pixel_ratio * Zoom()) {}

void Pictures::rezoom()
{
    const qreal ratio = device_ratio_ * Zoom();
    if (qFuzzyCompare(ratio, dpr_)) return;
    dpr_ = ratio;
    cache_.clear();
    if (ahead_) render_ahead();
}

void Pictures::render_ahead()
{
    ahead_ = true;
    // In the order play needs them: the view, the shop, then the map's marks from the largest.
    for (ImageList list :
         {ImageList::haikei, ImageList::obje1, ImageList::obje2, ImageList::obje3, ImageList::obje4, ImageList::shop,
          ImageList::chizu32, ImageList::chizu24, ImageList::chizu16, ImageList::chizu12, ImageList::chizu8})
        for (int index = 1; index <= Image_list_info(list).count; ++index) {
            const Key key{list, index};
            if (!cache_.contains(key) && !rendering_.contains(key)) start_render(key, true);
        }
}

Pictures::~Pictures()
{
    if (rendering_.empty()) return;
    *gone_ = true;
    Worker().waitForDone();  // a render begun still posts to this; after this, none does
}

void Pictures::stop()
{
    if (renders_ == 0) return;  // the worker was never started
    *gone_ = true;
    Worker().clear();
    Worker().waitForDone();
}

const PackedPicture& Pictures::get(ImageList list, int index)
{
    Entry& e = cache_[{list, index}];
    e.last_use = ++uses_;
    if (e.picture.isNull()) {
        e.picture = PackedPicture(Picture_image(list, index, dpr_));
        if (e.picture.isNull()) missing(list, index);
        if (is_enemy(list)) forget_old_enemies();
    }
    return e.picture;
}

const PackedPicture* Pictures::request(ImageList list, int index, QObject* receiver, std::function<void()> arrived,
                                       bool may_start)
{
    const Key key{list, index};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.last_use = ++uses_;
        return &it->second.picture;
    }
    if (!rendering_.contains(key)) {
        if (!is_enemy(list)) return &get(list, index);  // not rendered ahead: at once
        if (!may_start) return nullptr;
        start_render(key);
    }
    std::vector<Waiter>& waiters = rendering_[key];
    const auto same = [&](const Waiter& w) { return w.receiver == receiver; };
    if (std::none_of(waiters.begin(), waiters.end(), same)) waiters.push_back({receiver, std::move(arrived)});
    return nullptr;
}

void Pictures::start_render(Key key, bool ahead)
{
    Assets_init();
    ++renders_;
    rendering_.try_emplace(key);  // under way until it arrives
    const int priority = ahead ? 0 : 1;
    Worker().start(
        [this, key, dpr = dpr_, gone = gone_] {
            if (*gone) return;
            PackedPicture picture(Picture_image(key.first, key.second, dpr));
            QMetaObject::invokeMethod(
                this, [this, key, picture = std::move(picture)]() mutable { arrive(key, std::move(picture)); },
                Qt::QueuedConnection);
        },
        priority);
}

// On the GUI thread: the rendered picture joins the cache and those who waited for it are told.
void Pictures::arrive(Key key, PackedPicture picture)
{
    if (picture.isNull()) missing(key.first, key.second);
    if (!qFuzzyCompare(picture.devicePixelRatio(), dpr_)) {
        start_render(key);  // begun before the zoom changed
        return;
    }
    auto node = rendering_.extract(key);
    Entry& e = cache_[key];
    e.picture = std::move(picture);
    e.last_use = ++uses_;
    forget_old_enemies();
    for (const Waiter& w : node.mapped())
        if (w.receiver) w.arrived();
}

void Pictures::wait_for_renders()
{
    while (!rendering_.empty()) {
        Worker().waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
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
