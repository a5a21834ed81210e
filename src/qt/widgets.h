#pragma once
// Small widgets that stand for the game's control kinds where Qt has no exact match.
#include "qt/cover.h"
#include "qt/pictures.h"

#include <QFont>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

struct DrawOp;
struct PictureBox;

// The game's font at a size in points (12 points is 16 pixels, at 96 dots per inch), at the zoom now.
QFont game_font(double pt);

// A picture box on screen, drawn from the model's recorded drawings whenever it
// is painted: the window's backing store is its only copy, so a canvas costs no
// memory of its own. A sync paints again what changed: all of it when the box
// started afresh, otherwise only what the new drawings' pictures cover. An enemy
// picture still rendering is left out; when it arrives what it covers is painted
// again, with whatever lies over it.
class CanvasWidget : public QWidget {
public:
    CanvasWidget(QWidget* parent, Pictures& pictures, QColor back);
    // Takes up whatever the model recorded since the last sync; renders of missing
    // enemy pictures start here.
    void sync(const PictureBox& box);
    // The part of the canvas that shows through its frame, in the widget's pixels.
    QRect shown() const { return on_widget(shown_); }
    // How far down the drawings over the first are nudged now, in the model's pixels (0 at rest).
    int nudge_offset() const { return nudge_y_; }
    bool nudging() const { return nudge_ && nudge_->state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The model's pixels (the drawings' places) as the widget's, at the zoom it was built at.
    QRect on_widget(const QRect& r) const;
    QRegion on_widget(const QRegion& region) const;
    // Where drawing i of the model lies on the canvas now, nudged or not, in the model's pixels.
    QRect place(std::size_t i) const;
    QPoint at(std::size_t i) const;
    // Moves what stands on the first drawing a few pixels forward and back.
    void start_nudge();
    // The drawing's picture, or null while it renders; what it covers is painted when it arrives.
    const PackedPicture* request(const DrawOp& op, bool may_start);
    // Has what the drawings of a picture that just arrived cover painted.
    void arrived(ImageList list, int index);
    // Has what drawing i's picture covers painted, within what shows.
    void update_covered(std::size_t i, const PackedPicture& picture);

    Pictures& pictures_;
    const PictureBox* box_ = nullptr;  // the model last synced
    QColor back_;
    QRect shown_;  // in the model's pixels
    double zoom_;
    int generation_ = -1;
    std::size_t synced_ = 0;  // drawings taken up so far
    int nudges_ = 0;          // the model's nudges taken up so far
    int nudge_y_ = 0;
    QVariantAnimation* nudge_ = nullptr;
    Cover cover_;  // one paint's hidden pixels, its memory kept from paint to paint
};

// An invisible area that reports clicks.
class ClickAreaWidget : public QWidget {
public:
    ClickAreaWidget(QWidget* parent, std::function<void()> on_click);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> on_click_;
};
