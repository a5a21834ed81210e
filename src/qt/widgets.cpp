#include "qt/widgets.h"

#include "windows/controls.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

CanvasWidget::CanvasWidget(QWidget* parent, Pictures& pictures, QColor back)
    : QWidget(parent), pictures_(pictures), back_(back)
{
}

void CanvasWidget::sync(const PictureBox& box) { compose(box, true); }

void CanvasWidget::compose(const PictureBox& box, bool may_render)
{
    box_ = &box;
    // Only the part of the canvas that shows through its frame is kept.
    const QRect shown = box.visible_w > 0 ? QRect(box.visible_x, box.visible_y, box.visible_w, box.visible_h) : rect();
    if (surface_.isNull() || shown != shown_) {
        shown_ = shown;
        new_surface();
        generation_ = -1;
    }
    if (box.generation != generation_ || box.ops.size() < applied_) {
        generation_ = box.generation;
        applied_ = 0;
        left_out_ = kNone;
        if (!unpack_first_picture(box)) surface_.fill(back_);
    }
    if (applied_ == box.ops.size()) return;
    QPainter painter(&surface_);
    painter.translate(-shown_.topLeft());
    for (; applied_ < box.ops.size(); ++applied_) {
        const DrawOp& op = box.ops[applied_];
        if (const PackedPicture* p =
                pictures_.request(op.list, op.index, this, [this] { picture_arrived(); }, may_render))
        {
            p->draw(painter, QPointF(op.x, op.y), shown_);
            if (left_out_ != kNone) drawn_after_left_out_ = true;
        } else if (left_out_ == kNone) {
            left_out_ = applied_;
            drawn_after_left_out_ = false;
        }
    }
    update(shown_);
}

void CanvasWidget::new_surface()
{
    const qreal dpr = devicePixelRatioF();
    surface_ = QImage(shown_.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    surface_.setDevicePixelRatio(dpr);
}

// A canvas that starts with an opaque picture exactly covering what shows (the
// view's background, the shop) has it unpacked straight into the surface, with
// nothing to fill or blend first.
bool CanvasWidget::unpack_first_picture(const PictureBox& box)
{
    if (box.ops.empty()) return false;
    const DrawOp& op = box.ops.front();
    if (!Image_list_info(op.list).opaque || QPoint(op.x, op.y) != shown_.topLeft()) return false;
    const PackedPicture* p = pictures_.request(op.list, op.index, this, [this] { picture_arrived(); });
    if (!p || p->devicePixelRatio() != surface_.devicePixelRatio() || !p->unpack_into(surface_)) return false;
    applied_ = 1;
    update(shown_);
    return true;
}

// The drawings from the first one left out on, when nothing was drawn after it
// (an enemy drawn last); otherwise all the model's drawings again, in order, so
// that what lies over the late picture still does. A surface started afresh
// since needs nothing: it no longer holds the drawing that waited, or it waits
// again. No render is started here: with more enemies on one surface than are
// kept, an arrival would push out a picture that the next one needs, and renders
// would chase one another for ever.
void CanvasWidget::picture_arrived()
{
    if (left_out_ == kNone) return;
    if (drawn_after_left_out_) generation_ = -1;
    else applied_ = std::min(applied_, left_out_);
    left_out_ = kNone;
    compose(*box_, false);
}

void CanvasWidget::hideEvent(QHideEvent*)
{
    surface_ = QImage();
    left_out_ = kNone;
}

// Only the part that shows through the frame is painted: where the canvas lies
// under its frame's border, the border stays visible.
void CanvasWidget::paintEvent(QPaintEvent* e)
{
    QPainter painter(this);
    if (surface_.isNull()) painter.fillRect(e->rect() & shown_, back_);
    else painter.drawImage(shown_.topLeft(), surface_);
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
    f.setPixelSize(static_cast<int>(std::lround(pt * 96.0 / 72.0)));
    return f;
}
