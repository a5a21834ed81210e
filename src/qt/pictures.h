#pragma once
// The pictures of the image lists, rendered from their embedded SVG files at
// their exact pixel size (at the screen's pixel ratio and the zoom) and kept
// packed. Terrain, backgrounds, the shop and the map's marks are rendered ahead
// on a worker thread once the game has shown its title (render_ahead), so play
// never waits for a render; only the few most recent enemy pictures are kept,
// each rendered on the worker when its enemy appears, so a battle's screen comes
// up at once and its enemy a moment later.
#include "qt/packed_picture.h"
#include "windows/image_lists.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class Pictures : public QObject {
public:
    // Rendered for a screen of `device_pixel_ratio` at the zoom now.
    explicit Pictures(qreal device_pixel_ratio = 1.0);
    // Waits for a render of its own that is under way; its picture is dropped.
    ~Pictures() override;

    // Picture `index` (1-based) of `list`, rendered now if need be; a picture that cannot
    // be loaded is a fault of the build.
    const PackedPicture& get(ImageList list, int index);
    // The same picture, or null while it is still rendering on the worker (ahead, or
    // an enemy's, whose render is started here once however often it is asked for):
    // `arrived` runs on this thread when the picture is there, unless `receiver` is
    // gone by then. Another picture not rendered ahead is rendered at once, as get()
    // does. With `may_start` false an enemy picture that is neither there nor
    // rendering is only null.
    const PackedPicture* request(ImageList list, int index, QObject* receiver, std::function<void()> arrived,
                                 bool may_start = true);
    // Starts rendering every picture but the enemies' on the worker, behind any
    // render asked for meanwhile; again at the new zoom after rezoom().
    void render_ahead();
    // As the program ends: renders not begun yet are dropped, one under way is finished
    // and not handed over, and the worker's thread is joined. Nothing renders after it.
    void stop();
    // Waits until no render is under way and every arrival has been handled, for tests and benchmarks.
    void wait_for_renders();

    // After the zoom has changed: pictures are rendered afresh at the new one. A render
    // under way is done again when it arrives, for whoever waits for it.
    void rezoom();

    qreal device_ratio() const { return device_ratio_; }
    int cached() const { return static_cast<int>(cache_.size()); }
    // Renders started on the worker so far.
    int renders() const { return renders_; }

private:
    static constexpr int kEnemiesKept = 2;
    using Key = std::pair<ImageList, int>;
    struct Entry {
        PackedPicture picture;
        long last_use = 0;
    };
    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void()> arrived;
    };
    // Renders on the worker; a render asked for by someone waiting goes before those rendered ahead.
    void start_render(Key key, bool ahead = false);
    void arrive(Key key, PackedPicture picture);
    void forget_old_enemies();

    bool ahead_ = false;  // render_ahead() was asked for
    qreal device_ratio_;
    qreal dpr_;  // the pixels per logical pixel pictures are rendered at
    long uses_ = 0;
    int renders_ = 0;
    std::map<Key, Entry> cache_;
    std::map<Key, std::vector<Waiter>> rendering_;  // enemy renders under way, with who waits for them
    // Set when this goes away: a render not begun yet is then skipped.
    std::shared_ptr<std::atomic<bool>> gone_ = std::make_shared<std::atomic<bool>>(false);
};

// The pictures are compiled into the game's static library: registers them (once) before first use.
void Assets_init();

// Renders one picture on any thread; returns a null image when its file is missing or not valid SVG.
QImage Picture_image(ImageList list, int index, qreal device_pixel_ratio);
