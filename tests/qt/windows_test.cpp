#include "qt/front.h"
#include "test_game.h"
#include "windows/layout_rows.h"
#include "windows/views.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(Windows, AreBuiltFromTheirLayoutTables)
{
    Front f;
    QWidget* title = f.binder.window(f.g.title);
    EXPECT_EQ(title->size(), QSize(558, 465));
    EXPECT_EQ(title->windowTitle(), QStringLiteral("雪灯月鈴花影"));
    EXPECT_EQ(title->palette().color(QPalette::Window), bgr(0x00C0C000));
    auto* go_on = f.find<QPushButton>(f.g.title, "Command_tudukikara");
    ASSERT_TRUE(go_on);
    EXPECT_EQ(go_on->geometry(), QRect(219, 216, 121, 33));
    EXPECT_EQ(go_on->text(), QStringLiteral("つづきから"));
    EXPECT_EQ(go_on->toolTip(), QStringLiteral("ゲームをつづきからします"));
    auto* fresh = f.find<QPushButton>(f.g.title, "Command_hajimekara");
    EXPECT_EQ(fresh->geometry().topLeft(), QPoint(219, 168));
    EXPECT_EQ(fresh->toolTip(), QStringLiteral("ゲームをはじめからします"));

    QWidget* main = f.binder.window(f.g.main);
    EXPECT_EQ(main->size(), QSize(558, 465));
    // The canvas sits inside the frame's border with only its right 550 columns showing.
    QWidget* canvas = f.find<QWidget>(f.g.main, "Picture_back");
    QWidget* frame = f.find<QWidget>(f.g.main, "Picture_kazari");
    EXPECT_EQ(frame->geometry(), QRect(2, 0, 554, 334));
    EXPECT_EQ(canvas->geometry(), QRect(2 - 414, 2, 964, 330));
    EXPECT_EQ(f.find<QWidget>(f.g.main, "Image2")->geometry(), QRect(505, 110, 368, 110));
    auto* status = f.find<QPushButton>(f.g.main, "Command_status");
    EXPECT_EQ(status->geometry(), QRect(467, 339, 89, 29));
    EXPECT_EQ(status->font().pixelSize(), 21);
    EXPECT_EQ(f.find<QLabel>(f.g.main, "Label_serifu")->geometry(), QRect(101, 339, 361, 123));
    // The item list stands over the view when a battle shows it (later siblings paint on top).
    const QObjectList& children = frame->parentWidget()->children();
    EXPECT_GT(children.indexOf(f.find<QWidget>(f.g.main, "List_item")), children.indexOf(frame));
    EXPECT_GT(children.indexOf(f.find<QWidget>(f.g.main, "Command_kettei")), children.indexOf(frame));
    // Battle controls exist but are hidden on the field.
    for (const char* name : {"Command_kougeki", "Command_item", "Command_gousei", "Command_nigeru", "List_item",
                             "Command_kettei", "Command_cansel"})
        EXPECT_TRUE(f.find<QWidget>(f.g.main, name)->isHidden()) << name;
}

TEST(Windows, PressingARealButtonStartsANewGame)
{
    Front f;
    f.g.s.Message_speed = 3;
    f.g.title.visible = true;
    f.binder.sync();
    f.p.input_answers = {QStringLiteral("勇者")};
    for (int i = 0; i < 4; ++i) f.p.give_draws({{5, 9}});  // the ID's four random digits
    f.p.fallback_random = 0.0;                             // the map: open ground, and a mound on every line
    // Enter on the focused button presses it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.find<QPushButton>(f.g.title, "Command_hajimekara"), &enter);
    EXPECT_TRUE(f.binder.window(f.g.main)->isVisible());
    EXPECT_FALSE(f.binder.window(f.g.title)->isVisible());
    EXPECT_EQ(f.find<QLabel>(f.g.main, "Label_tairyoku")->text(), QStringLiteral("150/150"));
    EXPECT_EQ(f.find<QLabel>(f.g.main, "Label_hougaku")->text(), QStringLiteral("北"));
    // The view now shows the northern background, not the canvas colour.
    auto* canvas = static_cast<CanvasWidget*>(f.find<QWidget>(f.g.main, "Picture_back"));
    const QImage shown = Canvas_shot(*canvas);
    EXPECT_NE(shown.pixelColor(QPoint(600, 20) - canvas->shown().topLeft()), bgr(0x00000080));

    // S on the field screen turns left, as the keyboard would.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QApplication::sendEvent(f.find<QWidget>(f.g.main, "Picture_kazari"), &press);
    EXPECT_EQ(f.g.s.Player_status(PS::direction), 4);
    EXPECT_EQ(f.find<QLabel>(f.g.main, "Label_hougaku")->text(), QStringLiteral("西"));
}

// The field's hit points on the real label: the poisoned colour and tool tip come and
// go with the mark, with white text that stands out, and the text stays the hit points.
TEST(Windows, HitPointsShowThePoison)
{
    Front f;
    Set_hero(f.g.s);
    f.g.main.visible = true;
    auto* hp = f.find<QLabel>(f.g.main, "Label_tairyoku");
    const auto show = [&](int poisoned) {
        f.binder.dispatch([&] {
            f.g.s.Player_status(PS::poisoned) = poisoned;
            Field_show_hit_points(f.g);
        });
        return hp->grab().toImage();
    };
    const QPoint ground(3, 3);  // inside the border, clear of the text
    const char* poisoned_tip =
        "現在の体力です。毒におかされていて、前に進むたびに体力が1減ります（0で力尽きます）。毒消し草で治ります。";
    struct Case {
        int poisoned;
        std::uint32_t back;
        const char* tip;
    } cases[] = {
        {1, kPoisonedColour, poisoned_tip}, {0, kPanelColour, "現在の体力です"}, {1, kPoisonedColour, poisoned_tip}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poisoned);
        const QImage shot = show(c.poisoned);
        EXPECT_EQ(shot.pixelColor(ground), bgr(c.back));
        EXPECT_EQ(hp->toolTip(), QString::fromUtf8(c.tip));
        EXPECT_EQ(hp->text(), QStringLiteral("100/150"));
        bool white_text = false;
        for (int y = 0; y < shot.height() && !white_text; ++y)
            for (int x = 0; x < shot.width() && !white_text; ++x) white_text = shot.pixelColor(x, y) == Qt::white;
        EXPECT_TRUE(white_text);
    }
}
