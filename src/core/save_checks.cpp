// What play itself keeps true in a record of data.dat, checked once the whole
// record is read: a file that breaks it was not left by play and is refused.
#include "core/save_checks.h"

#include "core/player_id.h"
#include "core/save_record.h"

namespace {

QString Status_line(int base, int index) { return QString::number(base + kLineStatus + index - 1); }

// What play itself keeps true: IDs whose check digits hold, a hero who can
// still move, area counters that belong together, a boss cell while a boss is
// awaited, and nothing worn that is not in the bag.
std::optional<QString> Check_play(const GameState& t, int base)
{
    const int id = t.Player_status(PS::id);
    if (!Player_id_checks(QString::number(id)))
        return QStringLiteral(
                   "data.dat の %1 行目のプレイヤーID「%2」は、正しいIDではありません（確かめの数字が合いません）。")
            .arg(Status_line(base, PS::id))
            .arg(id);
    const int giver = t.Player_status(PS::awaited_giver);
    if (giver != 0 && !Player_id_checks(QString::number(giver)))  // seven digits and their checks
        return QStringLiteral("data.dat の %1 行目の値「%2」は受け取りを待っている相手のIDとして使えません（0 "
                              "か、正しいIDのはずです）。")
            .arg(Status_line(base, PS::awaited_giver))
            .arg(giver);
    if (t.Data_exists && t.Player_status(PS::hp) == 0)
        return QStringLiteral("data.dat の %1 行目のHPが 0 です。続きから遊べるデータでは、HPは 1 以上のはずです。")
            .arg(Status_line(base, PS::hp));

    for (int d = 1; d <= 2; ++d) {
        const int o = d + 2;
        if (t.Area_count2(o) != -t.Area_count2(d))
            return QStringLiteral("data.dat の %1 行目のエリアの歩数「%2」は、%3 "
                                  "行目の「%4」と合いません（反対の方角どうしは符号だけが違うはずです）。")
                .arg(base + kLineAreaCount2 + o - 1)
                .arg(t.Area_count2(o))
                .arg(base + kLineAreaCount2 + d - 1)
                .arg(t.Area_count2(d));
    }
    for (int d = 1; d <= 4; ++d)
        if (t.Area_count(d) != Area_of_steps(t.Area_count2(d)))
            return QStringLiteral(
                       "data.dat の %1 行目のエリアの番号「%2」は、歩数「%3」と合いません（%4 のはずです）。")
                .arg(base + kLineAreaCount + d - 1)
                .arg(t.Area_count(d))
                .arg(t.Area_count2(d))
                .arg(Area_of_steps(t.Area_count2(d)));

    // An awaited boss always stands on the map (its cell leaving the map forgets it).
    // A boss cell with no boss awaited does happen in play: a copy left on the
    // edge line outlives the boss that scrolled away.
    bool boss_cell = false;
    for (int r = 1; r <= kMapSize; ++r)
        for (int c = 1; c <= kMapSize; ++c) boss_cell = boss_cell || t.Map_tile(r, c) == Terrain::boss;
    if (t.Boss_area != 0 && !boss_cell)
        return QStringLiteral("data.dat の %1 行目のボスのいる方角「%2」のボスが、地図のどこにもいません。")
            .arg(base + 1)
            .arg(t.Boss_area);

    const auto held = [&t](int item) {
        for (int i = 1; i <= t.Player_status(PS::slots_used); ++i)
            if (t.Item_slot(i, 1) == item) return true;
        return false;
    };
    if (!held(t.Player_status(PS::weapon)))
        return QStringLiteral("data.dat の %1 行目で装備している武器「%2」を、持ち物に持っていません。")
            .arg(Status_line(base, PS::weapon))
            .arg(t.Player_status(PS::weapon));
    if (t.Player_status(PS::shoes) == 1 && !held(Item::shoes))
        return QStringLiteral("data.dat の %1 行目ではハイパーシューズを装備していますが、持ち物に持っていません。")
            .arg(Status_line(base, PS::shoes));
    return std::nullopt;
}

// Every learned pair of the clerk has both sides of 1..23 characters; the
// pending phrase is at most 23 characters.
std::optional<QString> Check_clerk(const GameState& t, int base)
{
    const int pairs = t.Clerk_memory_count;
    for (int i = 1; i <= pairs + 1; ++i)
        for (int k = 1; k <= (i <= pairs ? 2 : 1); ++k) {
            const QString& text = t.Clerk_memory(i, k);
            const int line = base + kLineClerk + 2 * (i - 1) + k - 1;
            if (text.isEmpty() && i <= pairs)
                return QStringLiteral("data.dat の %1 行目の店員が覚えた言葉が空です（覚えた %2 "
                                      "組の言葉に空のものはないはずです）。")
                    .arg(line)
                    .arg(pairs);
            if (text.size() > kPhraseLength)
                return QStringLiteral("data.dat の %1 行目の店員が覚えた言葉は長すぎます（%2 文字までです）。")
                    .arg(line)
                    .arg(kPhraseLength);
        }
    return std::nullopt;
}

}  // namespace

// What one value can hold depends on others: the name on the flag, the used
// slots on their count, the hit points on their maximum.
std::optional<QString> Save_check_record(const GameState& t, int base)
{
    if (t.Player_name.isEmpty()) {
        if (t.Data_exists)
            return QStringLiteral("data.dat の %1 行目の主人公の名前が空です。続きから遊べるデータには名前が要ります。")
                .arg(base + 1);
    } else if (t.Player_name.size() > 7) {
        return QStringLiteral("data.dat の %1 行目の主人公の名前「%2」は長すぎます（7 文字までです）。")
            .arg(base + 1)
            .arg(t.Player_name);
    } else if (!Text_storable(t.Player_name)) {
        return QStringLiteral("data.dat の %1 行目の主人公の名前「%2」には、使えない文字が入っています。")
            .arg(base + 1)
            .arg(t.Player_name);
    }

    if (!t.Gift_password.isEmpty() && t.Gift_password.size() != kPasswordLength)
        return QStringLiteral("data.dat の %1 行目の最後にあげたときのパスワード2「%2」は、%3 文字のはずです。")
            .arg(base + 1)
            .arg(t.Gift_password)
            .arg(kPasswordLength);

    const int used = t.Player_status(PS::slots_used);
    std::array<int, kItemCount + 1> line_of_item{};
    for (int i = 1; i <= used; ++i) {
        const int line = base + kLineItemSlots + 2 * (i - 1);
        const int item = t.Item_slot(i, 1);
        const int count = t.Item_slot(i, 2);
        if (item < 1 || item > kItemCount)
            return QStringLiteral("data.dat の %1 行目の値「%2」は持ち物のアイテム番号として使えません（使っている %3 "
                                  "番目の枠なので、使えるのは 1～%4 です）。")
                .arg(line)
                .arg(item)
                .arg(i)
                .arg(kItemCount);
        if (line_of_item[item])
            return QStringLiteral("data.dat の %1 行目のアイテム番号「%2」は %3 "
                                  "行目と同じです（同じアイテムは一つの枠にまとめます）。")
                .arg(line)
                .arg(item)
                .arg(line_of_item[item]);
        line_of_item[item] = line;
        if (count < 1 || count > 9)
            return QStringLiteral("data.dat の %1 行目の値「%2」は持ち物の個数として使えません（使っている %3 "
                                  "番目の枠なので、使えるのは 1～9 です）。")
                .arg(line + 1)
                .arg(count)
                .arg(i);
    }

    const int hp = t.Player_status(PS::hp), hp_max = t.Player_status(PS::hp_max);
    if (hp > hp_max)
        return QStringLiteral(
                   "data.dat の %1 行目の値「%2」はHPとして使えません（最大HPが %3 なので、使えるのは 0～%3 です）。")
            .arg(base + kLineStatus + PS::hp - 1)
            .arg(hp)
            .arg(hp_max);

    if (auto e = Check_play(t, base)) return e;
    return Check_clerk(t, base);
}
