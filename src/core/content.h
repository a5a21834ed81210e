#pragma once
// The game's content as constant rows: every item, the shop's stock, every enemy
// and how enemies grow with the hero's level. A new item is one row here (with its
// behaviour row and its picture); a new regular enemy one row and one picture.
#include "core/checked_array.h"

#include <QString>
#include <cstdint>
#include <iterator>

// Where an item may be used.
namespace Usable {
constexpr int field = 0, battle = 1, both = 2;
}

// An enemy's special move.
namespace Move {
constexpr int none = 0, swap = 1, fear = 2, poison = 3, attack_up = 4, defense_up = 5;
}

struct ItemRow {
    const char* name;
    const char* description;  // as the shop and the status screen show it
    int price;                // in 円
    int kind;                 // which random sources may yield it
    int usable;               // a value of Usable
    int power;                // a weapon's attack; 0 for every other item
};

// Item numbers are rows from 1; the weapons come first.
inline constexpr ItemRow kItemRows[] = {
    {"射牙", "武器。攻撃力：5", 100, 1, Usable::both, 5},
    {"連斗", "武器。攻撃力：13", 350, 1, Usable::both, 13},
    {"照歩", "武器。攻撃力：20", 600, 2, Usable::both, 20},
    {"解留譜", "武器。攻撃力：29", 870, 1, Usable::both, 29},
    {"夏貯音", "武器。攻撃力：37", 1200, 1, Usable::both, 37},
    {"香旺渦", "武器。攻撃力：45", 1450, 3, Usable::both, 45},
    {"江蒼矩", "武器。攻撃力：54", 1700, 1, Usable::both, 54},
    {"漏化詠", "武器。攻撃力：61", 1940, 1, Usable::both, 61},
    {"呉豆馬", "武器。攻撃力：69", 2200, 1, Usable::both, 69},
    {"説遜", "武器。攻撃力：77", 2460, 1, Usable::both, 77},
    {"崩焼備", "武器。攻撃力：84", 3200, 4, Usable::both, 84},
    {"兎間宮", "武器。攻撃力：93", 4000, 3, Usable::both, 93},
    {"杏風瀬", "武器。攻撃力：101", 4750, 3, Usable::both, 101},
    {"粒偶怖", "武器。攻撃力：108", 5500, 5, Usable::both, 108},
    {"架乾装", "武器。攻撃力：120", 6400, 6, Usable::both, 120},
    {"元気プリン", "食べると体力が20%回復する。", 20, 1, Usable::both, 0},
    {"体に良い草", "食べると体力が40%回復する。", 50, 2, Usable::both, 0},
    {"癒し緑茶", "飲むと体力が60%回復する。", 120, 1, Usable::both, 0},
    {"タウリンの実", "食べると体力が80%回復する。", 160, 2, Usable::both, 0},
    {"虹色リンゴ", "食べると体力が100%回復する。", 270, 1, Usable::both, 0},
    {"交換して栗", "戦闘中に使うと自分の体力と敵の体力を交換できる。", 500, 2, Usable::battle, 0},
    {"オド菓子", "戦闘中に使うと大きな声で敵を、おびえさせることができる。", 340, 4, Usable::battle, 0},
    {"店員の大好きな物", "アイテムショップの店員の大好きな物らしい。", 1000, 4, Usable::both, 0},
    {"ハイパーシューズ", "装着すると歩くスピードが速くなる。", 600, 1, Usable::both, 0},
    {"呪われたケータイ", "呪われた携帯電話。", 120, 4, Usable::field, 0},
    {"恐怖のタマゴ", "危険な香りがするタマゴ。", 560, 6, Usable::field, 0},
    {"作者からのメール", "このゲームの作者からのメール。", 1500, 5, Usable::field, 0},
    {"クラインの壺", "この壺を割ると、中から他のアイテムが出てくる。", 500, 2, Usable::both, 0},
    {"毒消し草", "体内の毒を消すことができる。", 50, 1, Usable::both, 0},
    {"プロテイン", "飲むと体力、攻撃力、防御力の最大値のどれかが3%UPする。", 1500, 4, Usable::both, 0},
    {"アミノ酸タブレット", "飲むと体力、攻撃力、防御力の最大値のどれかが5%UPする。", 2000, 3, Usable::both, 0},
    {"クレアチン", "飲むと体力、攻撃力、防御力の最大値のどれかが7%UPする。", 2500, 3, Usable::both, 0},
    {"撃退スプレー", "敵を必ず追い払う事ができる。", 1200, 3, Usable::battle, 0},
    {"プラスドライバー", "使ったアイテムの個数を1増やす。", 2300, 3, Usable::both, 0},
    {"集中力キャンディー", "戦闘中に使うと戦闘中の攻撃力が2倍になる。", 260, 1, Usable::battle, 0},
    {"タフネスヨーグルト", "戦闘中に使うと戦闘中の防御力が2倍になる。", 260, 1, Usable::battle, 0},
    {"根性ファンデーション", "戦闘中に使うと「毒」「おびえ」になるのを防ぐ。", 140, 1, Usable::battle, 0},
    {"無効コロン", "戦闘中に使うと敵の攻撃力UP、防御力UPを無効にする。", 140, 1, Usable::battle, 0},
};

// Item numbers that rules name; 1..15 are the weapons.
namespace Item {
// clang-format off
constexpr int puddin = 16, good_herb = 17, green_tea = 18, taurine_fruit = 19, last_healing = 20,  // the healing foods
              swap_chestnut = 21, fear_sweet = 22, favourite = 23, shoes = 24,
              weaker_call = 25, stronger_call = 26, final_call = 27, jar = 28, antidote = 29,
              protein = 30, amino_tablet = 31, creatine = 32,  // the growth supplements
              escape_spray = 33, screwdriver = 34, focus_candy = 35, tough_yoghurt = 36, guts_foundation = 37,
              nullifier = 38;
// clang-format on
}

// The shop's goods, by item number, in the order of its list.
inline constexpr int kShopStockRows[] = {1, 2, 4, 5, 7, 8, 9, 10, 16, 18, 20, 24, 29, 35, 36, 37, 38};

enum class EnemyRole : std::uint8_t { regular, boss, last };

struct EnemyRow {
    const char* name;
    int picture;       // its picture among the enemies' pictures
    int carried_item;  // what it may leave behind
    int special_move;  // a value of Move
    int region;        // 1..4 (north, east, south, west): where it is met; a boss's direction
    int band;          // 1..5: how far out in its region it is met; 0 for a boss and the last enemy
    EnemyRole role;
};

// Enemy numbers are rows from 1: fifteen to each region, three to each band, then the
// four bosses and the last enemy.
inline constexpr EnemyRow kEnemyRows[] = {
    {"巨大アリ", 4, 17, Move::none, 1, 1, EnemyRole::regular},
    {"サラリーマン", 19, 16, Move::none, 1, 1, EnemyRole::regular},
    {"運送業", 40, 17, Move::none, 1, 1, EnemyRole::regular},
    {"女子高生", 46, 16, Move::none, 1, 2, EnemyRole::regular},
    {"ノースタン", 8, 16, Move::none, 1, 2, EnemyRole::regular},
    {"セルフィッシュ", 39, 16, Move::poison, 1, 2, EnemyRole::regular},
    {"カール", 44, 6, Move::attack_up, 1, 3, EnemyRole::regular},
    {"モーリス", 23, 6, Move::defense_up, 1, 3, EnemyRole::regular},
    {"G3-PO", 3, 38, Move::none, 1, 3, EnemyRole::regular},
    {"ショーシャンク", 36, 16, Move::none, 1, 4, EnemyRole::regular},
    {"ブレイクマン", 33, 16, Move::fear, 1, 4, EnemyRole::regular},
    {"ナンバーガール", 60, 16, Move::none, 1, 4, EnemyRole::regular},
    {"レオン", 35, 16, Move::swap, 1, 5, EnemyRole::regular},
    {"ハイジ爺", 53, 34, Move::none, 1, 5, EnemyRole::regular},
    {"セントラ", 50, 34, Move::none, 1, 5, EnemyRole::regular},
    {"エリオン", 28, 17, Move::none, 2, 1, EnemyRole::regular},
    {"フィットネス", 58, 16, Move::none, 2, 1, EnemyRole::regular},
    {"パチンコレディ", 10, 16, Move::none, 2, 1, EnemyRole::regular},
    {"オバサン", 16, 17, Move::poison, 2, 2, EnemyRole::regular},
    {"ロボ太", 2, 38, Move::none, 2, 2, EnemyRole::regular},
    {"熊吉", 56, 17, Move::none, 2, 2, EnemyRole::regular},
    {"じぃ兵士", 52, 17, Move::none, 2, 3, EnemyRole::regular},
    {"営業マン", 20, 6, Move::attack_up, 2, 3, EnemyRole::regular},
    {"スーパー女子高生", 48, 6, Move::defense_up, 2, 3, EnemyRole::regular},
    {"プログラマー", 27, 16, Move::none, 2, 4, EnemyRole::regular},
    {"プロレスラー", 42, 17, Move::none, 2, 4, EnemyRole::regular},
    {"ドンタコスン", 45, 17, Move::fear, 2, 4, EnemyRole::regular},
    {"ナディアパ", 51, 12, Move::none, 2, 5, EnemyRole::regular},
    {"お婆さん", 13, 12, Move::swap, 2, 5, EnemyRole::regular},
    {"アレックス", 24, 16, Move::none, 2, 5, EnemyRole::regular},
    {"チャールズ", 22, 16, Move::none, 3, 1, EnemyRole::regular},
    {"オシモ", 1, 38, Move::none, 3, 1, EnemyRole::regular},
    {"プリテンド", 37, 16, Move::none, 3, 1, EnemyRole::regular},
    {"グラフィックデザイナー", 25, 16, Move::none, 3, 2, EnemyRole::regular},
    {"ホイスン", 29, 17, Move::poison, 3, 2, EnemyRole::regular},
    {"少林寺ボーイ", 32, 16, Move::none, 3, 2, EnemyRole::regular},
    {"スーパーオバン", 17, 31, Move::none, 3, 3, EnemyRole::regular},
    {"兵隊アリ", 5, 33, Move::defense_up, 3, 3, EnemyRole::regular},
    {"土木作業員", 41, 33, Move::attack_up, 3, 3, EnemyRole::regular},
    {"熊五郎", 57, 17, Move::fear, 3, 4, EnemyRole::regular},
    {"テルミナ", 49, 17, Move::none, 3, 4, EnemyRole::regular},
    {"証券アナリスト", 21, 16, Move::none, 3, 4, EnemyRole::regular},
    {"山頂の村の婆さん", 14, 17, Move::none, 3, 5, EnemyRole::regular},
    {"カリスマ女子高生", 47, 12, Move::none, 3, 5, EnemyRole::regular},
    {"老子", 54, 12, Move::swap, 3, 5, EnemyRole::regular},
    {"ウエスタン", 7, 16, Move::none, 4, 1, EnemyRole::regular},
    {"スコーン", 43, 17, Move::none, 4, 1, EnemyRole::regular},
    {"クマさん", 55, 17, Move::none, 4, 1, EnemyRole::regular},
    {"逆立ちボーイ", 31, 16, Move::none, 4, 2, EnemyRole::regular},
    {"スタボーン", 38, 16, Move::none, 4, 2, EnemyRole::regular},
    {"鬼ウーマン", 11, 16, Move::poison, 4, 2, EnemyRole::regular},
    {"シナリオライター", 26, 16, Move::attack_up, 4, 3, EnemyRole::regular},
    {"ヒッキー", 59, 31, Move::none, 4, 3, EnemyRole::regular},
    {"西部警察", 9, 16, Move::defense_up, 4, 3, EnemyRole::regular},
    {"ハイパーオバン", 18, 32, Move::none, 4, 4, EnemyRole::regular},
    {"ヘンゾン", 30, 32, Move::none, 4, 4, EnemyRole::regular},
    {"モハメド", 6, 17, Move::none, 4, 4, EnemyRole::regular},
    {"マトリックス", 34, 34, Move::swap, 4, 5, EnemyRole::regular},
    {"ポリスねえさん", 12, 34, Move::fear, 4, 5, EnemyRole::regular},
    {"秘境の婆さん", 15, 17, Move::none, 4, 5, EnemyRole::regular},
    {"クローンモンスター", 61, 13, Move::fear, 1, 0, EnemyRole::boss},
    {"機製獣", 62, 13, Move::attack_up, 2, 0, EnemyRole::boss},
    {"ナーダ", 63, 13, Move::attack_up, 3, 0, EnemyRole::boss},
    {"極悪悟空", 64, 13, Move::fear, 4, 0, EnemyRole::boss},
    {"作者", 65, 13, Move::defense_up, 0, 0, EnemyRole::last},
};

// Rows of the growth table: what an enemy has per hero level, and its money.
namespace Growth {
constexpr int hp = 1, attack = 2, defense = 3, experience = 4, money = 5;
}
// Its columns are the level offsets -2..5 plus this.
constexpr int kGrowthColumnOffset = 3;
constexpr int kGrowthColumns = 8;
// clang-format off
inline constexpr float kGrowthRows[][kGrowthColumns] = {
        {18.0f, 20.1f, 22.2f, 24.3f, 26.4f, 28.5f, 148.0f, 150.0f},
        {6.6f, 6.8f, 7.0f, 7.2f, 7.4f, 7.6f, 13.0f, 13.5f},
        {2.77f, 2.88f, 2.99f, 3.1f, 3.21f, 3.32f, 8.5f, 8.7f},
        {1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 5.0f, 10.0f},
        {36.0f, 44.0f, 52.0f, 60.0f, 68.0f, 76.0f, 330.0f, 660.0f},
};
// clang-format on

constexpr int kItemCount = static_cast<int>(std::size(kItemRows));
constexpr int kShopStockCount = static_cast<int>(std::size(kShopStockRows));
constexpr int kEnemyCount = static_cast<int>(std::size(kEnemyRows));

// The weapons are the items that have an attack power, all before the first that has none.
constexpr int kWeaponCount = [] {
    int n = 0;
    while (n < kItemCount && kItemRows[n].power > 0) ++n;
    return n;
}();

// The one enemy of the last role, whom 作者からのメール calls.
constexpr int kLastEnemy = [] {
    for (int n = 1; n <= kEnemyCount; ++n)
        if (kEnemyRows[n - 1].role == EnemyRole::last) return n;
    return 0;
}();
static_assert(kLastEnemy != 0, "the enemy rows name a last enemy");

// The strongest regular enemy: the last regular row.
constexpr int kLastRegularEnemy = [] {
    int last = 0;
    for (int n = 1; n <= kEnemyCount; ++n)
        if (kEnemyRows[n - 1].role == EnemyRole::regular) last = n;
    return last;
}();

// The boss that stands in direction 1..4, or 0.
constexpr int Boss_of(int direction)
{
    for (int n = 1; n <= kEnemyCount; ++n)
        if (kEnemyRows[n - 1].role == EnemyRole::boss && kEnemyRows[n - 1].region == direction) return n;
    return 0;
}

// A row that is not there is a programming error, stopped as an array's index is.
constexpr int Checked_row(int row, int count)
{
    if (row < 1 || row > count) detail::index_fault(row, count);
    return row - 1;
}
constexpr const ItemRow& Item_row(int item) { return kItemRows[Checked_row(item, kItemCount)]; }
constexpr const EnemyRow& Enemy_row(int enemy) { return kEnemyRows[Checked_row(enemy, kEnemyCount)]; }

inline QString Item_name(int item) { return QString::fromUtf8(Item_row(item).name); }
inline QString Item_description(int item) { return QString::fromUtf8(Item_row(item).description); }
constexpr int Item_price(int item) { return Item_row(item).price; }
constexpr int Item_kind(int item) { return Item_row(item).kind; }
constexpr int Item_usable(int item) { return Item_row(item).usable; }
constexpr int Weapon_power(int item) { return Item_row(item).power; }
constexpr int Shop_stock(int row) { return kShopStockRows[Checked_row(row, kShopStockCount)]; }

inline QString Enemy_name(int enemy) { return QString::fromUtf8(Enemy_row(enemy).name); }
constexpr int Enemy_picture_number(int enemy) { return Enemy_row(enemy).picture; }
constexpr int Enemy_carried_item(int enemy) { return Enemy_row(enemy).carried_item; }
constexpr int Enemy_special_move(int enemy) { return Enemy_row(enemy).special_move; }
// A boss or the last enemy, whose level is not told and whose hit points are not swapped.
constexpr bool Enemy_is_regular(int enemy) { return Enemy_row(enemy).role == EnemyRole::regular; }
constexpr float Enemy_growth(int row, int column)
{
    return kGrowthRows[Checked_row(row, static_cast<int>(std::size(kGrowthRows)))][Checked_row(column, kGrowthColumns)];
}

// How many regular enemies of a region are met in bands first..last, and the i-th of them
// (from 0), in the order of their rows.
constexpr int Enemies_in_bands(int region, int first, int last)
{
    int count = 0;
    for (const EnemyRow& e : kEnemyRows)
        count += e.role == EnemyRole::regular && e.region == region && e.band >= first && e.band <= last;
    return count;
}
constexpr int Enemy_in_bands(int region, int first, int last, int i)
{
    for (int n = 1; n <= kEnemyCount; ++n) {
        const EnemyRow& e = kEnemyRows[n - 1];
        if (e.role == EnemyRole::regular && e.region == region && e.band >= first && e.band <= last && i-- == 0)
            return n;
    }
    return 0;
}
