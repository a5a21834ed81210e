/*
 * Puts a centred, padded label over a window, removing any earlier one first. A timer then starts
 * a fade on its opacity effect. When the fade finishes, the label is deleted. The timer, the
 * effect and the animation all hang off the label, so they go with it.
 */
#include "qt/notice.h"

#include "qt/look.h"
#include "qt/painted_controls.h"
#include "qt/widgets.h"
#include "windows/layout_rows.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace {
const QString kNoticeName = QStringLiteral("notice");
// Room around the text, in pixels at 100 %.
constexpr int kPadding = 8;
}

void Show_notice(QWidget* window, const QString& text)
{
    if (!window) return;
    // The earlier notice is found by its object name; deleting null when none exists does nothing.
    delete window->findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly);
    auto* notice = new GameLabel(window, colour(kWhite), colour(kPanelColour), true);
    notice->setObjectName(kNoticeName);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(game_font(12));
    notice->setText(text);
    const int padding = line_px(kPadding);
    // The padding follows the zoom through line_px.
    notice->resize(notice->sizeHint() + QSize(2 * padding, 2 * padding));
    // Across the middle, a quarter of the way down: over the view, where the eyes are.
    notice->move((window->width() - notice->width()) / 2, window->height() / 4);
    notice->raise();
    notice->show();
    auto* fade = new QGraphicsOpacityEffect(notice);
    fade->setOpacity(1.0);
    notice->setGraphicsEffect(fade);
    // The label is the timer's context, so a notice deleted before the timeout never starts its
    // fade.
    QTimer::singleShot(kNoticeShownMs, notice, [notice, fade] {
        auto* out = new QPropertyAnimation(fade, "opacity", notice);
        out->setDuration(kNoticeFadeMs);
        out->setEndValue(0.0);
        // When the fade finishes, deleteLater removes the label, and the effect and animation go
        // with it.
        QObject::connect(out, &QPropertyAnimation::finished, notice, &QObject::deleteLater);
        out->start();
    });
}
