#include "qt/game_style.h"

#include "qt/look.h"

#include <QApplication>
#include <QStyleFactory>

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return line_px(base);
    // The dialogs' margins and gaps, and the room around a button's text, grow with their text.
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_ButtonMargin:
        return base > 0 ? line_px(base) : base;
    default:
        return base;
    }
}

void Use_game_style()
{
    // Set before any widget is made, so that Qt never makes its default style first.
    static const bool set = [] {
        QApplication::setStyle(new GameStyle);
        return true;
    }();
    (void)set;
}
