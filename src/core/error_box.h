#pragma once
// The box that answers a refusal the player caused: titled エラー, with an OK button.
#include <QString>

struct GameCore;

// Shows `text` in a box titled エラー with OK, as every refusal and failure is told.
void Error_box(GameCore& g, const QString& text);
