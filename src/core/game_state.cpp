#include "core/game_state.h"

QString Direction_name(int direction)
{
    switch (direction) {
    case 1: return QStringLiteral("北");
    case 2: return QStringLiteral("東");
    case 3: return QStringLiteral("南");
    case 4: return QStringLiteral("西");
    default: return {};
    }
}
