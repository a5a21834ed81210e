#pragma once
// Qt's own drawing of the parts the game leaves to it (scroll bars, dialogs),
// as large as the zoom makes everything else.
#include <QProxyStyle>

class GameStyle : public QProxyStyle {
public:
    GameStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Puts the game's style on the application, once.
void Use_game_style();
