#include "scripted_platform.h"

#include <gtest/gtest.h>

Answer ScriptedPlatform::message_box(const QString& text, const QString& title, Buttons buttons)
{
    transcript << QStringLiteral("box %1: %2").arg(title, text);
    if (buttons == Buttons::Ok) return Answer::Ok;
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

QString ScriptedPlatform::input_box(const QString& prompt, const QString& title)
{
    transcript << QStringLiteral("input %1: %2").arg(title, prompt);
    if (input_answers.empty()) throw std::logic_error("unexpected input box: " + prompt.toStdString());
    const QString a = input_answers.front();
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
    throw ProgramEnded(exit_code);
}

void ScriptedPlatform::seed() { transcript << QStringLiteral("seed"); }

double ScriptedPlatform::random()
{
    if (randoms.empty() && fallback_random) return *fallback_random;
    if (randoms.empty()) throw std::logic_error("unexpected random draw");
    const double r = randoms.front();
    randoms.pop_front();
    return r;
}

double Draw_value(int value, int n) { return (value - 1 + 0.5) / n; }

std::pair<int, int> zero_based(int value, int n) { return {value + 1, n}; }

void ScriptedPlatform::give_draws(const Draws& value_of_n)
{
    for (auto [value, n] : value_of_n) randoms.push_back(Draw_value(value, n));
}
