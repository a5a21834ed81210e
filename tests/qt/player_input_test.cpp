// What a player meets first on real widgets: closing a window, the arrow keys,
// Escape, number boxes, the view's edge and the dialogs.
#include "battle/battle_start.h"
#include "core/save_file.h"
#include "qt/front.h"
#include "qt/qt_platform.h"
#include "shop/shop_trade.h"
#include "status/status_screen.h"
#include "test_game.h"
#include "windows/view.h"
#include "windows/views.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A player who asks to close the window during every pause of a handler.
struct ClosingPlatform : ScriptedPlatform {
    QWidget* window = nullptr;
    void wait(int hundredths) override
    {
        ScriptedPlatform::wait(hundredths);
        if (!window) return;
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        transcript << (close.isAccepted() ? QStringLiteral("closed") : QStringLiteral("close held"));
    }
};

template <class P = ScriptedPlatform>
struct OnFieldFront : FrontOn<P> {
    OnFieldFront()
    {
        GameState& s = this->g.s;
        s.Message_speed = 3;
        s.Player_name = QStringLiteral("勇者");
        Set_status(s, {3139062, 5, 93, 161, 25, 30, 10, 1, 500, 60, 0, 0, 0, 1, 0, 0, 0});
        Set_bag(s, {{1, 1}, {16, 3}, {19, 1}});
        this->p.fallback_random = 0.5;  // open ground ahead, and no enemy
        this->g.main.visible = true;
        this->g.main.set_focus(this->g.main.Command_status);
        this->binder.sync();
        QApplication::setActiveWindow(this->binder.window(this->g.main));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

// Quick fingers: keys pressed during the next pause of a handler, and a real
// dialog shown for each box, as the real platform shows one.
struct QuickPlatform : ScriptedPlatform {
    QWidget* target = nullptr;
    std::vector<Qt::Key> keys;
    void wait(int hundredths) override
    {
        ScriptedPlatform::wait(hundredths);
        for (Qt::Key k : std::exchange(keys, {})) {
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, k, Qt::NoModifier));
        }
    }
    Answer message_box(const QString& text, const QString& title, Buttons buttons) override
    {
        QDialog shown;
        shown.show();
        return ScriptedPlatform::message_box(text, title, buttons);
    }
};

// Lets every queued event run, and the events they queue in turn, however slow the machine.
void settle()
{
    for (int round = 0; round < 20; ++round) QCoreApplication::processEvents();
}

const QString kAskSave = QStringLiteral("choice ゲームの終了: ゲームを終了しますか？\n保存していない内容は失われます。 "
                                        "[保存して終了(&S)|保存せずに終了(&Q)|続ける(&C)] 続ける(&C)");
}

TEST(PlayerInput, ACloseRequestOnEveryScreenOfPlayAsksAndCanGoOn)
{
    for (const char* screen : {"field", "status", "shop"}) {
        SCOPED_TRACE(screen);
        OnFieldFront<> f;
        if (screen == std::string("status")) f.binder.dispatch([&] { Command_status_Click(f.g); });
        if (screen == std::string("shop")) f.binder.dispatch([&] { Shop_enter(f.g); });
        QWidget* window = f.binder.shown_window();
        f.p.transcript.clear();
        f.p.choice_answers = {2};
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_EQ(f.p.transcript, QStringList{kAskSave});
        EXPECT_TRUE(window->isVisible());
    }
}

TEST(PlayerInput, ACloseRequestDuringAPauseIsAnsweredAfterTheHandler)
{
    OnFieldFront<ClosingPlatform> f;
    f.p.window = f.binder.window(f.g.main);
    f.p.choice_answers = {2};
    QTest::keyClick(f.focused(), Qt::Key_E);
    f.p.window = nullptr;
    // The step's pause holds the request; the box comes once the step is over.
    EXPECT_EQ(f.p.transcript.filter(QStringLiteral("close")), QStringList{"close held"});
    ASSERT_FALSE(f.p.transcript.isEmpty());
    EXPECT_EQ(f.p.transcript.last(), kAskSave);
    EXPECT_LT(f.p.transcript.indexOf(QStringLiteral("pause 30")), f.p.transcript.indexOf(kAskSave));
    EXPECT_EQ(f.g.s.Area_count2(1), 1);  // the step itself was taken whole
}

TEST(PlayerInput, ArrowKeysStepAndTurnLikeEAndSAndF)
{
    OnFieldFront<> f;
    QTest::keyClick(f.focused(), Qt::Key_Up);
    EXPECT_EQ(f.g.s.Area_count2(1), 1);
    QTest::keyClick(f.focused(), Qt::Key_Left);
    EXPECT_EQ(f.g.s.Player_status(PS::direction), 4);
    QTest::keyClick(f.focused(), Qt::Key_Right);
    QTest::keyClick(f.focused(), Qt::Key_Right);
    EXPECT_EQ(f.g.s.Player_status(PS::direction), 2);
    QTest::keyClick(f.focused(), Qt::Key_Down);
    EXPECT_EQ(f.g.s.Player_status(PS::direction), 2);
    EXPECT_EQ(f.g.s.Area_count2(1), 1);
    EXPECT_EQ(f.g.s.Area_count2(2), 0);
    for (const char* name : {"Image1", "Image2", "Image3"})
        EXPECT_FALSE(f.find<QWidget>(f.g.main, name)->toolTip().isEmpty()) << name;
}

TEST(PlayerInput, KeysTypedDuringAStepAreTakenAfterItTwoAtMost)
{
    // Three quick presses walk three cells; a fourth is one too many.
    for (const auto& [more, steps] : {std::pair{std::vector{Qt::Key_E, Qt::Key_E}, 3},
                                      std::pair{std::vector{Qt::Key_E, Qt::Key_Up, Qt::Key_E}, 3}}) {
        OnFieldFront<QuickPlatform> f;
        f.p.target = f.focused();
        f.p.keys = more;
        QTest::keyClick(f.focused(), Qt::Key_E);
        settle();
        EXPECT_EQ(f.g.s.Area_count2(1), steps);
    }
    // A turn typed during a step turns after it, in order.
    OnFieldFront<QuickPlatform> f;
    f.p.target = f.focused();
    f.p.keys = {Qt::Key_F, Qt::Key_E};
    QTest::keyClick(f.focused(), Qt::Key_E);
    settle();
    EXPECT_EQ(f.g.s.Area_count2(1), 1);
    EXPECT_EQ(f.g.s.Player_status(PS::direction), 2);
    EXPECT_EQ(f.g.s.Area_count2(2), 1);
}

TEST(PlayerInput, KeysTypedDuringAStepThatMeetsSomethingAreDropped)
{
    // The step meets an enemy: the key typed meanwhile does nothing in the battle, nor after it.
    {
        OnFieldFront<QuickPlatform> f;
        f.p.fallback_random = 0.0;  // an open line ahead, and the enemy
        f.p.target = f.focused();
        f.p.keys = {Qt::Key_E};
        QTest::keyClick(f.focused(), Qt::Key_E);
        settle();
        EXPECT_EQ(f.g.s.Player_status(PS::battle_lock), 1);
        f.g.s.Player_status(PS::battle_lock) = 0;  // as if the battle were over
        f.p.fallback_random = 0.5;
        settle();
        EXPECT_EQ(f.g.s.Area_count2(1), 1);
    }
    // The step finds an item: its box drops the key typed before it.
    OnFieldFront<QuickPlatform> f;
    f.g.s.Map_item(kMapCentre - 1, kMapCentre) = 19;
    f.p.box_answers = {Answer::No};
    f.p.target = f.focused();
    f.p.keys = {Qt::Key_E};
    QTest::keyClick(f.focused(), Qt::Key_E);
    settle();
    EXPECT_EQ(f.p.transcript.filter(QStringLiteral("box")).size(), 1)
        << f.p.transcript.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(f.g.s.Area_count2(1), 1);
}

TEST(PlayerInput, KeysTypedAheadBeforeADialogAreDroppedWithIt)
{
    // Two steps typed during a step: the first of them finds an item, and its box
    // drops the second, kept since before the box came up.
    OnFieldFront<QuickPlatform> f;
    f.g.s.Map_item(kMapCentre - 2, kMapCentre) = 19;
    f.p.box_answers = {Answer::No};
    f.p.target = f.focused();
    f.p.keys = {Qt::Key_E, Qt::Key_E};
    QTest::keyClick(f.focused(), Qt::Key_E);
    settle();
    EXPECT_EQ(f.p.transcript.filter(QStringLiteral("box")).size(), 1);
    EXPECT_EQ(f.g.s.Area_count2(1), 2);
}

TEST(PlayerInput, KeysTypedDuringABattlesLastMoveAreDropped)
{
    // A step typed during the winning blow or the flight does nothing after the battle,
    // as one typed during a blow the enemy survives does nothing.
    const struct Case {
        const char* what;
        const char* command;
        i32 enemy_hp;
        i32 battle_lock_after;
    } cases[] = {
        {"the winning blow", "Command_kougeki", 1, 0},
        {"a successful flight", "Command_nigeru", 5000, 0},
        {"a blow the enemy survives", "Command_kougeki", 5000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnFieldFront<QuickPlatform> f;
        f.g.s.Enemy_status(1) = 1;
        f.g.s.Enemy_status(2) = 0;
        f.g.s.Player_status(PS::battle_lock) = 1;
        f.binder.dispatch([&] { Battle_start(f.g); });
        f.g.s.Enemy_status(3) = f.g.s.Enemy_status(4) = c.enemy_hp;
        auto* command = f.find<QPushButton>(f.g.main, c.command);
        ASSERT_TRUE(command->isVisible() && command->isEnabled());
        f.p.target = command;
        f.p.keys = {Qt::Key_E};
        QTest::mouseClick(command, Qt::LeftButton);
        settle();
        EXPECT_EQ(f.g.s.Player_status(PS::battle_lock), c.battle_lock_after);
        EXPECT_EQ(f.g.s.Area_count2(1), 0);
    }
}

TEST(PlayerInput, AfterABattleAShopOrABoxTheFocusIsOnTheViewAndEnterOpensNothing)
{
    // An Enter meant for the screen that ends, typed during its last pause and again
    // just after it, neither acts there nor opens a screen on the field.
    const struct Case {
        const char* what;
        std::function<QPushButton*(OnFieldFront<QuickPlatform>&)> last_press;
    } cases[] = {
        {"the winning blow",
         [](auto& f) {
             f.g.s.Enemy_status(1) = 1;
             f.g.s.Enemy_status(2) = 0;
             f.g.s.Player_status(PS::battle_lock) = 1;
             f.binder.dispatch([&] { Battle_start(f.g); });
             f.g.s.Enemy_status(3) = f.g.s.Enemy_status(4) = 1;
             return f.template find<QPushButton>(f.g.main, "Command_kougeki");
         }},
        {"a flight",
         [](auto& f) {
             f.g.s.Enemy_status(1) = 1;
             f.g.s.Player_status(PS::battle_lock) = 1;
             f.binder.dispatch([&] { Battle_start(f.g); });
             return f.template find<QPushButton>(f.g.main, "Command_nigeru");
         }},
        {"leaving the shop",
         [](auto& f) {
             f.binder.dispatch([&] { Shop_enter(f.g); });
             return f.template find<QPushButton>(f.g.shop, "Command_deru");
         }},
        {"back from the status screen",
         [](auto& f) {
             f.template find<QPushButton>(f.g.main, "Command_status")->click();
             settle();
             return f.template find<QPushButton>(f.g.status, "Command_modoru");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnFieldFront<QuickPlatform> f;
        QPushButton* press = c.last_press(f);
        ASSERT_TRUE(press && press->isVisible() && press->isEnabled());
        f.p.target = press;
        f.p.keys = {Qt::Key_Return};
        QTest::mouseClick(press, Qt::LeftButton);
        settle();
        ASSERT_TRUE(f.g.main.visible);
        EXPECT_EQ(f.focused(), f.find<QWidget>(f.g.main, "Picture_kazari"));
        QTest::keyClick(f.focused(), Qt::Key_Return);
        settle();
        EXPECT_FALSE(f.g.status.visible);
        EXPECT_FALSE(f.g.shop.visible);
    }
    // A box on the field: the step that found an item leaves the focus on the view too.
    OnFieldFront<QuickPlatform> f;
    f.g.s.Map_item(kMapCentre - 1, kMapCentre) = 19;
    f.p.box_answers = {Answer::No};
    QTest::keyClick(f.focused(), Qt::Key_E);
    settle();
    EXPECT_EQ(f.focused(), f.find<QWidget>(f.g.main, "Picture_kazari"));
    QTest::keyClick(f.focused(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(f.g.status.visible);
}

TEST(PlayerInput, EscapePressesTheキャンセルThatIsShown)
{
    {
        // The battle's item list.
        OnFieldFront<> f;
        f.g.s.Player_status(PS::battle_lock) = 1;
        f.binder.dispatch([&] { Form_main_show_item_list(f.g.main, true); });
        auto* list = f.find<QListWidget>(f.g.main, "List_item");
        ASSERT_TRUE(list->isVisible());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(f.g.main.List_item.visible);
        EXPECT_FALSE(list->isVisible());
    }
    {
        // The shop's list while buying.
        OnFieldFront<> f;
        f.binder.dispatch([&] { Shop_enter(f.g); });
        f.binder.dispatch([&] { f.g.shop.Command_kau.on_click(); });
        ASSERT_TRUE(f.g.shop.Command_cansel.visible);
        QApplication::setActiveWindow(f.binder.window(f.g.shop));
        QTest::keyClick(f.focused(), Qt::Key_Escape);
        EXPECT_EQ(f.g.shop.Label_serifu.caption, QStringLiteral("店員「他に用は？」"));
        EXPECT_FALSE(f.g.shop.Command_cansel.visible);
    }
    {
        // Nothing to cancel on the field: Escape changes nothing.
        OnFieldFront<> f;
        QTest::keyClick(f.focused(), Qt::Key_Escape);
        EXPECT_TRUE(f.g.main.visible);
        EXPECT_EQ(f.g.s.Area_count2(1), 0);
    }
}

TEST(PlayerInput, NumberBoxesKeepOneTextSizeWhateverTheValue)
{
    OnFieldFront<> f;
    auto* hp = f.find<QLabel>(f.g.main, "Label_tairyoku");
    f.binder.dispatch([&] { f.g.main.Label_tairyoku.caption = QStringLiteral("93/161"); });
    const int narrow = hp->font().pixelSize();
    f.g.s.Player_status(PS::hp) = 143;
    f.binder.dispatch([&] { f.g.main.Label_tairyoku.caption = QStringLiteral("143/161"); });
    EXPECT_EQ(hp->font().pixelSize(), narrow);
    EXPECT_LE(hp->fontMetrics().horizontalAdvance(QStringLiteral("999/999")), hp->contentsRect().width());

    f.binder.dispatch([&] { Command_status_Click(f.g); });
    auto* box = f.find<QLineEdit>(f.g.status, "Text_status(3)");
    const int before = box->font().pixelSize();
    f.binder.dispatch([&] {
        f.g.s.Player_status(PS::hp) = 9;
        Status_show(f.g);
    });
    EXPECT_EQ(box->text(), QStringLiteral("9/161"));
    EXPECT_EQ(box->font().pixelSize(), before);
}

TEST(PlayerInput, AStepIntoRocksNudgesTheViewAndChangesNothing)
{
    OnFieldFront<> f;
    f.g.s.Map_tile(kMapCentre - 1, kMapCentre) = Terrain::rocks;
    f.binder.dispatch([&] { View_draw(f.g); });
    auto* canvas = f.find<CanvasWidget>(f.g.main, "Picture_back");
    const QImage rest = Canvas_shot(*canvas);
    const auto before = std::make_unique<GameState>(f.g.s);
    f.p.transcript.clear();
    QTest::keyClick(f.focused(), Qt::Key_E);
    EXPECT_EQ(f.p.transcript.filter(QRegularExpression(QStringLiteral("^(pause|box|input|choice)"))),
              QStringList());  // no pause of the game's own, no box
    EXPECT_EQ(Save_encode(f.g.s), Save_encode(*before));

    // The nudge runs on its own, within a step's pause: the rocks jolt well toward the
    // hero, rebound past rest and settle; the sky stays where it is.
    auto* nudge = canvas->findChild<QVariantAnimation*>();
    ASSERT_NE(nudge, nullptr);
    EXPECT_EQ(nudge->state(), QAbstractAnimation::Running);
    EXPECT_LT(nudge->duration(), 300);
    nudge->setCurrentTime(nudge->duration() / 6);
    EXPECT_EQ(canvas->nudge_offset(), 14);
    const QImage nudged = Canvas_shot(*canvas);
    EXPECT_NE(nudged, rest);
    EXPECT_EQ(nudged.copy(0, 0, nudged.width(), 12), rest.copy(0, 0, rest.width(), 12));
    nudge->setCurrentTime(nudge->duration() / 2);
    EXPECT_EQ(canvas->nudge_offset(), -5);
    nudge->setCurrentTime(nudge->duration());
    EXPECT_EQ(canvas->nudge_offset(), 0);
    EXPECT_EQ(Canvas_shot(*canvas), rest);
}

TEST(PlayerInput, TheViewsFrameShowsAtItsLeftEdge)
{
    OnFieldFront<> f;
    f.binder.dispatch([&] {
        View_draw(f.g);
        f.g.main.Picture_back.draw(ImageList::obje1, 2, 0, 15);  // the nearest left picture, cut by the edge
    });
    const QImage shot = f.binder.window(f.g.main)->grab().toImage();
    auto* frame = f.find<QWidget>(f.g.main, "Picture_kazari");
    const QColor border = shot.pixelColor(frame->pos());  // the border's top-left corner
    for (int x = frame->x(); x < frame->x() + 2; ++x)
        for (int y = frame->y() + 2; y < frame->y() + frame->height() - 2; y += 4)
            ASSERT_EQ(shot.pixelColor(x, y), border) << "x " << x << " y " << y;
}

TEST(PlayerInput, DialogsShowTheirWholeTitleAndAWholePassword)
{
    QWidget parent;
    QtPlatform platform([] {}, [&] { return &parent; });
    QString seen;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        const int title = box->fontMetrics().horizontalAdvance(box->windowTitle());
        if (box->width() < title + 100) seen += QStringLiteral("narrow ");
        if (box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            seen += QStringLiteral("buttons ");
        static_cast<QDialog*>(box)->reject();
    });
    platform.message_box(QStringLiteral("装備中です"), QStringLiteral("エラー"), Buttons::Ok);
    EXPECT_EQ(seen, QString());

    QTimer::singleShot(0, [&] {
        auto* dialog = static_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* edit = dialog->findChild<QLineEdit*>();
        const QString shown = QStringLiteral("「鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹」");
        if (edit->width() < edit->fontMetrics().horizontalAdvance(shown)) seen += QStringLiteral("short ");
        dialog->reject();
    });
    platform.input_box(QStringLiteral("パスワード2を入力して下さい"), QStringLiteral("受け取り"));
    EXPECT_EQ(seen, QString());
}

TEST(PlayerInput, TheInputBoxTellsACancelFromAnEmptyOk)
{
    QWidget parent;
    QtPlatform platform([] {}, [&] { return &parent; });
    const struct {
        const char* how;
        QString typed;
        bool ok;  // Enter presses OK; otherwise the box is cancelled
        std::function<void(QDialog&)> cancel;
    } cases[] = {
        {"empty OK", QString(), true, {}},
        {"a name", QStringLiteral("勇者"), true, {}},
        {"キャンセル", QStringLiteral("勇者"), false,
         [](QDialog& d) {
             for (auto* b : d.findChildren<QPushButton*>())
                 if (b->text() == QStringLiteral("キャンセル")) b->click();
         }},
        {"Escape", QStringLiteral("勇者"), false, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", QStringLiteral("勇者"), false, [](QDialog& d) { d.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const OnTheBox act([&](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>();
            edit->setText(c.typed);
            if (c.ok) QTest::keyClick(edit, Qt::Key_Return);
            else c.cancel(dialog);
        });
        const std::optional<QString> answer = platform.input_or_cancel(
            QStringLiteral("主人公の名前を入力して下さい（最大7文字）"), QStringLiteral("名前登録"));
        EXPECT_EQ(answer, c.ok ? std::optional<QString>(c.typed) : std::nullopt);
    }
}
