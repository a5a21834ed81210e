#include "help/help_screen.h"
#include "qt/front.h"
#include "qt/zoom.h"
#include "test_game.h"

#include <QCloseEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct HelpFront : FieldFront {
    QWidget* help() { return binder.window(g.help); }
};
}

TEST(HelpWindow, F1OpensItFromAnyWindowAndF1EscapeOrItsCloseBoxCloseIt)
{
    HelpFront f;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_TRUE(f.help()->isVisible());
    EXPECT_EQ(f.help()->windowTitle(), QStringLiteral("操作説明"));
    auto* page = f.find<QRadioButton>(f.g.help, Help_option_name(Help_page_of(HelpScreen::field)));
    EXPECT_TRUE(page->isChecked());
    EXPECT_EQ(page->text(), QStringLiteral("フィールド"));
    // Its keys: F1 again, and Escape (閉じる).
    QApplication::setActiveWindow(f.help());
    QTest::keyClick(f.help()->focusWidget(), Qt::Key_F1);
    EXPECT_FALSE(f.help()->isVisible());
    QApplication::setActiveWindow(f.binder.window(f.g.main));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QApplication::setActiveWindow(f.help());
    QTest::keyClick(f.help()->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f.help()->isVisible());
    // The close box closes the help alone, without a question.
    f.binder.dispatch([&] { Help_toggle(f.g); });
    QCloseEvent close;
    QCoreApplication::sendEvent(f.help(), &close);
    EXPECT_FALSE(f.g.help.visible);
    EXPECT_TRUE(f.binder.window(f.g.main)->isVisible());
    EXPECT_TRUE(f.p.transcript.filter(QStringLiteral("choice")).isEmpty());
    EXPECT_EQ(f.g.s.Area_count2(1), 0);  // no key reached the field

    // From the title screen too.
    f.binder.dispatch([&] {
        f.g.main.visible = false;
        f.g.title.visible = true;
    });
    QWidget* title = f.binder.window(f.g.title);
    QApplication::setActiveWindow(title);
    QTest::keyClick(title->focusWidget() ? title->focusWidget() : title, Qt::Key_F1);
    EXPECT_TRUE(f.help()->isVisible());
}

TEST(HelpWindow, EveryPageFitsItsBox)
{
    HelpFront f;
    f.binder.dispatch([&] { Help_toggle(f.g); });
    auto* text = f.find<QLabel>(f.g.help, "Label_setumei");
    for (int k = 1; k <= kHelpPages; ++k) {
        f.binder.dispatch([&] { Option_select(f.g.help, f.g.help.Option_page(k)); });
        const QRect room = text->contentsRect();
        const QRect needed = text->fontMetrics().boundingRect(room, Qt::TextWordWrap, text->text());
        EXPECT_LE(needed.height(), room.height()) << k;
        EXPECT_LE(needed.width(), room.width()) << k;
    }
}

// The pages' options stand side by side over the page's text. At every zoom step each
// shows its whole caption without running into the next, and together they lie within
// the window: a page added to the help's table with no room left for its option fails here.
TEST(HelpWindow, EveryPagesOptionFitsTheWindowAtEveryZoomStep)
{
    for (int percent : kZoomSteps) {
        SCOPED_TRACE(percent);
        const ZoomedTo zoom(percent);
        HelpFront f;
        f.binder.dispatch([&] { Help_toggle(f.g); });
        const QRect window = f.help()->rect();
        const QRect text = f.find<QLabel>(f.g.help, "Label_setumei")->geometry();
        int free_from = 0;  // where the option before ends
        for (int k = 1; k <= kHelpPages; ++k) {
            SCOPED_TRACE(Help_page(k).caption);
            auto* option = f.find<QRadioButton>(f.g.help, Help_option_name(k));
            ASSERT_NE(option, nullptr);
            const QRect box = option->geometry();
            EXPECT_LE(option->sizeHint().width(), box.width());
            EXPECT_GE(box.left(), free_from);
            EXPECT_TRUE(window.contains(box))
                << "the window ends at pixel " << window.width() << ", the option at " << box.right() + 1;
            EXPECT_LT(box.bottom(), text.top());
            free_from = box.left() + option->sizeHint().width();
        }
    }
}
