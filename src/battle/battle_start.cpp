#include "battle/battle_start.h"

#include "windows/game.h"

#include <algorithm>
#include <cmath>

namespace {
// To the nearest whole number, an exact half to the even neighbour.
i32 whole(double x) { return static_cast<i32>(std::nearbyint(x)); }

// The hero's level times a growth factor, the float widened before multiplying.
double grown(const GameState& s, int row, int column)
{
    return s.Player_status(PS::level) * static_cast<double>(Enemy_growth(row, column));
}
}

void Battle_start(Game& g)
{
    GameState& s = g.s;
    for (int i = 1; i <= BF::count; ++i) s.Battle_flag(i) = false;

    // Offsets -2..5 pick columns 1..8; anything outside stays on the table's edge.
    const int c = std::clamp(s.Enemy_status(ES::level_offset) + kGrowthColumnOffset, 1, kGrowthColumns);
    // Bosses are never weaker than at hero level 10, enemy 65 never than at level 20.
    struct Least {
        i32 hp, attack, defense;
    };
    const Least least = c == kBossLevelOffset + kGrowthColumnOffset        ? Least{1480, 130, 85}
                        : c == kLastEnemyLevelOffset + kGrowthColumnOffset ? Least{3000, 270, 174}
                                                                           : Least{0, 0, 0};

    s.Enemy_status(ES::hp) = std::max(whole(grown(s, Growth::hp, c)), least.hp);
    s.Enemy_status(ES::hp_max) = s.Enemy_status(ES::hp);
    s.Enemy_status(ES::attack) = std::max(whole(grown(s, Growth::attack, c)), least.attack);
    s.Enemy_status(ES::defense) = std::max(whole(grown(s, Growth::defense, c)), least.defense);
    s.Enemy_status(ES::experience) = whole(g.p.draw0(4) + grown(s, Growth::experience, c));
    s.Enemy_status(ES::money) = whole(g.p.draw0(4) + static_cast<double>(Enemy_growth(Growth::money, c)));

    Enemy_image(g);
    const QString label = Enemy_label(g.s);

    Form_main& f = g.main;
    Form_main_battle_layout(f);
    Message_log_battle_begins(g);
    Message_add(g, label + QStringLiteral("が現れた！"));
}

void Enemy_image(Game& g)
{
    PictureBox& canvas = g.main.Picture_back;
    if (const auto picture = Enemy_picture(Enemy_picture_number(g.s.Enemy_status(ES::number))))
        canvas.draw(picture->list, picture->index, 500, 50);
    canvas.refresh();
}
