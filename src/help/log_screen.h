#pragma once
// The 履歴 window: the lines the field's message area has shown, beside whichever
// screen the player looks at. F2 opens and closes it from any window; it takes no turn.
struct Game;

// F2: opens the log, or closes it when it is open.
void Log_toggle(Game& g);
// A key pressed on the log: Escape closes it; while the field is shown, the field's keys act as there.
void Form_log_KeyDown(Game& g, int key_code);
// The log's close box closes the log, never the game.
void Log_close(Game& g);
