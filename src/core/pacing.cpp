/*
 * Times messages and walking through the platform's wait, and reads one-digit answers the player
 * types. Pause lengths scale with Message_speed. A refused answer is shown in the エラー box before
 * the caller gets its sentinel.
 */
#include "core/pacing.h"

#include "core/error_box.h"
#include "core/game_core.h"
#include "core/typed_text.h"

#include <algorithm>
#include <cmath>

void Message_wait(GameCore& g, int hundredths)
{
    // A speed of 0 makes every message pause skip the platform's wait.
    if (hundredths > 0) g.p.wait(hundredths);
}

namespace {
// Message_speed x 5 / 10 x base, rounded half to even, as the pause lengths are defined.
int speed_pause(const GameCore& g, int base)
{
    // Speed 3 with base 130 gives 195 hundredths.
    return static_cast<int>(std::nearbyint(g.s.Message_speed * 5.0 / 10.0 * base));
}
}

void Message_pause(GameCore& g)
{
    // Repainting first puts the message on screen before the wait, during which no input is taken.
    g.p.repaint_now();
    Message_wait(g, speed_pause(g, 130));
}

void Message_pause_long(GameCore& g)
{
    g.p.repaint_now();
    Message_wait(g, speed_pause(g, 300));
}

void Movement_pause(GameCore& g) { Message_wait(g, g.s.Player_status(PS::shoes) == 1 ? 6 : 30); }

int Digit_answer(GameCore& g, const QString& typed, const QString& too_long, const QString& not_digit)
{
    // Spaces around the digit are set aside, as around an ID or a password.
    const QString answer = Typed_digits(typed.trimmed());
    // Length is judged before digits, so "12" draws `too_long` rather than `not_digit`.
    const QString* refusal = Typed_length(answer) > 1        ? &too_long
                             : !Text_check_number(answer, 1) ? &not_digit
                                                             : nullptr;
    if (!refusal) return answer.toInt();
    Error_box(g, *refusal);
    // The sentinel is -1 because 0 is a valid digit.
    return -1;
}

int Count_answer(GameCore& g, const QString& answer, const QString& too_long, const QString& not_digit)
{
    if (answer.isEmpty()) return 0;
    // Raising -1 to 0 makes a refused answer read like an answer of "0", meaning none.
    return std::max(Digit_answer(g, answer, too_long, not_digit), 0);
}

bool Text_check_number(const QString& text, int max_length)
{
    for (int k = 0; k < max_length; ++k)
        if (k >= text.size() || text[k] < QLatin1Char('0') || text[k] > QLatin1Char('9')) return false;
    return true;
}
