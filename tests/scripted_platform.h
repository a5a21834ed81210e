#pragma once
// A platform for tests: dialogs answered from a queue, random values given by
// the test, an instant fake clock, and a transcript of what a player would notice.
#include "core/platform.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// Draws given in order: {value, n} for a draw from 1..n.
using Draws = std::vector<std::pair<int, int>>;

// Thrown by end(): the program would stop here.
struct ProgramEnded : std::runtime_error {
    int exit_code;
    explicit ProgramEnded(int code) : std::runtime_error("program ended"), exit_code(code) {}
};

class ScriptedPlatform : public Platform {
public:
    std::deque<std::optional<QString>> input_answers;  // answers for input boxes, in order; nullopt cancels
    std::deque<Answer> box_answers;                    // answers for Yes/No boxes; OK boxes need none
    std::deque<int> choice_answers;                    // indices chosen in choice boxes
    std::deque<double> randoms;                        // values for random(); running out fails the test
    std::optional<double> fallback_random;             // when set, given once the queue is empty
    QStringList transcript;  // "box <title>: <text>" (a question ends in [YesNo] or [YesNoDefaultNo]), "choice <title>:
                             // <text> [<answers>|…] <preferred>", "input <title>: <prompt>", "pause N", "repaint"
    int elapsed = 0;         // hundredths of a second waited in all

    Answer message_box(const QString& text, const QString& title, Buttons buttons) override;
    int choice_box(const QString& text, const QString& title, const QStringList& answers, int preferred) override;
    std::optional<QString> input_or_cancel(const QString& prompt, const QString& title) override;
    void repaint_now() override;
    void wait(int hundredths) override;
    [[noreturn]] void end(int exit_code) override;
    void seed() override;
    double random() override;

    // Gives the values that the next draws from 1..n will produce, as exact random values.
    void give_draws(const Draws& value_of_n);
};

// A pinned draw takes one end of its outcome's interval: the lowest random value
// that gives it, or the last one below the next outcome's. The rule tests run
// once at each end (GAME_DRAW_EDGE=high for the second run), so that a draw over
// a wrong range (1..4 for 1..5, 0..n for 1..n) gives another outcome in one of them.
enum class DrawEdge { low, high };
DrawEdge Draw_edge();

// The two ends of the interval of random values whose draw from 1..n is `value`.
std::pair<double, double> Draw_edges(int value, int n);

// The random value in [0, 1) whose draw from 1..n is `value`, at this run's edge.
double Draw_value(int value, int n);

// The pair that makes a draw from 0..n-1 give `value`.
std::pair<int, int> zero_based(int value, int n);
