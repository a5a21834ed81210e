#pragma once
// The 操作説明 window: opened and closed with F1 from any window of the game,
// a page at a time. It takes no turn and pauses nothing.
struct Game;

// F1: opens the help over the window the player looks at, on the page for that
// screen, or closes it when it is open.
void Help_toggle(Game& g);
// A page's option: the page's text under the options.
void Option_page_Click(Game& g);
// 閉じる, Escape and the close box.
void Help_close(Game& g);
