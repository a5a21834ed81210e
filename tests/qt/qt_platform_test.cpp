// Every message, question and input box the game shows, with its longest real
// content, on the screens its zoom suits: whole, on the screen and centred on its window.
#include "core/file_error.h"
#include "core/game_state.h"
#include "qt/front.h"
#include "qt/game_style.h"
#include "qt/qt_platform.h"
#include "qt/widgets.h"
#include "qt/zoom.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>

namespace {
// Picks which platform call Show makes: a message gets an Ok button, a question Yes and No, a
// choice gets the box's own answers, and an input goes to input_or_cancel.
enum class Kind { message, question, choice, input };

// One case for the first test: `what` only names it in the trace, `title` and `text` go to the
// platform call as they are, and `answers` is read only for Kind::choice.
struct Box {
    const char* what;
    Kind kind;
    QString title;
    QString text;
    QStringList answers = {};  // a choice box's
};

// The longest of the game's names in a table, by characters.
template <class Name>
QString Longest(int count, Name name)
{
    QString longest;
    // Indices run from 1 through count inclusive. A later name replaces the kept one only when it
    // is strictly longer, so among equally long names the first wins. A count of zero gives an
    // empty string.
    for (int i = 1; i <= count; ++i)
        if (name(i).size() > longest.size()) longest = name(i);
    return longest;
}

std::vector<Box> Boxes()
{
    const QString item = Longest(kItemCount, Item_name);
    const QString enemy = Longest(kEnemyCount, Enemy_name) + QStringLiteral("Lv.??");
    // Thirteen of one wide character; the line-edit check in Faults measures the same thirteen, in
    // brackets.
    const QString password(13, u'鷹');
    const QString money = QString::number(kMaxCount * 99999);
    // A save folder's path of 160 characters, most of it one run with nowhere to break a line.
    const QString folder = QStringLiteral("/home/player/") + QString(130, u'x') + QStringLiteral("/ゆきあかり");
    const QString path = folder + QStringLiteral("/data.dat");
    const QString error = QStringLiteral("エラー");
    // Every text is finished with QString::arg here, so the text Faults compares with the label is
    // the one the box was given.
    return {
        {"short error", Kind::message, error, QStringLiteral("装備中です")},
        {"damaged save", Kind::question, error,
         QStringLiteral("ゲームデータを読み込めませんでした。\n%1\ndata.dat の 88 "
                        "行目の値「%2」は持ち物のアイテム番号として読めません（使えるのは 0～255 です）。"
                        "\n\nこのファイルを %3 という名前で残し、新しいゲームデータで始めますか？\n"
                        "「いいえ」を選ぶと、何も変えずにゲームを終了します。")
             .arg(path, QString(30, u'9'), path + QStringLiteral(".damaged-20260101-120000-2"))},
        {"damaged save not kept", Kind::message, error,
         QStringLiteral("data.dat を %1 という名前で残せませんでした（%2）。data.dat は何も変えずに残っています。")
             .arg(path + QStringLiteral(".damaged-20260101-120000"), File_error_words(ENOTDIR))},
        {"fresh save not in place", Kind::message, error,
         QStringLiteral("新しいゲームデータを data.dat の場所に置けませんでした（%1）。"
                        "data.dat は読み込めないまま残っていて、同じものが %2 にもあります。")
             .arg(File_error_words(EMLINK), path + QStringLiteral(".damaged-20260101-120000"))},
        {"read-only save", Kind::message, error,
         QStringLiteral(
             "data.dat が読み込み専用になっているので、ゲームデータを保存しませんでした。"
             "data.dat は保存する前のまま残っています。保存するには、data.dat への書き込みを許可してください。")},
        {"lock file", Kind::message, error,
         QStringLiteral("ロックファイル %1 を開けないので、ゲームを始められません（%2）。\n"
                        "ゲームが動いていないことを確かめてから、このファイルを削除してください。")
             .arg(folder + QStringLiteral("/data.dat.lock"), File_error_words(ENOTDIR))},
        {"second copy", Kind::message, error,
         QStringLiteral("ゲームはすでにこのフォルダで動いています。\n%"
                        "1\n同じゲームデータで二つのゲームを同時に遊ぶことはできません。")
             .arg(folder)},
        {"clerk's refusal", Kind::message, error, QStringLiteral("店員「9個って・・・1個しか持っとらんでしょー？」")},
        {"trade refusal", Kind::message, error, QStringLiteral("現在待っている人とは異なるIDの人からです")},
        {"item found", Kind::question, QStringLiteral("アイテム"),
         item + QStringLiteral("を見つけました、手に入れますか？")},
        {"item dropped", Kind::question, QStringLiteral("アイテム"),
         enemy + QStringLiteral("は") + item + QStringLiteral("を持っていた。手に入れますか？")},
        {"gift", Kind::question, QStringLiteral("あげる"),
         QStringLiteral("%1を9個あげます。\n前にあげたときのパスワード2「%2」は、\nこれからは表示されなくなります。\n"
                        "ゲームデータを保存します。よろしいですか？")
             .arg(item, password)},
        {"receipt", Kind::question, QStringLiteral("受け取り"),
         item + QStringLiteral("、9個です。受け取りますか？\n受け取るとゲームデータを保存します。")},
        {"request called off", Kind::question, QStringLiteral("中止"),
         QStringLiteral("受け取りを中止しますか？\n中止すると、相手がすでにあげたアイテムも受け取れなくなります。")},
        {"save erased", Kind::question, QStringLiteral("データ"), QStringLiteral("ゲームデータを消去しますか？")},
        {"price to buy", Kind::question, QStringLiteral("金額"),
         QStringLiteral("店員「全部で%1円だけど買うー？」").arg(money)},
        {"close box",
         Kind::choice,
         QStringLiteral("ゲームの終了"),
         QStringLiteral("ゲームを終了しますか？\n保存していない内容は失われます。"),
         {QStringLiteral("保存して終了(&S)"), QStringLiteral("保存せずに終了(&Q)"), QStringLiteral("続ける(&C)")}},
        {"close box in battle",
         Kind::choice,
         QStringLiteral("ゲームの終了"),
         QStringLiteral("戦闘中は保存できません。\n保存せずにゲームを終了しますか？"),
         {QStringLiteral("保存せずに終了(&Q)"), QStringLiteral("続ける(&C)")}},
        {"name", Kind::input, QStringLiteral("名前登録"), QStringLiteral("主人公の名前を入力して下さい（最大7文字）")},
        {"message speed", Kind::input, QStringLiteral("メッセージスピード変更"),
         QStringLiteral("メッセージスピードを入力して下さい(速1---5遅)現在の設定:5")},
        {"count to give", Kind::input, QStringLiteral("個数"),
         item + QStringLiteral("をいくつあげますか？(1-9の数字)")},
        {"count to buy", Kind::input, QStringLiteral("個数"),
         QStringLiteral("店員「") + item + QStringLiteral("が何個欲しいのー？」(1-9の数字)")},
        {"giver's ID", Kind::input, QStringLiteral("ID入力"), QStringLiteral("くれる人のIDを入力して下さい")},
        {"password 2", Kind::input, QStringLiteral("受け取り"), QStringLiteral("パスワード2を入力して下さい")},
    };
}

// Shows a box through the platform; `look` sees it while it is shown, then it is closed.
void Show(QtPlatform& platform, const Box& box, const std::function<void(QDialog&)>& look)
{
    // Made before the switch, so the hook is in place when the call below shows the box, and it
    // lives through that call as a local. Rejecting after the look dismisses the box as a cancel
    // would; the answer the call returns is not used.
    const OnTheBox close([&](QDialog& shown) {
        look(shown);
        shown.reject();
    });
    switch (box.kind) {
    case Kind::message:
        platform.message_box(box.text, box.title, Buttons::Ok);
        break;
    case Kind::question:
        platform.message_box(box.text, box.title, Buttons::YesNo);
        break;
    case Kind::choice:
        // The default answer index is 0 here; it has no bearing on the layout being checked.
        platform.choice_box(box.text, box.title, box.answers, 0);
        break;
    case Kind::input:
        platform.input_or_cancel(box.text, box.title);
        break;
    }
}

// True when a box's side lies centred on its parent's, or against the edge of
// the screen's area that kept it from being so.
bool Centred_or_held(int low, int high, int parent_centre, int area_low, int area_high)
{
    // The box's centre and the parent's centre are both doubled, so no halving of ints loses a
    // pixel. The tolerance of 2 is one pixel of real offset: low 100 and high 301 give 401, and a
    // parent centre of 200 gives 400, a difference of 1, so the box counts as centred.
    const int centre2 = low + high, parent2 = 2 * parent_centre;
    if (std::abs(centre2 - parent2) <= 2) return true;
    // A box whose centre lies past the parent's must have been pushed from the low edge, so it
    // must touch area_low; otherwise it must touch area_high. With the area 0..999, a parent
    // centre of 50 and a box at 0..399, 399 > 100 holds and low is 0, so the side passes.
    return centre2 > parent2 ? low == area_low : high == area_high;
}

// What of a shown box is cut, off the screen or away from its parent's middle.
QStringList Faults(const QDialog& box, const QString& text, const QWidget* parent)
{
    QStringList faults;
    // A box with no parent is judged against the primary screen's available area, which excludes
    // panels.
    const QRect area = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // Centred as framed by its parent's frame, the one the box counts on before the window
    // system frames it (an assumed one when there is no parent); on screen as framed by either.
    const QRect outer = box.geometry().marginsAdded(Window_frame(parent));
    // Both the assumed frame and the frame the window system reports must lie in the area, since
    // either may differ from the other.
    if (!area.contains(outer) || !area.contains(box.frameGeometry())) faults << QStringLiteral("off the screen");
    // With no parent, the box must be centred on the screen's available area instead.
    const QPoint middle = parent ? parent->frameGeometry().center() : area.center();
    // Each axis is judged on its own, so a box held by the right edge can still be required to be
    // centred vertically.
    if (!Centred_or_held(outer.left(), outer.right(), middle.x(), area.left(), area.right()) ||
        !Centred_or_held(outer.top(), outer.bottom(), middle.y(), area.top(), area.bottom()))
        faults << QStringLiteral("not centred");
    // mapTo with a null point gives the widget's top-left in the box's coordinates. The widget
    // must be a descendant of the box, which findChildren ensures.
    const auto inside = [&](const QWidget& w) { return box.rect().contains(QRect(w.mapTo(&box, QPoint()), w.size())); };
    const QLabel* label = nullptr;
    // The last visible label in findChildren order is taken as the one carrying the text.
    for (const QLabel* l : box.findChildren<QLabel*>())
        if (l->isVisible()) label = l;
    // The string is taken by value, so removing all whitespace leaves the label's text untouched.
    // Line breaks the box inserts, or the text's own ones, therefore do not count as a difference.
    const auto letters = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    // Returns at once, because every check after this one measures the label.
    if (!label || letters(label->text()) != letters(text)) return faults << QStringLiteral("the text not all shown");
    // The label is cut when it lies partly outside the box or is shorter than its size hint asks
    // for.
    if (!inside(*label) || label->height() < label->sizeHint().height()) faults << QStringLiteral("label cut");
    const QFontMetrics fm(label->font());
    // Each line between newlines is measured unwrapped against the label's contents width. A line
    // wider than that is reported even if the label would wrap it.
    for (const QString& line : label->text().split(u'\n'))
        if (fm.horizontalAdvance(line) > label->contentsRect().width()) faults << QStringLiteral("line cut: ") + line;
    for (const QPushButton* b : box.findChildren<QPushButton*>()) {
        // The mnemonic marker '&' is not drawn as a character, so it is left out of the width.
        const QString shown = QString(b->text()).remove(u'&');
        // boundedTo takes the smaller of each dimension, so it equals the size hint only when the
        // button is at least as wide and as tall as its hint. The text must also be strictly
        // narrower than the button.
        if (!inside(*b) || b->fontMetrics().horizontalAdvance(shown) >= b->width() ||
            b->size().boundedTo(b->sizeHint()) != b->sizeHint())
            faults << QStringLiteral("button cut: ") + shown;
    }
    // Only input boxes have a line edit, and the first one found must fit a full password in
    // brackets.
    if (const QLineEdit* edit = box.findChild<QLineEdit*>())
        if (!inside(*edit) ||
            edit->width() < edit->fontMetrics().horizontalAdvance(QStringLiteral("「鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹鷹」")))
            faults << QStringLiteral("a password does not fit");
    return faults;
}

QScreen* Screen_named(const char* name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name)) return s;
    // A screen missing from the platform gives nullptr, which the test turns into a skip.
    return nullptr;
}

TEST(Boxes, EveryBoxIsWholeOnTheScreenAndCentredOnItsWindow)
{
    Use_game_style();
    // Kept so the font can be restored after the loop; setFont below changes it for the whole
    // application.
    const QFont app_font = QApplication::font();
    // The zoom a first run takes on each common screen, and 100 % on the smallest; with no
    // window, as before the title shows.
    const struct {
        int zoom;
        const char* screen;  // nullptr: no window, the primary screen
    } views[] = {{100, "1366x768"}, {125, "1366x768"}, {175, "1920x1080"}, {300, "3840x2160"}, {100, nullptr}};
    // Where the window stands on its screen, as a share of the room around it; past its
    // left edge (the window manager lets windows stand partly off the screen) and in its corner.
    const struct {
        const char* name;
        double x, y;
    } places[] = {{"middle", 0.5, 0.5}, {"past the left edge", -0.2, 0.3}, {"bottom right", 1, 1}};
    // Skips before any box is shown if any named screen is missing, so no view is half-tested.
    for (const auto& view : views)
        if (view.screen && !Screen_named(view.screen)) GTEST_SKIP() << "the platform runs without the test's screens";
    const std::vector<Box> boxes = Boxes();
    for (const auto& view : views) {
        Set_zoom(view.zoom);
        QApplication::setFont(game_font(12));
        // A fresh window for each view, destroyed when the view's iteration ends.
        QWidget window;
        QScreen* screen = view.screen ? Screen_named(view.screen) : nullptr;
        // In the view with no screen, the platform is given no parent window, and Faults is given
        // none to match.
        QtPlatform platform([] {}, [&] { return view.screen ? &window : nullptr; });
        for (const auto& place : places) {
            if (screen) {
                // A window of the field's size at the zoom.
                const QRect area = screen->availableGeometry();
                const QSize size = QSize(560, 465) * Zoom();
                // The window's top-left is the area's top-left plus the share of the free room. On
                // an area of 1366x768 at 100 %, the room is 806 by 303: -0.2 gives x = -161 (int
                // truncates toward zero), partly off the left edge, and 1, 1 puts the window flush
                // in the bottom-right corner.
                window.setGeometry(QRect(area.topLeft() + QPoint(int((area.width() - size.width()) * place.x),
                                                                 int((area.height() - size.height()) * place.y)),
                                         size));
                window.show();
                // Lets the show and the new geometry take effect before the boxes read the
                // window's frame.
                QApplication::processEvents();
            }
            for (const Box& box : boxes) {
                SCOPED_TRACE(testing::Message()
                             << view.zoom << " % on " << (view.screen ? view.screen : "the primary screen")
                             << ", window " << place.name << ": " << box.what);
                Show(platform, box, [&](QDialog& shown) {
                    const QStringList faults = Faults(shown, box.text, view.screen ? &window : nullptr);
                    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
                });
            }
            // With no window, every place would repeat the same case, so only the first is run.
            if (!screen) break;
        }
    }
    // Puts the zoom and the font back so later tests start from the defaults.
    Set_zoom(kZoomNone);
    QApplication::setFont(app_font);
}

TEST(Boxes, AQuestionIsAnsweredByItsLettersEnterEscapeAndItsCloseBox)
{
    QWidget window;
    // Every case has the window as its parent, so the shortcut cases have a window to activate in.
    QtPlatform platform([] {}, [&] { return &window; });
    const QStringList close_answers = {QStringLiteral("保存して終了(&S)"), QStringLiteral("保存せずに終了(&Q)"),
                                       QStringLiteral("続ける(&C)")};
    const struct {
        const char* how;
        Buttons buttons;  // for a yes-or-no question; Ok stands for the close box's three answers
        std::function<void(QDialog&)> act;
        int answer;  // Answer::Yes 0, Answer::No 1, or the choice's index
    } cases[] = {
        {"Y", Buttons::YesNo, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Y); }, 0},
        {"N", Buttons::YesNo, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_N); }, 1},
        {"Alt+N", Buttons::YesNo,
         [](QDialog& d) {
             d.activateWindow();  // a button's shortcut works in the active window
             if (QTest::qWaitForWindowActive(&d)) QTest::keyClick(&d, Qt::Key_N, Qt::AltModifier);
         },
         1},
        {"Enter on はい", Buttons::YesNo, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, 0},
        {"Enter on いいえ", Buttons::YesNoDefaultNo, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
        {"Escape", Buttons::YesNo, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 1},
        {"close box", Buttons::YesNo, [](QDialog& d) { d.close(); }, 1},
        {"Ctrl+Y", Buttons::YesNoDefaultNo,
         [](QDialog& d) {
             // Ctrl+Y must not count as the Y key; Escape then closes the box, so the expected
             // answer is No.
             QTest::keyClick(&d, Qt::Key_Y, Qt::ControlModifier);
             QTest::keyClick(&d, Qt::Key_Escape);
         },
         1},
        {"Q on the close box", Buttons::Ok, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Q); }, 1},
        {"Escape on the close box", Buttons::Ok, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const OnTheBox act(c.act);
        // Buttons::Ok selects the three-answer close box with default index 2, which Escape is
        // expected to return. A yes-or-no answer is folded to 0 for Answer::Yes and 1 for anything
        // else.
        const int answer = c.buttons == Buttons::Ok
                               ? platform.choice_box(QStringLiteral("ゲームを終了しますか？"),
                                                     QStringLiteral("ゲームの終了"), close_answers, 2)
                               : (platform.message_box(QStringLiteral("ゲームデータを消去しますか？"),
                                                       QStringLiteral("データ"), c.buttons) == Answer::Yes
                                      ? 0
                                      : 1);
        EXPECT_EQ(answer, c.answer);
    }
}
}  // namespace
