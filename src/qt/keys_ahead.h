#pragma once
// The keys a player may type ahead while a handler runs, beside the input gate
// that discards all other input meanwhile. A window tells which keys it lets be
// typed ahead (the field's steps and turns): up to two are kept and handled in
// order once the gate is free, while the window took them as the handler began
// and still takes them, and no dialog has come up meanwhile.
#include "qt/input_gate.h"

#include <QObject>
#include <bitset>
#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

struct FormModel;
struct Game;

class KeysAhead : public QObject {
public:
    // Keys typed ahead that are kept at most.
    static constexpr std::size_t kKeysAhead = 2;
    // The game's key codes lie below this (letters, Enter, Escape, the arrows, F1).
    static constexpr int kKeyCodes = 256;

    // The windows of the game's window table that let keys be typed ahead; `on_screen`
    // tells whether a window's widget is built and visible.
    KeysAhead(Game& g, InputGate& gate, std::function<bool(const FormModel&)> on_screen);

    // As a handler begins: the keys each window lets be typed ahead now, and no dialog yet.
    void handler_begins();
    // A dialog has come up: the keys kept, and any typed after it in the same handler,
    // were meant for the field and are dropped.
    void dialog_shown();
    void clear() { ahead_.clear(); }
    bool waiting() const { return !ahead_.empty(); }
    // Keeps a key typed on `form`; true when it was taken (kept, or dropped as one too many).
    // One typed during a handler is kept only if its window let it be typed ahead both as
    // the handler began and after it: none crosses a battle's start or end.
    bool keep(const FormModel& form, int code);
    // Once the gate is free: the next key kept is handled from the event loop, not from
    // inside the gate, one at a time however many follow.
    void when_free();

private:
    struct Taker {
        FormModel* form;
        bool (*takes)(Game&, int);
        std::bitset<kKeyCodes> at_start;  // the keys it let be typed ahead as the running handler began
    };
    struct Kept {
        const Taker* taker;
        int code;
    };

    // Handles the next key kept once no handler runs.
    void take_next();

    Game& g_;
    InputGate& gate_;
    std::function<bool(const FormModel&)> on_screen_;
    std::vector<Taker> takers_;
    std::deque<Kept> ahead_;
    bool take_scheduled_ = false;
    bool dialog_shown_ = false;  // since the last handler began
};
