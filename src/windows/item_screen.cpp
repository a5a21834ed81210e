#include "windows/item_screen.h"

#include "windows/game.h"
#include "windows/views.h"

#include <cstdio>
#include <cstdlib>

ItemScreen Item_screen(Game& g, int target)
{
    switch (target) {
    case Target::status:
        return {g.status, g.status.List_item, g.status.Text_setumei, &g.status.Command_cansel, Status_show};
    case Target::battle:
        // The battle's キャンセル stays shown: it also closes the list.
        return {g.main, g.main.List_item, g.main.Label_serifu, nullptr, Field_show_hit_points};
    case Target::shop:
        // Nothing is used in the shop, so nothing needs rewriting after a use.
        return {g.shop, g.shop.List_item, g.shop.Label_serifu, nullptr, nullptr};
    default:
        std::fprintf(stderr, "no item screen for target %d\n", target);
        std::abort();
    }
}

void Item_screen_say(Game& g, const ItemScreen& screen, const QString& text)
{
    if (&screen.message == &g.main.Label_serifu) Message_show(g, text);
    else screen.message.caption = text;
}
