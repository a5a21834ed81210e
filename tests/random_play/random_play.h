#pragma once
// Random play, replayable from a seed: two games side by side, each in its own
// folder, played through their window models by a player who clicks whatever
// is shown and enabled, presses keys, answers every box and types texts good
// and bad (among them the other game's ID and the passwords it shows), and who
// now and then walks to the nearest shop it can reach. After
// every event the state must keep every bound of the game and read back from
// its own save unchanged.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

struct PlayReport {
    long events = 0;
    // How often play reached the places worth reaching.
    long shop_visits = 0, buys = 0, sales = 0, talks = 0, battles = 0, gifts = 0, receipts = 0, quits = 0;
    std::optional<QString> failure;  // what went wrong, with the events that led to it
    QString last_events;             // the last events played, as the log tells them
};

// Plays `events` events from `seed`; the same seed plays the same game.
PlayReport Random_play(std::uint64_t seed, long events);
