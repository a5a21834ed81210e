#include "qt/widgets.h"

#include "qt/cover.h"
#include "qt/zoom.h"
#include "windows/controls.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
QRectF device_rect(const QRect& r, qreal dpr) { return QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr); }

// The device pixels wholly inside a rectangle; none when it holds no whole one.
QRect inner_pixels(const QRectF& r)
{
    const QPoint from(int(std::ceil(r.left())), int(std::ceil(r.top())));
    const QPoint to(int(std::floor(r.right())), int(std::floor(r.bottom())));
    return to.x() > from.x() && to.y() > from.y() ? QRect(from, to - QPoint(1, 1)) : QRect();
}
}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent, Pictures& pictures, QColor back)
    : QWidget(parent), pictures_(pictures), back_(back), zoom_(Zoom())
{
}

QRect CanvasWidget::on_widget(const QRect& r) const
{
    // Edges fall where a picture's pixels do: on the nearest whole pixel.
    if (zoom_ == 1.0) return r;
    const auto at = [this](int v) { return qRound(v * zoom_); };
    return QRect(QPoint(at(r.left()), at(r.top())), QPoint(at(r.right() + 1) - 1, at(r.bottom() + 1) - 1));
}

QRegion CanvasWidget::on_widget(const QRegion& region) const
{
    if (zoom_ == 1.0) return region;
    QRegion out;
    for (const QRect& r : region) out += on_widget(r);
    return out;
}

QPoint CanvasWidget::at(std::size_t i) const
{
    const DrawOp& op = box_->ops[i];
    // The first drawing stays where it is when it is a whole background: the rest stand on it.
    const bool on_ground = i > 0 && Image_list_info(box_->ops[0].list).opaque;
    return QPoint(op.x, op.y + (on_ground ? nudge_y_ : 0));
}

QRect CanvasWidget::place(std::size_t i) const
{
    const ImageListInfo info = Image_list_info(box_->ops[i].list);
    return QRect(at(i), QSize(info.width, info.height));
}

void CanvasWidget::start_nudge()
{
    // A jolt within a step's pause: the drawings jump toward the hero (14 pixels at the
    // peak, in the model's pixels, so as far at every zoom), rebound past rest and settle.
    constexpr double kNudgeSwing = 20.0;
    constexpr int kNudgeMs = 240;
    if (!nudge_) {
        nudge_ = new QVariantAnimation(this);
        nudge_->setStartValue(0.0);
        nudge_->setEndValue(1.0);
        nudge_->setDuration(kNudgeMs);
        connect(nudge_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            const double t = v.toDouble();
            const int y = static_cast<int>(std::lround(kNudgeSwing * std::sin(3 * M_PI * t) * (1 - t) * (1 - t)));
            if (y == nudge_y_) return;
            nudge_y_ = y;
            update(on_widget(shown_));
        });
        connect(nudge_, &QVariantAnimation::finished, this, [this] {
            nudge_y_ = 0;
            update(on_widget(shown_));
        });
    }
    nudge_->stop();
    nudge_->start();
}

void CanvasWidget::sync(const PictureBox& box)
{
    box_ = &box;
    if (box.nudges != nudges_) {
        nudges_ = box.nudges;
        if (isVisible()) start_nudge();
    }
    // Only the part of the canvas that shows through its frame is painted.
    const QRect shown = box.visible_w > 0 ? QRect(box.visible_x, box.visible_y, box.visible_w, box.visible_h) : rect();
    const bool afresh = shown != shown_ || box.generation != generation_ || box.ops.size() < synced_;
    shown_ = shown;
    generation_ = box.generation;
    if (afresh) {
        synced_ = 0;
        update(on_widget(shown_));
    }
    for (; synced_ < box.ops.size(); ++synced_) {
        // An enemy picture not there yet starts rendering; what it covers is painted when it arrives.
        const PackedPicture* picture = request(box.ops[synced_], true);
        if (picture && !afresh) update_covered(synced_, *picture);
    }
}

void CanvasWidget::update_covered(std::size_t i, const PackedPicture& picture)
{
    update(on_widget(picture.covered(at(i)) & shown_));
}

const PackedPicture* CanvasWidget::request(const DrawOp& op, bool may_start)
{
    return pictures_.request(
        op.list, op.index, this, [this, list = op.list, index = op.index] { arrived(list, index); }, may_start);
}

void CanvasWidget::arrived(ImageList list, int index)
{
    if (!box_) return;
    for (std::size_t i = 0; i < box_->ops.size(); ++i) {
        const DrawOp& op = box_->ops[i];
        if (op.list == list && op.index == index)
            if (const PackedPicture* picture = request(op, false)) update_covered(i, *picture);
    }
}

// The drawings in order over the canvas's colour, only where the paint reaches
// and only what is not hidden under opaque parts of the drawings over it.
// No render is started here: with more enemies on one canvas than are kept, an
// arrival would push out a picture that the next one needs, and renders would
// chase one another for ever.
void CanvasWidget::paintEvent(QPaintEvent* e)
{
    QPainter painter(this);
    const QRegion region = e->region() & on_widget(shown_);
    if (region.isEmpty()) return;
    const QRect area = region.boundingRect();
    // Pictures are drawn by whole tiles: what falls outside the region (under the frame's border) is cut off.
    painter.setClipRegion(region);
    const std::vector<DrawOp> none;
    const std::vector<DrawOp>& ops = box_ ? box_->ops : none;
    // From the front drawing to the back one: which tiles of each show. Pixels outside
    // the region are not painted, so they count as hidden. The drawings' places are
    // the model's pixels, `ratio` device pixels each at the zoom.
    const qreal dpr = devicePixelRatioF();
    const qreal ratio = dpr * zoom_;
    cover_.reset(device_rect(area, dpr).toAlignedRect());
    for (const QRect& r : QRegion(area).subtracted(region)) cover_.add(inner_pixels(device_rect(r, dpr)));
    std::vector<const PackedPicture*> pictures(ops.size(), nullptr);
    std::vector<std::vector<bool>> shown(ops.size());
    for (std::size_t i = ops.size(); i-- > 0;) {
        if (!region.intersects(on_widget(place(i)))) continue;
        pictures[i] = request(ops[i], false);
        if (pictures[i]) pictures[i]->find_shown(QPointF(at(i)), ratio, cover_, shown[i]);
    }
    const bool first_covers = !ops.empty() && Image_list_info(ops.front().list).opaque && pictures[0] &&
                              pictures[0]->covers(QPointF(at(0)), ratio, cover_.area());
    if (!first_covers) painter.fillRect(area, back_);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (!pictures[i]) continue;
        // An opaque picture under all the others is copied, not blended.
        painter.setCompositionMode(i == 0 && first_covers ? QPainter::CompositionMode_Source
                                                          : QPainter::CompositionMode_SourceOver);
        pictures[i]->draw(painter, QPointF(at(i)), ratio, shown[i]);
    }
}

ClickAreaWidget::ClickAreaWidget(QWidget* parent, std::function<void()> on_click)
    : QWidget(parent), on_click_(std::move(on_click))
{
}

void ClickAreaWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) on_click_();
}

// The game's font: MS P Gothic where the machine has it, else the nearest Japanese gothic.
// Only an installed family is named, so the system's substitution never picks a Latin font.
QFont game_font(double pt)
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "Noto Sans CJK JP"})
            if (installed.contains(QString::fromUtf8(name))) return QString::fromUtf8(name);
        return QString();
    }();
    QFont f;
    if (!family.isEmpty()) f.setFamily(family);
    f.setPixelSize(static_cast<int>(std::lround(pt * 96.0 / 72.0 * Zoom())));
    return f;
}
