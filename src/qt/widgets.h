#pragma once
// Small widgets that stand for the game's control kinds where Qt has no exact match.
#include "qt/pictures.h"

#include <QFont>
#include <QWidget>
#include <functional>

struct PictureBox;

// The game's font at a size in points (12 points is 16 pixels, at 96 dots per inch).
QFont game_font(double pt);

// A picture box's persistent surface: the recorded drawings composed into an
// image, kept between repaints while shown and brought up to date on sync. An enemy picture
// still rendering is left out; when it arrives the surface is composed afresh.
class CanvasWidget : public QWidget {
public:
    CanvasWidget(QWidget* parent, Pictures& pictures, QColor back);
    // Draws whatever the model recorded since the last sync.
    void sync(const PictureBox& box);
    // The visible part of the canvas, in canvas pixels from surface_origin().
    const QImage& surface() const { return surface_; }
    QPoint surface_origin() const { return shown_.topLeft(); }

protected:
    void paintEvent(QPaintEvent*) override;
    // A hidden canvas lets its surface go; it is composed again when next brought up to date.
    void hideEvent(QHideEvent*) override;

private:
    void compose(const PictureBox& box, bool may_render);
    bool unpack_first_picture(const PictureBox& box);
    void new_surface();
    void picture_arrived();

    Pictures& pictures_;
    const PictureBox* box_ = nullptr;  // the model last synced
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t left_out_ = kNone;        // the first drawing left out since the surface started afresh
    bool drawn_after_left_out_ = false;  // and whether anything was drawn after it
    QColor back_;
    QImage surface_;
    QRect shown_;
    int generation_ = -1;
    std::size_t applied_ = 0;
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
