/*
 * Turns the window models' twips, 0x00BBGGRR colours and point sizes into Qt pixels, colours and
 * fonts, each scaled by the current zoom.
 */
#include "qt/look.h"

#include "qt/widgets.h"
#include "qt/zoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

int px(int twips) { return Twips_to_pixels(twips, Zoom_percent()); }

// At 150 %, 2 pixels become 3; at 25 %, 1 pixel rounds to 0 and is raised to 1.
int line_px(int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * Zoom()))); }

QColor colour(std::uint32_t bgr)
{
    // This value stands for the palette's text colour rather than a literal colour.
    if (bgr == kWindowTextColour) return QApplication::palette().color(QPalette::WindowText);
    // For example, 0x00112233 gives red 0x33, green 0x22 and blue 0x11.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void fill(QWidget* w, std::uint32_t back)
{
    if (back == kNoColour) return;
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour(back));
    // Button is set too, so push buttons show the same face colour.
    pal.setColor(QPalette::Button, colour(back));
    w->setPalette(pal);
}

namespace {
int room(const QLabel* label) { return label->contentsRect().width() - 2; }
int room(const QLineEdit* edit)
{
    // The border (line_px(2)) and a 4-pixel margin on each side; a 100-pixel box at 100 % leaves
    // 88.
    return edit->width() - 2 * (line_px(2) + 4);
}  // inside the border and the text margins

template <class W>
void fit(W* w, double pt, const QString& text)
{
    // The loop shrinks the font one pixel at a time while the text is wider than room(w), stopping
    // at 9 pixels, so a very long text can still be cut off.
    QFont f = game_font(pt);
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(text) > room(w)) f.setPixelSize(f.pixelSize() - 1);
    w->setFont(f);
}
}

void fit_font(QLabel* label, double pt, const QString& text) { fit(label, pt, text); }
void fit_font(QLineEdit* edit, double pt, const QString& text) { fit(edit, pt, text); }

void Ready_glyphs(const QWidget* w, const QString& glyphs)
{
    const QFontMetrics metrics(w->font());
    // Large enough for every glyph to be drawn: one clipped away would not be rasterized.
    const qreal ratio = w->devicePixelRatioF();
    // The image is at least 1×1, so empty text still makes a valid image.
    QImage scratch(
        (QSizeF(metrics.horizontalAdvance(glyphs), metrics.height()) * ratio).toSize().expandedTo(QSize(1, 1)),
        QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    p.setFont(w->font());
    // The image is then discarded; only the glyph rasterizing matters.
    p.drawText(QPointF(0, metrics.ascent()), glyphs);
}
