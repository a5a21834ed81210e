#include "qt/front.h"
#include "status/status_screen.h"
#include "test_game.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The status screen opened on real widgets from the field.
struct StatusFront : Front {
    StatusFront()
    {
        g.s.Message_speed = 3;
        g.s.Player_name = QStringLiteral("勇者");
        Set_status(g.s, {3139062, 5, 100, 150, 25, 30, 10, 1, 500, 60, 1, 0, 0, 1, 0, 0, 0});
        Set_bag(g.s, {{1, 1}, {16, 3}});
        g.main.visible = true;
        binder.sync();
        binder.dispatch([this] { g.main.Command_status.on_click(); });
    }
    QWidget* client() { return binder.window(g.status)->findChild<QWidget*>(QStringLiteral("client")); }
};
}

TEST(StatusWindow, IsBuiltFromItsLayoutTable)
{
    StatusFront f;
    QWidget* window = f.binder.window(f.g.status);
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(f.binder.window(f.g.main)->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("雪灯月鈴花影"));
    // The client area is 8370 x 6735 twips below the menu bar.
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(f.client()->geometry(), QRect(0, bar->height(), 558, 449));
    EXPECT_EQ(window->size(), QSize(558, 449 + bar->height()));

    struct Place {
        const char* name;
        QRect rect;
        const char* text;
    } places[] = {
        {"Command_modoru", {472, 416, 81, 25}, "戻る"},
        {"Command_kettei", {472, 352, 81, 25}, "決定"},
        {"List_item", {312, 56, 241, 292}, ""},
        {"Text_setumei", {8, 384, 545, 24}, "使うアイテムを選んで下さい。"},
        {"Text_status(3)", {58, 131, 73, 24}, "100/150"},
        {"Text_status(8)", {218, 273, 73, 24}, "120"},
        {"Text_status(10)", {58, 344, 233, 24}, "毒。"},
        {"Frame2", {312, 8, 241, 41}, ""},
    };
    for (const Place& p : places) {
        QWidget* w = f.find<QWidget>(f.g.status, p.name);
        ASSERT_TRUE(w) << p.name;
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->text(), QString::fromUtf8(p.text)) << p.name;
        }
    }
    EXPECT_TRUE(f.find<QLineEdit>(f.g.status, "Text_status(3)")->isReadOnly());
    EXPECT_FALSE(f.find<QLineEdit>(f.g.status, "Text_status(0)")->isReadOnly());
    EXPECT_EQ(f.find<QLineEdit>(f.g.status, "Text_status(3)")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f.find<QGroupBox>(f.g.status, "Frame2")->title(), QStringLiteral("アイテム"));
    EXPECT_EQ(f.find<QPushButton>(f.g.status, "Command_modoru")->toolTip(), QStringLiteral("戻ります"));
    // Captions sit inside Frame1, relative to it.
    auto* id = f.find<QLabel>(f.g.status, "Label1(1)");
    EXPECT_EQ(id->text(), QStringLiteral("ID"));
    EXPECT_EQ(id->parentWidget()->objectName(), QStringLiteral("Frame1"));
    // The four options exclude one another; 使う is selected and focused.
    auto* use = f.find<QRadioButton>(f.g.status, "Option_item(0)");
    EXPECT_TRUE(use->isChecked());
    EXPECT_EQ(use->text(), QStringLiteral("使う"));
    EXPECT_EQ(window->focusWidget(), use);
    for (const char* hidden : {"Command_cansel", "Command_chusi", "Command_morau"})
        EXPECT_TRUE(f.find<QWidget>(f.g.status, hidden)->isHidden()) << hidden;

    // The menu with its mnemonics and separators, in order.
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("メニュー(&M)"));
    QMenu* menu = bar->actions()[0]->menu();
    QStringList items;
    for (QAction* a : menu->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, QStringList({"メッセージスピード変更(&M)", "-", "ゲームデータを保存する(&S)",
                                  "ゲームデータを消去する(&C)", "-", "ゲームを終了する(&X)"}));
}

// At 100 % and when zoomed, where fonts and boxes do not grow alike to the pixel.
TEST(StatusWindow, EachCaptionEndsBeforeItsBoxAtEveryZoom)
{
    for (int percent : {100, 150, 200}) {
        SCOPED_TRACE(percent);
        const ZoomedTo zoom(percent);
        StatusFront f;
        QWidget* window = f.binder.window(f.g.status);
        // Each caption ends a little before its box and holds its whole text, in the font at hand.
        const std::pair<const char*, const char*> captions[] = {
            {"Label1(1)", "Text_status(0)"},  {"Label1(0)", "Text_status(1)"}, {"Label1(2)", "Text_status(2)"},
            {"Label1(3)", "Text_status(3)"},  {"Label1(7)", "Text_status(4)"}, {"Label1(5)", "Text_status(5)"},
            {"Label1(6)", "Text_status(6)"},  {"Label1(9)", "Text_status(7)"}, {"Label1(8)", "Text_status(9)"},
            {"Label1(11)", "Text_status(10)"}};
        for (const auto& [label_name, box_name] : captions) {
            auto* label = f.find<QLabel>(f.g.status, label_name);
            auto* box = f.find<QWidget>(f.g.status, box_name);
            const QRect text = label->fontMetrics().boundingRect(label->text());
            EXPECT_GE(label->width(), text.width()) << label_name;
            const int right = label->mapTo(window, QPoint(label->width() - 1, 0)).x();
            EXPECT_LE(right + 4, box->mapTo(window, QPoint(0, 0)).x()) << label_name;
            EXPECT_GE(label->mapTo(window, QPoint(0, 0)).x(), 0) << label_name;
            // Level with its box.
            EXPECT_LT(std::abs(label->mapTo(window, label->rect().center()).y() -
                               box->mapTo(window, box->rect().center()).y()),
                      12 * percent / 100)
                << label_name;
        }
    }
}

TEST(StatusWindow, RealOptionsMenuAndListReachTheGame)
{
    InTempFolder folder;
    StatusFront f;
    // Clicking 合成 chooses the synthesis mode.
    QTest::mouseClick(f.find<QRadioButton>(f.g.status, "Option_item(1)"), Qt::LeftButton);
    EXPECT_EQ(f.g.s.Item_mode, IM::gousei_first);
    EXPECT_EQ(f.find<QLineEdit>(f.g.status, "Text_setumei")->text(),
              QStringLiteral("合成するアイテムを選んで下さい。"));

    // A click on the row that is already selected shows its description again.
    auto* list = f.find<QListWidget>(f.g.status, "List_item");
    ASSERT_EQ(list->currentRow(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(f.g.status.Text_setumei.caption, Item_description(1));
    // A click on another row selects it and shows its description once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(f.g.status.List_item.selected, 1);
    EXPECT_EQ(f.g.status.Text_setumei.caption, Item_description(16));
    // Enter on that row, as a real key press, chooses it as the first of the two to synthesize.
    QApplication::setActiveWindow(f.binder.window(f.g.status));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(f.g.s.Item_mode, IM::gousei_partner);
    EXPECT_TRUE(f.find<QPushButton>(f.g.status, "Command_cansel")->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);  // and Escape takes it back
    EXPECT_EQ(f.g.s.Item_mode, IM::gousei_first);

    // The menu's save item writes data.dat.
    QAction* save = f.binder.action(f.g.status.gs);
    ASSERT_TRUE(save);
    save->trigger();
    EXPECT_TRUE(QFile::exists(QStringLiteral("data.dat")));
    EXPECT_EQ(f.g.status.Text_setumei.caption, QStringLiteral("ゲームデータを保存しました。"));

    // 戻る returns to the field.
    QTest::mouseClick(f.find<QPushButton>(f.g.status, "Command_modoru"), Qt::LeftButton);
    EXPECT_TRUE(f.binder.window(f.g.main)->isVisible());
    EXPECT_FALSE(f.binder.window(f.g.status)->isVisible());
}
