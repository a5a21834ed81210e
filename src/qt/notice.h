#pragma once
// A short line over a window that fades by itself: what the player should know
// without play stopping for it (a zoom step that was not taken). No box, no key
// to press, clicks go through it.
#include <QString>

class QWidget;

// How long a notice stands before it fades, and how long it fades.
inline constexpr int kNoticeShownMs = 2000;
inline constexpr int kNoticeFadeMs = 400;

// Shows `text` over `window`, in place of a notice still shown there.
void Show_notice(QWidget* window, const QString& text);
