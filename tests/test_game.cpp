/*
 * Implements the shared test helpers. The repaint hook transcribes the field message and counts
 * clickable battle commands before deferring to ScriptedPlatform. Setters write 1-based status and
 * slot tables, and a fork-based helper reports whether work was killed.
 */
#include "test_game.h"

#include "items/item_list.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

void ShowingPlatform::repaint_now()
{
    const Form_main& f = game->main;
    transcript << QStringLiteral("serifu: ") + f.Label_serifu.caption;
    // Adds one per command that is both visible and enabled, so a repaint with two live commands
    // adds 2.
    for (const Control* c : {&f.Command_kougeki, &f.Command_item, &f.Command_gousei, &f.Command_nigeru})
        if (c->visible && c->enabled) ++live_commands;
    ScriptedPlatform::repaint_now();
}

QStringList said(const QString& text) { return {"serifu: " + text, "repaint", "pause 195"}; }

ShowingGame::ShowingGame()
{
    p.game = &g;
    g.s.Message_speed = 3;
}

void Set_status(GameState& s, const std::array<i32, 17>& status)
{
    // Player_status is 1-based and the array 0-based: status[0] goes to Player_status(1).
    for (int i = 1; i <= 17; ++i) s.Player_status(i) = status[i - 1];
}

void Set_bag(GameState& s, const Bag& bag)
{
    for (std::size_t i = 0; i < bag.size(); ++i) {
        // Column 1 of a slot holds the item, column 2 its count.
        s.Item_slot(int(i) + 1, 1) = u8(bag[i].first);
        s.Item_slot(int(i) + 1, 2) = u8(bag[i].second);
    }
    // An empty bag sets slots_used to 0, so bag() then returns nothing.
    s.Player_status(PS::slots_used) = int(bag.size());
}

void Set_hero(GameState& s, const Bag& bag, i32 money)
{
    s.Message_speed = 3;
    s.Player_name = QStringLiteral("勇者");
    Set_status(s, {3139062, 5, 100, 150, 25, 30, 10, 1, money, 60, 0, 0, 0, 1, 0, 0, 0});
    Set_bag(s, bag);
}

HeroWithBag::HeroWithBag(const Bag& bag)
{
    g.s.Player_status(PS::weapon) = 1;
    Set_bag(g.s, bag);
}

Bag HeroWithBag::bag() const
{
    Bag b;
    for (int i = 1; i <= g.s.Player_status(PS::slots_used); ++i)
        b.push_back({g.s.Item_slot(i, 1), g.s.Item_slot(i, 2)});
    return b;
}

void InTempFolder::write(const QByteArray& bytes)
{
    QFile f(dir.filePath(QStringLiteral("data.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

bool Killed_after(const std::function<void()>& work, long delay_us)
{
    // The child leaves with _exit so it runs none of the parent's exit handlers or test teardown.
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    // With a negative delay nothing is sent, and the parent simply waits for work to finish.
    if (delay_us >= 0) {
        usleep(static_cast<useconds_t>(delay_us));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // True for death by any signal, so a crash inside work also counts as killed.
    return WIFSIGNALED(status);
}
