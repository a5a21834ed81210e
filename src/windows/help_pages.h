#pragma once
// The pages of the 操作説明 window, one row each: its option's caption, the screen
// F1 opens it on, and its text. The options, their clicks and the page F1 opens
// are all made from this table, so a new page is a new row here (and its pinned
// text in the help's tests).
#include <initializer_list>
#include <iterator>

// What the player is doing when F1 is pressed, as the help tells it apart: the
// field stands for every window that is none of the others (the title too).
enum class HelpScreen { none, field, battle, status, shop };

struct HelpPage {
    const char* caption;  // the option button's
    HelpScreen screen;    // F1 on it opens this page; none for a page only its option opens
    const char* text;     // "%1" stands for the save file
};

// In the order of their option buttons, left to right.
inline constexpr HelpPage kHelpPageTable[] = {
    {"フィールド", HelpScreen::field,
     "E キー・↑ キー：前に進みます（景色の真ん中をクリックしても同じ）。\n"
     "S キー・← キー：左を向きます（景色の左端をクリック）。\n"
     "F キー・→ キー：右を向きます（景色の右端をクリック）。\n"
     "M キー：地図を開きます・閉じます。\n"
     "status ボタン（Tab キーで選んで Enter キー）：ステータス画面を開きます。\n"
     "F1 キー：この操作説明を開きます・閉じます。\n"
     "F2 キー：これまでのメッセージ（履歴）を開きます・閉じます。\n"
     "Ctrl+＋ キー・Ctrl+－ キー：すべての画面を大きく・小さくします（Ctrl+0 キーで元の大きさ）。\n\n"
     "左下の数字\n"
     "・体力：今の体力／最大の体力。0 になると力尽きて、最後に保存したところからやり直しです。\n"
     "・真ん中の字が向いている方角、その上・右・下・左の数字が北・東・南・西のエリアの番号です。"
     "ある方角へ 49 歩ほど進むごとに、その方角のエリアが 1 増え、反対の方角は 1 減ります。\n"
     "・遠いエリアほど強い敵が出ます。ある方角のエリアが 10 になると、その方角のボスが現れることがあります。"},
    {"戦闘", HelpScreen::battle,
     "敵に出会うと戦闘になります。ボタンをクリックするか、Tab キーで選んで Enter キーで押します。\n"
     "・攻撃：敵を攻撃します。\n"
     "・アイテム：アイテムを一つ選んで「決定」で使います。武器は使うと装備します。\n"
     "・合成：アイテムを二つ選んで合成し、新しいアイテムを作ります。\n"
     "・逃げる：逃げます。失敗することもあります。\n"
     "一覧は「キャンセル」か Esc キーで閉じます。\n\n"
     "敵の体力を 0 にすると勝ちです。経験値とお金が入り、アイテムを落とすこともあります。"
     "戦闘中はゲームデータを保存できません。"
     "戦闘のメッセージは、F2 キーの履歴で読み返せます。"},
    {"アイテム", HelpScreen::none,
     "アイテムの一覧では、↑↓ キーかクリックで選び、「決定」か Enter キーで決めます。"
     "「キャンセル」か Esc キーで一覧を閉じます。\n\n"
     "同じアイテムは 9 個まで持てます。\n"
     "戦闘の外では、ステータス画面の「使う」「合成」でアイテムを使ったり合成したりできます。\n"
     "宝の山や木の中で見つけたアイテムは、「はい」で手に入ります。"},
    {"ステータス", HelpScreen::status,
     "ステータス画面では、主人公の数値と持ち物が見られます。\n\n"
     "アイテムの欄：「使う」「合成」「あげる」「もらう」を選びます（矢印キーでも選べます）。\n\n"
     "メニュー（Alt+M キー）\n"
     "・メッセージスピード変更（M）：戦闘のメッセージの速さ。1 が速く、5 が遅くなります。\n"
     "・ゲームデータを保存する（S）\n"
     "・ゲームデータを消去する（C）：次に保存するまで「つづきから」が選べなくなります。\n"
     "・ゲームを終了する（X）：保存していない内容があるときは、保存するか尋ねます。\n\n"
     "「戻る」でフィールドに戻ります。"},
    {"店", HelpScreen::shop,
     "店に入ると、店員が相手をしてくれます。\n"
     "・買う：品物を選んで「決定」、個数（1～9）を入力します。\n"
     "・売る：持ち物を選んで「決定」、個数を入力します。\n"
     "・話す：下の欄に言葉を入力して Enter キー。店員は教えた言葉を覚えて、返事をくれるようになります。\n"
     "・店を出る：フィールドに戻ります。\n"
     "一覧は「キャンセル」か Esc キーで閉じます。"},
    {"交換", HelpScreen::none,
     "友だちのゲームにアイテムをあげられます。二つのゲームはつながりません。パスワードを読み合います。\n"
     "1. もらう人：ステータス画面で「もらう」を選び、あげる人の ID を入力します。パスワード1 が出ます。\n"
     "2. あげる人：「あげる」を選び、アイテムを選んで「決定」、個数とパスワード1 を入力します。"
     "「はい」でアイテムが渡り、ゲームデータが保存されて、パスワード2 が出ます。\n"
     "3. もらう人：「受け取る」を押してパスワード2 を入力し、「はい」で受け取ります。ゲームデータが保存されます。\n"
     "パスワードは、出た行をそのままコピーして貼り付けても読めます。「中止」で受け取りをやめられます。"},
    {"保存", HelpScreen::none,
     "ゲームデータは一つだけで、次のファイルに保存されます。\n%1\n\n"
     "ステータス画面のメニュー「ゲームデータを保存する」で保存します。アイテムの交換でも保存されます。\n"
     "体力が 0 になると、最後に保存したところからやり直しです。\n"
     "ウィンドウを閉じるとき、保存していない内容があれば、保存するかどうかを聞かれます。"},
};
inline constexpr int kHelpPages = static_cast<int>(std::size(kHelpPageTable));

// The page (1 for the first row) F1 opens on `screen`; 0 when no row names it.
constexpr int Help_page_of(HelpScreen screen)
{
    for (int k = 0; k < kHelpPages; ++k)
        if (kHelpPageTable[k].screen == screen) return k + 1;
    return 0;
}

// Every screen has a page of its own, and only one.
static_assert([] {
    for (HelpScreen screen : {HelpScreen::field, HelpScreen::battle, HelpScreen::status, HelpScreen::shop}) {
        int pages = 0;
        for (const HelpPage& page : kHelpPageTable) pages += page.screen == screen;
        if (pages != 1) return false;
    }
    return true;
}());
