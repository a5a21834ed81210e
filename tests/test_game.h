#pragma once
// Set-up shared by the game tests: heroes, bags, saved games and what the screen says.
#include "events/wired_game.h"
#include "scripted_platform.h"

#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* os);

// Writes each message into the transcript as the screen shows it at the repaint,
// and counts repaints at which a battle command could still be clicked.
struct ShowingPlatform : ScriptedPlatform {
    Game* game = nullptr;
    int live_commands = 0;
    void repaint_now() override;
};

// A message as a ShowingPlatform records it, held for the pause of speed 3.
QStringList said(const QString& text);

// A game on a ShowingPlatform with its tables filled and messages at speed 3.
struct ShowingGame {
    ShowingPlatform p;
    WiredGame g{p};
    ShowingGame();
};

// All 17 Player_status values, in their order.
void Set_status(GameState& s, const std::array<i32, 17>& status);

using Bag = std::vector<std::pair<int, int>>;  // (item, count) per used slot

// Fills the first slots with the bag and counts them as used; later slots are left as they are.
void Set_bag(GameState& s, const Bag& bag);

// The level-5 hero 勇者 of the screen tests, facing north, in a game with its tables
// filled and messages at speed 3; `money` and the bag as given.
void Set_hero(GameState& s, const Bag& bag = {{1, 1}, {16, 3}}, i32 money = 500);

// A hero with weapon 1 holding a bag; a click on the item list describes the chosen item.
struct HeroWithBag {
    ScriptedPlatform p;
    WiredGame g{p};
    explicit HeroWithBag(const Bag& bag);
    Bag bag() const;  // the used slots, in order
};

// Makes an empty temporary folder the current directory while the object lives.
struct InTempFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    bool entered = dir.isValid() && QDir::setCurrent(dir.path());
    ~InTempFolder() { QDir::setCurrent(previous); }
    // Writes the folder's data.dat.
    void write(const QByteArray& bytes);
};

// Runs `work` in a child process, killed after `delay_us` unless that is
// negative; true when it was killed before it ended.
bool Killed_after(const std::function<void()>& work, long delay_us);
