/*
 * Opens each of the game's windows in turn, filled with wide values, at 100, 150 and 200 % zoom,
 * and checks that each visible label, line edit, button and list row fits its control. For each
 * zoom, the test holds a ZoomedTo and calls Expect_every_window_fits. That function builds a
 * Front, fills the game state, and drives it through binder.dispatch from the title to the field,
 * the shop and its selling list, the status window and each help page. After each step it hands
 * the window to Expect_texts_fit.
 */
#include "help/help_screen.h"
#include "qt/front.h"
#include "shop/shop_trade.h"
#include "status/status_screen.h"
#include "test_game.h"
#include "windows/view.h"
#include "windows/views.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {
// Every text shown in a window lies within its control, in the font at hand.
void Expect_texts_fit(QWidget* window, const char* what)
{
    // findChildren searches the whole tree; isVisibleTo skips widgets hidden relative to the
    // window, such as other pages.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const QFontMetrics m = w->fontMetrics();
        const std::string name = std::string(what) + " " + w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            // The bound is the label's contents rectangle, with wrapping only if the label wraps.
            // One pixel of slack is allowed in each direction.
            const QRect needed = m.boundingRect(room, label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
            EXPECT_LE(needed.width(), room.width() + 1) << name;
            EXPECT_LE(needed.height(), room.height() + 1) << name;
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->text().isEmpty()) {
            // The text must leave 4 pixels of the edit's width unused.
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 4) << name;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            EXPECT_LE(button->sizeHint().width(), button->width() + 2) << name;
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            // Rows are measured in the list's own font against its viewport, which excludes the
            // frame and scroll bar.
            for (int i = 0; i < list->count(); ++i)
                EXPECT_LE(m.horizontalAdvance(list->item(i)->text()), list->viewport()->width())
                    << name << " row " << i;
        }
    }
}
}

namespace {
void Expect_every_window_fits();
}

// At 100 %, at a step between and at twice the size: fonts and boxes do not scale alike to the pixel.
TEST(TextFit, EveryWindowsTextsLieWithinTheirControlsAtEveryZoom)
{
    for (int percent : {100, 150, 200}) {
        SCOPED_TRACE(percent);
        const ZoomedTo zoom(percent);
        Expect_every_window_fits();
    }
}

namespace {
void Expect_every_window_fits()
{
    Front f;
    Set_hero(f.g.s);
    // The widest values each box shows, and the longest item names in the lists.
    f.g.s.Player_status(PS::hp) = f.g.s.Player_status(PS::hp_max) = 999;
    f.g.s.Player_status(PS::level) = 99;
    // Slot i holds item i with a count of 9, so every item name appears in the bag.
    for (int i = 1; i <= kItemCount; ++i) {
        f.g.s.Item_slot(i, 1) = static_cast<u8>(i);
        f.g.s.Item_slot(i, 2) = 9;
    }
    f.g.s.Player_status(PS::slots_used) = kItemCount;
    f.binder.dispatch([&] { f.g.title.visible = true; });
    Expect_texts_fit(f.binder.window(f.g.title), "title");
    f.binder.dispatch([&] {
        f.g.title.visible = false;
        f.g.main.visible = true;
        View_draw(f.g);
        Field_show_labels(f.g);
    });
    Expect_texts_fit(f.binder.window(f.g.main), "field");
    f.binder.dispatch([&] { Shop_enter(f.g); });
    Expect_texts_fit(f.binder.window(f.g.shop), "shop");
    f.binder.dispatch([&] { f.g.shop.Command_uru.on_click(); });  // the bag's longest names in the shop's list
    Expect_texts_fit(f.binder.window(f.g.shop), "shop selling");
    f.binder.dispatch([&] { f.g.shop.Command_deru.on_click(); });
    f.binder.dispatch([&] { Command_status_Click(f.g); });
    Expect_texts_fit(f.binder.window(f.g.status), "status");
    f.binder.dispatch([&] { Help_toggle(f.g); });
    // Pages run from 1 through kHelpPages inclusive, and each page is checked after it is
    // selected.
    for (int k = 1; k <= kHelpPages; ++k) {
        f.binder.dispatch([&] { Option_select(f.g.help, f.g.help.Option_page(k)); });
        Expect_texts_fit(f.binder.window(f.g.help), "help");
    }
}
}
