#pragma once
// Pauses that keep messages readable and give walking its pace, the check of
// typed numbers, and the box that refuses something.
#include <QString>

struct GameCore;

// Holds the game still for the given hundredths of a second; 0 or less returns at once.
void Message_wait(GameCore& g, int hundredths);
// After a battle or item message: repaint, then Message_speed x 65 hundredths.
void Message_pause(GameCore& g);
// After the hero's fall: repaint, then Message_speed x 150 hundredths.
void Message_pause_long(GameCore& g);
// After a turn or a step: 6 hundredths with the hyper shoes on, else 30.
void Movement_pause(GameCore& g);
// True when the first max_length characters of text exist and are all 0..9.
bool Text_check_number(const QString& text, int max_length);
// A typed answer of one digit (a full-width digit counts, spaces around it are set aside): the digit 0..9, or -1
// after the box titled エラー with `too_long` (more than one character, an emoji
// being one) or `not_digit`. The caller deals with an empty answer first.
int Digit_answer(GameCore& g, const QString& typed, const QString& too_long, const QString& not_digit);
// A typed count of one digit, 1..9: 0 for an empty answer or "0", and 0 after
// the box titled エラー with `too_long` or `not_digit`, as Digit_answer.
int Count_answer(GameCore& g, const QString& answer, const QString& too_long, const QString& not_digit);
