// Any bytes as data.dat: the reader must refuse them with a message or accept
// them, and whatever it accepts must save and load again to exactly the same
// saved fields and the same bytes.
#include "core/game_state.h"
#include "core/save_file.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "save_reader_fuzz: %s\n", what);
    std::abort();
}

bool same_saved(const GameState& a, const GameState& b)
{
    return a.Boss_area == b.Boss_area && a.Boss_defeated == b.Boss_defeated && a.Message_speed == b.Message_speed &&
           a.Data_exists == b.Data_exists && a.Map_tile == b.Map_tile && a.Area_count == b.Area_count &&
           a.Area_count2 == b.Area_count2 && a.Map_item == b.Map_item && a.Player_name == b.Player_name &&
           a.Clerk_memory == b.Clerk_memory && a.Clerk_memory_count == b.Clerk_memory_count &&
           a.Item_slot == b.Item_slot && a.Player_status == b.Player_status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto first = std::make_unique<GameState>();
    if (auto error = Save_decode(bytes, *first)) {
        if (error->isEmpty()) fail("a refused file came with an empty message");
        return 0;
    }

    const QByteArray saved = Save_encode(*first);
    auto second = std::make_unique<GameState>();
    if (auto error = Save_decode(saved, *second)) {
        std::fprintf(stderr, "%s\n", error->toUtf8().constData());
        fail("the reader refused what the writer wrote for an accepted file");
    }
    if (Save_encode(*second) != saved) fail("saving the reloaded game gave other bytes");
    // A load and a save must not change anything the file holds, e.g. a text the writer cannot spell.
    if (!same_saved(*first, *second)) fail("a load and save changed a saved field");
    return 0;
}
