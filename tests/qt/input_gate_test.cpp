#include "battle/battle_start.h"
#include "qt/front.h"
#include "test_game.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A player who keeps clicking a button while the game pauses: each pause
// leaves a click on it in the queue, as an impatient hand would.
struct ImpatientPlatform : ScriptedPlatform {
    QWidget* target = nullptr;
    void wait(int hundredths) override
    {
        ScriptedPlatform::wait(hundredths);
        if (!target) return;
        const QPointF at = QRectF(target->rect()).center();
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
};

// Shows the windows as they are during each pause, as the real platform does.
struct ShowingPausesPlatform : ScriptedPlatform {
    Binder* binder = nullptr;
    void wait(int hundredths) override
    {
        ScriptedPlatform::wait(hundredths);
        if (binder) binder->sync();
    }
};

// A level-5 hero on the field, shown on real widgets.
template <class P>
void hero_on_field(FrontOn<P>& f)
{
    f.g.s.Message_speed = 3;
    f.g.s.Player_name = QStringLiteral("勇者");
    Set_status(f.g.s, {3139062, 5, 150, 150, 25, 30, 10, 1, 500, 60, 0, 0, 0, 1, 0, 0, 0});
    Set_bag(f.g.s, {{1, 1}});
    f.g.main.visible = true;
    f.g.main.set_focus(f.g.main.Command_status);
    f.binder.sync();
}
}

TEST(Input, ClicksMadeDuringAnExchangeAreDiscarded)
{
    FrontOn<ImpatientPlatform> f;
    hero_on_field(f);
    f.p.fallback_random = 0.5;
    f.g.s.Enemy_status(1) = 1;
    f.g.s.Enemy_status(2) = 0;
    f.g.s.Player_status(PS::battle_lock) = 1;
    f.binder.dispatch([&] { Battle_start(f.g); });
    f.g.s.Enemy_status(3) = f.g.s.Enemy_status(4) = 5000;  // far from falling
    auto* attack = f.find<QPushButton>(f.g.main, "Command_kougeki");
    ASSERT_TRUE(attack->isVisible() && attack->isEnabled());

    f.p.target = attack;
    const int pauses = f.p.transcript.count(QStringLiteral("pause 195"));
    QTest::mouseClick(attack, Qt::LeftButton);
    f.p.target = nullptr;
    QApplication::processEvents();
    // One blow (30 attack - defense + the middle draw of 0..4), one answer from the enemy.
    const int blow = 30 - f.g.s.Enemy_status(6) + 2;
    EXPECT_EQ(f.g.s.Enemy_status(3), 5000 - blow);
    EXPECT_EQ(f.p.transcript.count(QStringLiteral("pause 195")) - pauses, 2);
    EXPECT_TRUE(attack->isEnabled());
}

TEST(Input, AStepLeavesTheFocusOnTheView)
{
    // Even from the status button, where a player may have tabbed: the step disables it.
    FrontOn<ShowingPausesPlatform> f;
    f.p.binder = &f.binder;
    hero_on_field(f);
    f.p.fallback_random = 0.5;  // open ground ahead, and no enemy
    auto* status = f.find<QPushButton>(f.g.main, "Command_status");
    QApplication::setActiveWindow(f.binder.window(f.g.main));
    ASSERT_EQ(QApplication::focusWidget(), status);
    QTest::keyClick(status, Qt::Key_E);
    EXPECT_EQ(f.g.s.Area_count2(1), 1);  // the hero stepped north
    EXPECT_EQ(QApplication::focusWidget(), f.find<QWidget>(f.g.main, "Picture_kazari"));
}
