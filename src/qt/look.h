#pragma once
// How the window models' numbers become Qt's: twips to pixels, 0x00BBGGRR
// colours, background fills, and text sizes that fit their boxes.
#include "windows/controls.h"

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Twips (15 to the pixel) as pixels, at the zoom now.
int px(int twips);
// A border or line `pixels` wide at 100 %, at the zoom now: never thinner than a pixel.
int line_px(int pixels);
// A 0x00BBGGRR colour, or the desktop's window-text colour.
QColor colour(std::uint32_t bgr);
// Fills a widget's background (and a button face) with a colour, unless kNoColour.
void fill(QWidget* w, std::uint32_t back);

// A one-line label or text box keeps its size: its text is set a little smaller
// rather than cut off when `text` would not fit at the row's size.
void fit_font(QLabel* label, double pt, const QString& text);
void fit_font(QLineEdit* edit, double pt, const QString& text);
// Reads each of `glyphs` from the font file and draws it once in the widget's font,
// so that the widget's first showing of one (tens of microseconds a glyph, mostly the
// file's pages mapped in) does not fall on a step of play.
void Ready_glyphs(const QWidget* w, const QString& glyphs);
