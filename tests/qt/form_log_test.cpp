#include "battle/battle_start.h"
#include "qt/beside_place.h"
#include "qt/front.h"
#include "test_game.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The field on real widgets, with more lines in the log than the window shows at once.
struct LogFront : FieldFront {
    LogFront()
    {
        binder.dispatch([this] {
            for (int i = 1; i <= 60; ++i) Message_show(g, QStringLiteral("メッセージ%1").arg(i));
        });
    }
    QWidget* log() { return binder.window(g.log); }
    void key_on_field(Qt::Key key)
    {
        QWidget* main = binder.window(g.main);
        QApplication::setActiveWindow(main);
        QTest::keyClick(main->focusWidget() ? main->focusWidget() : main, key);
    }
    // The field's status button (or 攻撃 in its place), where it is on the screen.
    QRect status_button()
    {
        const Control& c = g.main.Command_status.visible ? g.main.Command_status : g.main.Command_kougeki;
        const QWidget* b = binder.widget(c);
        return {b->mapToGlobal(QPoint(0, 0)), b->size()};
    }
};
}

TEST(LogWindow, F2OpensItOnTheFieldAndInABattleAndF2EscapeOrItsCloseBoxCloseIt)
{
    LogFront f;
    f.key_on_field(Qt::Key_F2);
    ASSERT_TRUE(f.log()->isVisible());
    EXPECT_EQ(f.log()->windowTitle(), QStringLiteral("履歴"));
    auto* text = f.find<QPlainTextEdit>(f.g.log, "Text_rireki");
    EXPECT_EQ(text->toPlainText(), f.g.log.Text_rireki.caption);
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("メッセージ60")));
    // The newest line is in sight: the text is scrolled to its end.
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
    EXPECT_FALSE(f.log()->frameGeometry().intersects(f.status_button()));
    f.key_on_field(Qt::Key_F2);
    EXPECT_FALSE(f.log()->isVisible());

    // In a battle: a new line scrolls it to the end again.
    f.binder.dispatch([&] {
        f.g.s.Player_status(PS::battle_lock) = 1;
        f.g.s.Enemy_status(ES::number) = 1;
        f.p.give_draws({{1, 4}, {1, 4}});
        Battle_start(f.g);
    });
    f.key_on_field(Qt::Key_F2);
    ASSERT_TRUE(f.log()->isVisible());
    EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("―― 戦闘 1 ――\n巨大アリLv.5が現れた！")));
    EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
    EXPECT_FALSE(f.log()->frameGeometry().intersects(f.status_button()));
    f.key_on_field(Qt::Key_F2);
    EXPECT_FALSE(f.log()->isVisible());

    // Escape on the log closes it; so does its close box, without a question.
    f.key_on_field(Qt::Key_F2);
    QApplication::setActiveWindow(f.log());
    QTest::keyClick(f.log(), Qt::Key_Escape);
    EXPECT_FALSE(f.log()->isVisible());
    f.key_on_field(Qt::Key_F2);
    QCloseEvent close;
    QCoreApplication::sendEvent(f.log(), &close);
    EXPECT_FALSE(f.g.log.visible);
    EXPECT_TRUE(f.binder.window(f.g.main)->isVisible());
    EXPECT_TRUE(f.p.transcript.filter(QStringLiteral("choice")).isEmpty());
    EXPECT_EQ(f.g.s.Player_status(PS::battle_lock), 1);
}

TEST(LogWindow, StandsBesideTheScreenShownAndNeverOverTheStatusButtonAtAnyZoom)
{
    for (int percent : kZoomSteps) {
        for (int left : {0, 250, 2000})
            for (bool map : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << percent << " % with the field at " << left << (map ? " and the map" : ""));
                LogFront f;
                f.binder.apply_zoom(percent);
                f.binder.dispatch([&] {
                    f.g.main.left = left;
                    f.g.log.visible = true;
                    f.g.map.visible = map;
                });
                QApplication::processEvents();  // the window system frames them
                f.binder.sync();
                const QRect log = f.log()->frameGeometry(), field = f.binder.window(f.g.main)->frameGeometry();
                const QRect room = f.log()->screen()->availableGeometry();
                EXPECT_FALSE(log.intersects(f.status_button()));
                EXPECT_TRUE(room.contains(log));
                // Clear of the field, and of the map beside it, on their left where the screen has room,
                // else on their right, drawn smaller where need be: never over them where all fit at all.
                QRect others = field;
                if (map) others = others.united(f.binder.window(f.g.map)->frameGeometry());
                if (others.left() - kBesideGap - log.width() >= room.left()) {
                    EXPECT_LT(log.right(), others.left());
                }
                if (others.width() + kBesideGap + log.width() <= room.width()) {
                    EXPECT_FALSE(log.intersects(others));
                }
                Set_zoom(kZoomNone);
            }
    }
    // Beside the status screen too, which takes the field's place.
    LogFront f;
    f.binder.dispatch([&] {
        f.g.log.visible = true;
        Form_switch(f.g.main, f.g.status);
    });
    EXPECT_TRUE(f.log()->isVisible());
    EXPECT_FALSE(f.binder.window(f.g.main)->isVisible());
}
