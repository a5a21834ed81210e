#include "qt/input_gate.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace {
bool is_input(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}
}

InputGate::InputGate(std::function<bool(const QWidget*)> is_game_window) : is_game_window_(std::move(is_game_window))
{
    qApp->installEventFilter(this);
}

InputGate::~InputGate() { qApp->removeEventFilter(this); }

void InputGate::run(const std::function<void()>& handler)
{
    if (busy_) return;  // never nest one handler in another
    busy_ = true;
    if (before) before();
    handler();
    if (after) after();
    // Clicks and keys that queued up during the handler's pauses are delivered
    // now, while it still counts as running, and so are discarded.
    QApplication::processEvents();
    busy_ = false;
    if (auto answer = std::exchange(pending_, nullptr)) when_free(std::move(answer));
    if (idle && !busy_) idle();
}

void InputGate::when_free(std::function<void()> answer)
{
    if (busy_) pending_ = std::move(answer);
    else run(answer);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!busy_ || !watched->isWidgetType() || !is_input(event->type())) return false;
    return is_game_window_(static_cast<QWidget*>(watched));
}
