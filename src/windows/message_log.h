#pragma once
// The field window's message area and its log: every text it shows goes through
// here, and each of its lines is kept, marked with the battle it belongs to, while
// the program runs (never saved). The 履歴 window shows the log.
#include <QString>
#include <deque>

struct Game;

// The log keeps this many of the newest lines, its headings not counted.
constexpr int kMessageLogLines = 200;

struct LoggedLine {
    int battle;  // the battle's number since the program started, 0 for a line shown outside a battle
    QString text;
};

struct MessageLog {
    std::deque<LoggedLine> lines;  // the oldest first
    int battles = 0;               // battles begun since the program started
    int battle = 0;                // the one under way, 0 outside a battle
};

// Shows `text` in the message area and logs each of its lines, unless it shows that text already.
void Message_show(Game& g, const QString& text);
// Adds `text` to what the message area shows and logs each of its lines.
void Message_add(Game& g, const QString& text);
// A battle begins: the lines from now on are its own, under a heading with its number.
void Message_log_battle_begins(Game& g);
// The battle is over: the lines from now on are the field's.
void Message_log_battle_ends(Game& g);
// The log as the 履歴 window shows it: a heading before each battle's lines and before
// the field's lines, so that the oldest line kept has one too, and a blank line between the parts.
QString Message_log_text(const MessageLog& log);
