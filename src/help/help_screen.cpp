#include "help/help_screen.h"

#include "windows/game.h"

#include <QDir>
#include <initializer_list>

namespace {
// Where the help opens: a little below and right of the window the player looks at.
constexpr int kOffset = 24;

// What the player is doing now, as the help's pages tell it apart.
HelpScreen screen_now(const Game& g)
{
    if (g.shop.visible) return HelpScreen::shop;
    if (g.status.visible) return HelpScreen::status;
    if (g.main.visible && g.s.Player_status(PS::battle_lock) == 1) return HelpScreen::battle;
    return HelpScreen::field;
}

const FormModel* shown_screen(const Game& g)
{
    for (const FormModel* f : std::initializer_list<const FormModel*>{&g.title, &g.main, &g.shop, &g.status})
        if (f->visible) return f;
    return nullptr;
}
}

void Help_toggle(Game& g)
{
    Form_help& h = g.help;
    if (h.visible) {
        Help_close(g);
        return;
    }
    if (const FormModel* screen = shown_screen(g)) {
        h.left = screen->left + kOffset;
        h.top = screen->top + kOffset;
    }
    h.visible = true;
    OptionButton& page = h.Option_page(Help_page_of(screen_now(g)));
    Option_select(h, page);
    h.set_focus(page);
}

void Option_page_Click(Game& g)
{
    Form_help& h = g.help;
    for (int k = 1; k <= kHelpPages; ++k)
        if (h.Option_page(k).value)
            h.Label_setumei.caption =
                QString::fromUtf8(Help_page(k).text)
                    .replace(QStringLiteral("%1"),
                             QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("data.dat"))));
}

void Help_close(Game& g) { g.help.visible = false; }
