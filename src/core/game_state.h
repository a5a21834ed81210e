#pragma once
// Everything the game knows, in one record. Field names and widths follow the
// game's own design; flags are bool in memory and #TRUE#/#FALSE# on disk.
#include "core/checked_array.h"
#include "core/content.h"

#include <QString>
#include <cstdint>

using u8 = std::uint8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;

constexpr int kMapSize = 49;              // the field map is 49 x 49 cells
constexpr int kMapCentre = 25;            // the hero always stands on (25, 25)
constexpr int kBossLevelOffset = 4;       // a boss is met at this offset (growth column 7),
constexpr int kLastEnemyLevelOffset = 5;  // the last enemy at this one (column 8)
constexpr int kStepCountLimit = 514;      // the step counters run -514..514 and wrap past the top
constexpr int kClerkRows = 999;
constexpr int kClerkPairs = 997;     // the most pairs the clerk remembers; a new one pushes out the oldest
constexpr int kPhraseLength = 23;    // the longest phrase she listens to
constexpr int kPasswordLength = 13;  // kanji of a trade password

// Indices of Player_status, named where code reads better with a name.
namespace PS {
constexpr int id = 1, level = 2, hp = 3, hp_max = 4, base_attack = 5, attack = 6, defense = 7, weapon = 8, money = 9,
              experience = 10, poisoned = 11, shoes = 12, slots_used = 13, direction = 14, trade_serial = 15,
              awaited_giver = 16, battle_lock = 17;
}

// Indices of Enemy_status: the enemy of the current battle.
namespace ES {
// clang-format off
constexpr int number = 1,        // enemy number, a row of the enemy table
              level_offset = 2,  // levels above (or below) the hero's
              hp = 3, hp_max = 4, attack = 5, defense = 6,
              experience = 7, money = 8;  // what beating it brings
// clang-format on
}

// Terrain codes of Map_tile.
namespace Terrain {
constexpr u8 open = 0, grass = 1, trees = 2, rocks = 3, mound = 4, shop = 5, boss = 6;
}

// Indices of Battle_flag: the effects in force during the current battle.
namespace BF {
constexpr int hero_attack_doubled = 1, hero_defense_doubled = 2, hero_frightened = 3, hero_protected = 4,
              enemy_attack_doubled = 5, enemy_defense_doubled = 6, enemy_frightened = 7;
constexpr int count = 7;
}

// Values of Item_mode: what a choice in an item list means now.
namespace IM {
constexpr u8 none = 0, use = 1, gousei_first = 2, give = 3, gousei_partner = 4, screwdriver_target = 5;
}

// Values of Shop_mode: what the shop screen is doing; buying is also the idle state.
namespace ShopMode {
constexpr u8 buy = 0, sell = 1, talk = 2;
}

// Caps of the hero's numbers and money.
constexpr int kStatusCap = 999;
constexpr int kMoneyCap = 99999;
constexpr int kMaxLevel = 99;
constexpr int kMaxCount = 9;  // one slot holds at most nine of an item
// Hit points a poisoned hero loses at each step forward.
constexpr int kPoisonBite = 1;

// Key codes of the key-down events, as the desktop's virtual keys.
namespace Key {
constexpr int enter = 13, escape = 27, left = 37, up = 38, right = 39, down = 40, e = 69, f = 70, m = 77, s = 83,
              f1 = 112, f2 = 113;
}

struct GameState {
    u8 Boss_area = 0;
    Array1<bool, 4> Boss_defeated;
    Array1<bool, 7> Battle_flag;
    u8 Message_speed = 0;
    bool Boss_battle = false;
    Array1<i32, 8> Enemy_status;
    bool Data_exists = false;
    Array2<u8, kMapSize, kMapSize> Map_tile;
    Array1<u8, 2> Player_pos;
    Array1<i16, 4> Area_count;
    Array1<i16, 4> Area_count2;
    Array2<u8, kMapSize, kMapSize> Map_item;
    // The cells the view has shown since the game was started or continued, for
    // the map window; scrolls with the map and is never saved.
    Array2<bool, kMapSize, kMapSize> Map_seen;
    QString Player_name;
    Array1<u8, 2> Gousei_pair;
    u8 Item_mode = 0;
    Array2<QString, kClerkRows, 2> Clerk_memory;
    i16 Clerk_memory_count = 0;
    Array2<u8, kItemCount, 2> Item_slot;
    Array1<i32, 17> Player_status;
    // Password 2 of the last gift, saved with the game that gave its items, so
    // that it is never lost once they have left; empty before the first gift.
    QString Gift_password;
    u8 Shop_mode = 0;
    bool Shop_discount = false;
};

// A cell of the field map, by row and column; also a step between cells.
struct MapCell {
    int row;
    int column;
    bool operator==(const MapCell&) const = default;
};

// One step facing 1 north, 2 east, 3 south, 4 west, as row and column offsets; {0, 0} facing nowhere.
MapCell Direction_step(int direction);
// The cell in front of the hero on (25, 25); his own cell when he faces nowhere.
MapCell Cell_ahead(int direction);

// The experience a hero of this level needs to reach the next one.
i32 Level_up_experience(i32 level);

// One blow in battle: attack less defense (at least 1), doubled when the attacker's
// attack is doubled, halved when the defender's defense is (again at least 1), plus the luck drawn.
int Blow_damage(int attack, int defense, bool attack_doubled, bool defense_doubled, int luck);

// The hero and the enemy trade hit points, each side kept within its own maximum.
void Hit_points_swap(GameState& s);

// The compass label's names of the directions 1 to 4, in order.
inline constexpr char kDirectionNames[] = "北東南西";
// The direction names shown on the compass label: 1 北, 2 東, 3 南, 4 西; empty otherwise.
QString Direction_name(int direction);
// The area number (-10..10) of the net steps taken toward a direction: 49 steps
// to an area, area 0 around the start.
i16 Area_of_steps(int net_steps);

// The enemy's name, "Lv." and its level ("??" above enemy 60), as every battle message names it.
QString Enemy_label(const GameState& s);

// The price of one unit when the hero buys (halved while the discount holds) and when he sells.
int Shop_buy_price(const GameState& s, int item);
int Shop_sell_price(int item);
