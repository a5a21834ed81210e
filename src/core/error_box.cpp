/*
 * Shows a refusal or failure text in the platform's modal box.
 */
#include "core/error_box.h"

#include "core/game_core.h"

void Error_box(GameCore& g, const QString& text) { g.p.message_box(text, QStringLiteral("エラー"), Buttons::Ok); }
