/*
 * Enters the shop from a prepared field on real widgets, compares each control's geometry, tooltip
 * and caption with fixed layout values, checks that the picture reached the canvas, then drives 買う
 * and an Enter key press through real input events. The scripted platform's transcript records
 * which prompts the game asked for.
 */
#include "qt/front.h"
#include "shop/shop_trade.h"
#include "test_game.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(ShopWindow, IsBuiltFromItsLayoutTableAndShowsThePicture)
{
    Front f;
    f.g.s.Message_speed = 3;
    // The ninth value, 1234, is the money that Label_kane must show below.
    Set_status(f.g.s, {3139062, 5, 100, 150, 25, 30, 10, 1, 1234, 60, 0, 0, 0, 1, 0, 0, 0});
    Set_bag(f.g.s, {{1, 1}});
    f.g.shop.Picture_shop.draw(ImageList::shop, 1, 0, 0);  // as start-up gives it
    f.g.main.visible = true;
    // The field is on widgets before the shop opens, so the check below can see Shop_enter hide
    // it.
    f.binder.sync();
    f.binder.dispatch([&] { Shop_enter(f.g); });

    QWidget* window = f.binder.window(f.g.shop);
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(f.binder.window(f.g.main)->isVisible());
    EXPECT_EQ(window->size(), QSize(558, 465));
    struct Place {
        const char* name;
        QRect rect;
        const char* text;
        const char* tooltip;
    } places[] = {
        {"Picture_shop", {2, 0, 554, 334}, "", ""},
        {"Command_kau", {467, 339, 89, 29}, "買う", "アイテムを買います"},
        {"Command_uru", {467, 370, 89, 29}, "売る", "アイテムを売ります"},
        {"Command_hanasu", {467, 401, 89, 29}, "話す", "店員と話します"},
        {"Command_deru", {467, 432, 89, 29}, "店を出る", "店を出ます"},
        {"Label_kane", {16, 342, 67, 22}, "1234", "所持してる金額です"},
        {"Label_serifu", {101, 339, 361, 123}, "店員「いらっしゃい！」", ""},
        {"Text_nyuryoku", {8, 304, 361, 24}, "", "話したい事を入力します"},
    };
    for (const Place& p : places) {
        QWidget* w = f.find<QWidget>(f.g.shop, p.name);
        ASSERT_TRUE(w) << p.name;
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(p.tooltip)) << p.name;
        // Only buttons and labels have their text compared; the canvas and the line edit are
        // checked by geometry and tooltip alone.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), QString::fromUtf8(p.text));
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), QString::fromUtf8(p.text));
        }
    }
    // Text_nyuryoku is in the table above, so its place is checked even though it starts hidden.
    for (const char* hidden : {"List_item", "Text_nyuryoku", "Command_cansel", "Command_kettei"})
        EXPECT_TRUE(f.find<QWidget>(f.g.shop, hidden)->isHidden()) << hidden;
    // The picture is on the canvas: the wall, not the canvas's black.
    auto* canvas = static_cast<CanvasWidget*>(f.find<QWidget>(f.g.shop, "Picture_shop"));
    const QImage shown = Canvas_shot(*canvas);
    EXPECT_NE(shown.pixelColor(10, 10), QColor(Qt::black));

    // 買う on the real button: the goods over the picture, with prices.
    QTest::mouseClick(f.find<QPushButton>(f.g.shop, "Command_kau"), Qt::LeftButton);
    auto* list = f.find<QListWidget>(f.g.shop, "List_item");
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 17);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("射牙:100円"));
    EXPECT_FALSE(f.find<QPushButton>(f.g.shop, "Command_deru")->isEnabled());
    const QObjectList& children = list->parentWidget()->children();
    // Among siblings, Qt paints a later child over an earlier one.
    EXPECT_GT(children.indexOf(list), children.indexOf(canvas));  // drawn above the picture

    // Enter on a row of the list, as a real key press, asks how many.
    QApplication::setActiveWindow(window);
    list->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    // One empty answer is queued for the quantity prompt, and the transcript is cleared so only
    // that prompt is counted.
    f.p.input_answers = {QString()};
    f.p.transcript.clear();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(f.p.transcript.filter(QStringLiteral("input 個数")).size(), 1);
    EXPECT_EQ(f.g.shop.List_item.selected, 2);
}
