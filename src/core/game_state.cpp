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

QString Enemy_label(const GameState& s)
{
    const int n = s.Enemy_status(1);
    const QString name = s.Enemy_name(s.Enemy_name_index(n));
    if (n > kLastEnemy) return name + QStringLiteral("Lv.??");
    return name + QStringLiteral("Lv.") + QString::number(s.Player_status(PS::level) + s.Enemy_status(2));
}
