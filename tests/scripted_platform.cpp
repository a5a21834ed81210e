/*
 * Each dialog appends a line to the transcript and takes its answer from the front of its own
 * queue. Waits only add to a counter, and random() hands out queued values. The draw helpers turn
 * the outcome of a draw from 1..n into an exact random value at one end of that outcome's
 * interval, so give_draws can pin outcomes without the test computing any fractions.
 */
#include "scripted_platform.h"

#include <cmath>
#include <gtest/gtest.h>

Answer ScriptedPlatform::message_box(const QString& text, const QString& title, Buttons buttons)
{
    // A question's buttons and default are part of what the player sees.
    const QString kind = buttons == Buttons::YesNo            ? QStringLiteral(" [YesNo]")
                         : buttons == Buttons::YesNoDefaultNo ? QStringLiteral(" [YesNoDefaultNo]")
                                                              : QString();
    transcript << QStringLiteral("box %1: %2").arg(title, text) + kind;
    if (buttons == Buttons::Ok) return Answer::Ok;
    // An unscripted question fails the test but still returns No, so the game code can go on.
    if (box_answers.empty()) {
        ADD_FAILURE() << "unexpected Yes/No box: " << text.toStdString();
        return Answer::No;
    }
    const Answer a = box_answers.front();
    box_answers.pop_front();
    return a;
}

int ScriptedPlatform::choice_box(const QString& text, const QString& title, const QStringList& answers, int preferred)
{
    transcript << QStringLiteral("choice %1: %2 [%3] %4").arg(title, text, answers.join(u'|'), answers[preferred]);
    if (choice_answers.empty()) {
        ADD_FAILURE() << "unexpected choice box: " << text.toStdString();
        return preferred;
    }
    const int a = choice_answers.front();
    choice_answers.pop_front();
    return a;
}

std::optional<QString> ScriptedPlatform::input_or_cancel(const QString& prompt, const QString& title)
{
    transcript << QStringLiteral("input %1: %2").arg(title, prompt);
    // Unlike the two boxes above, a missing input answer throws instead of returning a default.
    if (input_answers.empty()) throw std::logic_error("unexpected input box: " + prompt.toStdString());
    const std::optional<QString> a = input_answers.front();
    input_answers.pop_front();
    return a;
}

void ScriptedPlatform::repaint_now() { transcript << QStringLiteral("repaint"); }

void ScriptedPlatform::wait(int hundredths)
{
    transcript << QStringLiteral("pause %1").arg(hundredths);
    elapsed += hundredths;
}

void ScriptedPlatform::end(int exit_code)
{
    transcript << QStringLiteral("end");
    // Throwing unwinds out of the game code, so a test sees the end as ProgramEnded and keeps
    // running.
    throw ProgramEnded(exit_code);
}

void ScriptedPlatform::seed() { transcript << QStringLiteral("seed"); }

double ScriptedPlatform::random()
{
    // The fallback is returned over and over, for play whose number of draws is not scripted.
    if (randoms.empty() && fallback_random) return *fallback_random;
    if (randoms.empty()) throw std::logic_error("unexpected random draw");
    const double r = randoms.front();
    randoms.pop_front();
    return r;
}

DrawEdge Draw_edge()
{
    // Read once per process, so the edge stays the same for the whole run.
    static const DrawEdge edge = qgetenv("GAME_DRAW_EDGE") == "high" ? DrawEdge::high : DrawEdge::low;
    return edge;
}

std::pair<double, double> Draw_edges(int value, int n)
{
    // Example for value 2, n 5: low is 0.2 and high starts just below 0.4. The loop steps high
    // down while floor(high*5)+1 exceeds 2, so rounding in the product cannot carry it into
    // outcome 3.
    const double low = static_cast<double>(value - 1) / n;
    double high = std::nextafter(static_cast<double>(value) / n, 0.0);
    while (static_cast<int>(high * n) + 1 > value) high = std::nextafter(high, 0.0);
    return {low, high};
}

double Draw_value(int value, int n)
{
    const auto [low, high] = Draw_edges(value, n);
    return Draw_edge() == DrawEdge::high ? high : low;
}

// A draw from 0..n-1 that gives value is a draw from 1..n that gives value+1, so zero_based(1, 2)
// yields {2, 2}.
std::pair<int, int> zero_based(int value, int n) { return {value + 1, n}; }

void ScriptedPlatform::give_draws(const Draws& value_of_n)
{
    // Values go behind any already queued, in the order the draws will be made.
    for (auto [value, n] : value_of_n) randoms.push_back(Draw_value(value, n));
}
