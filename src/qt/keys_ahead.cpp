/*
 * Keeps the keys typed ahead on the windows that allow it, and replays them one at a time through
 * the input gate. handler_begins() records which keys each window takes as a handler starts.
 * keep() queues keys during or right after that handler. when_free() then schedules take_next()
 * from the event loop, which hands one kept key to the gate.
 */
#include "qt/keys_ahead.h"

#include "events/window_table.h"
#include "windows/controls.h"

#include <QTimer>
#include <utility>

KeysAhead::KeysAhead(Game& g, InputGate& gate, std::function<bool(const FormModel&)> on_screen)
    : g_(g), gate_(gate), on_screen_(std::move(on_screen))
{
    for (const WindowEntry& entry : Game_windows())
        if (entry.key_ahead) takers_.push_back({&entry.model(g), entry.key_ahead, {}});
}

void KeysAhead::handler_begins()
{
    dialog_shown_ = false;
    for (Taker& t : takers_)
        for (int code = 0; code < kKeyCodes; ++code) t.at_start[code] = t.takes(g_, code);
}

void KeysAhead::dialog_shown()
{
    dialog_shown_ = true;
    ahead_.clear();
}

bool KeysAhead::keep(const FormModel& form, int code)
{
    const Taker* t = nullptr;
    for (const Taker& each : takers_)
        if (each.form == &form) t = &each;
    // Refused when the form allows no typing ahead, the key isn't taken now, or a dialog came up
    // since the handler began.
    if (!t || !t->takes(g_, code) || dialog_shown_) return false;
    // During a handler the key must also have been taken at its start.
    if (gate_.busy() && !t->at_start[code]) return false;
    // A third key is reported taken, so it is swallowed, but not stored.
    if (ahead_.size() < kKeysAhead) ahead_.push_back({t, code});
    return true;
}

void KeysAhead::when_free()
{
    // The flag stops a second timer being scheduled before the first fires.
    if (ahead_.empty() || take_scheduled_) return;
    take_scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        take_scheduled_ = false;
        take_next();
    });
}

void KeysAhead::take_next()
{
    if (gate_.busy() || ahead_.empty()) return;
    const Kept next = ahead_.front();
    ahead_.pop_front();
    // Still on the field, out of battle: otherwise what was typed ahead is dropped.
    if (!on_screen_(*next.taker->form) || !next.taker->takes(g_, next.code)) {
        // A stale key drops the whole queue, not just itself.
        ahead_.clear();
        return;
    }
    gate_.run([form = next.taker->form, code = next.code] { form->on_key(code); });
}
