/*
 * Pins the pacing helpers against the transcript a ScriptedPlatform records. Text_check_number
 * accepts a text only if its first max_length characters are all ASCII digits. Message pauses
 * repaint first and then wait 65 or 150 times the message speed. A movement pause is shortened by
 * the shoes, and a message wait of zero or less records nothing.
 */
#include "core/pacing.h"
#include "events/wired_game.h"
#include "scripted_platform.h"

#include <gtest/gtest.h>

TEST(TextCheckNumber, ExaminesOnlyTheLeadingCharacters)
{
    struct Case {
        const char* text;
        int max_length;
        bool ok;
    } cases[] = {
        {"5", 1, true},       {"a", 1, false},       {"", 1, false},       {"12", 1, true},
        {"1234567", 7, true}, {"123456", 7, false},  {"１", 1, false},     {"/", 1, false},
        {":", 1, false},      {"12a4567", 7, false}, {"0000000", 7, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Text_check_number(QString::fromUtf8(c.text), c.max_length), c.ok) << c.text;
}

TEST(MessagePauses, FollowTheMessageSpeed)
{
    ScriptedPlatform p;
    WiredGame g(p);
    for (int speed = 1; speed <= 5; ++speed) {
        g.s.Message_speed = speed;
        p.transcript.clear();
        Message_pause(g);
        Message_pause_long(g);
        EXPECT_EQ(p.transcript, QStringList({"repaint", QStringLiteral("pause %1").arg(speed * 65), "repaint",
                                             QStringLiteral("pause %1").arg(speed * 150)}));
    }
}

TEST(MessagePauses, MovementIsQuickerWithTheShoes)
{
    ScriptedPlatform p;
    WiredGame g(p);
    Movement_pause(g);
    g.s.Player_status(PS::shoes) = 1;
    Movement_pause(g);
    Message_wait(g, 0);
    Message_wait(g, -5);
    // A movement pause takes 30 without the shoes and 6 with them, and neither wait adds an entry.
    EXPECT_EQ(p.transcript, QStringList({"pause 30", "pause 6"}));
}
