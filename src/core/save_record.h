#pragma once
// The order and bounds of the values in one record of data.dat, shared by the
// writer and the reader.
#include "core/game_state.h"
#include "core/save_file.h"

#include <QChar>
#include <array>

// Control characters never go into a stored text.
inline bool Is_control(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

// First lines of the blocks that are checked against each other after reading.
constexpr int kLineMapTile = 6;                                        // Map_tile(1, 1)
constexpr int kLineAreaCount = kLineMapTile + kMapSize * kMapSize;     // Area_count(1)
constexpr int kLineAreaCount2 = kLineAreaCount + 4;                    // Area_count2(1)
constexpr int kLineClerk = kLineAreaCount2 + 4 + kMapSize * kMapSize;  // Clerk_memory(1, 1)
constexpr int kLineItemSlots = kLineClerk + 2 * kClerkRows;            // Item_slot(1, 1)
constexpr int kLineStatus = kLineItemSlots + 2 * kItemCount;           // Player_status(1)
static_assert(kLineItemSlots == 6814 && kLineStatus + 16 == kSaveLines);

struct StatusBounds {
    long long lo, hi;
    const char* what;
};
// Player_status(1..17). Hit points are also checked against their maximum, the
// awaited giver against the ID form, once the whole record is read.
constexpr std::array<StatusBounds, 17> kStatusBounds = {{
    {1000000, 9999999, "プレイヤーID"},
    {1, 99, "レベル"},
    {0, 999, "HP"},
    {1, 999, "最大HP"},
    {0, 999, "素の攻撃力"},
    {0, 999, "攻撃力"},
    {0, 999, "防御力"},
    {1, kWeaponCount, "装備している武器の番号"},
    {0, 99999, "お金"},
    {0, 99999, "経験値"},
    {0, 1, "毒の印"},
    {0, 1, "ハイパーシューズの印"},
    {0, kItemCount, "使っている持ち物の枠の数"},
    {1, 4, "向いている方角"},
    {0, 999, "交換の通し番号"},
    {0, 9999999, "受け取りを待っている相手のID"},
    {0, 0, "戦闘中の印"},
}};

// The saved record, value by value in file order. V is the writer or the reader;
// State is const for writing.
template <class State, class V>
void Save_layout(State& s, V& v)
{
    auto number_line = [&v](auto& field, long long lo, long long hi, const char* what) {
        v.begin_line();
        v.number(field, lo, hi, what);
        v.end_line();
    };

    v.begin_line();
    v.number(s.Boss_area, 0, 4, "ボスのいる方角");
    v.number(s.Message_speed, 1, 5, "メッセージの速さ");
    v.flag(s.Data_exists, "続きから遊べるかの印");
    v.text(s.Player_name, "主人公の名前");
    v.number(s.Clerk_memory_count, 0, kClerkPairs, "店員が覚えた言葉の数");
    // Written only after a gift, so that a save without one keeps the older layout.
    v.optional_text(s.Gift_password, "最後にあげたときのパスワード2");
    v.end_line();
    for (int d = 1; d <= 4; ++d) {
        v.begin_line();
        v.flag(s.Boss_defeated(d), "ボスを倒したかの印");
        v.end_line();
    }
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) number_line(s.Map_tile(r, c), 0, 6, "地形の番号");
    for (int d = 1; d <= 4; ++d) number_line(s.Area_count(d), -10, 10, "エリアの番号");
    for (int d = 1; d <= 4; ++d) number_line(s.Area_count2(d), -kStepCountLimit, kStepCountLimit, "エリアの歩数");
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) number_line(s.Map_item(r, c), 0, kItemCount, "落ちているアイテムの番号");
    for (int i = 1; i <= kClerkRows; ++i)
        for (int k = 1; k <= 2; ++k) {
            v.begin_line();
            v.text(s.Clerk_memory(i, k), "店員が覚えた言葉");
            v.end_line();
        }
    // Rows after the used slots may hold any leftovers; the used ones are checked later.
    for (int i = 1; i <= kItemCount; ++i) {
        number_line(s.Item_slot(i, 1), 0, 255, "持ち物のアイテム番号");
        number_line(s.Item_slot(i, 2), 0, 255, "持ち物の個数");
    }
    for (int i = 1; i <= 17; ++i) {
        const StatusBounds& b = kStatusBounds[i - 1];
        number_line(s.Player_status(i), b.lo, b.hi, b.what);
    }
}
