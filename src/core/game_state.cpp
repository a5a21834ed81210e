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

i16 Area_of_steps(int net_steps)
{
    const int shifted = net_steps + 24;
    return static_cast<i16>(shifted >= 0 ? shifted / 49 : -((-shifted + 48) / 49));
}

QString Enemy_label(const GameState& s)
{
    const int n = s.Enemy_status(ES::number);
    const QString name = s.Enemy_name(s.Enemy_name_index(n));
    if (n > kLastEnemy) return name + QStringLiteral("Lv.??");
    return name + QStringLiteral("Lv.") + QString::number(s.Player_status(PS::level) + s.Enemy_status(ES::level_offset));
}

int Shop_buy_price(const GameState& s, int item)
{
    return s.Shop_discount ? s.Item_data(item, 1) / 2 : s.Item_data(item, 1);
}

int Shop_sell_price(const GameState& s, int item) { return s.Item_data(item, 1) / 2; }
