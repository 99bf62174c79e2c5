/*
 * Forwards back and menu keys from one shared instance to its delegates; both keys use the same
 * list and the same switch, and registration works even while the switch is off.
 */
#include "engine/events/KeypadDispatcher.h"

#include "engine/events/KeypadDelegate.h"

namespace eng {

KeypadDispatcher& KeypadDispatcher::shared() {
    static KeypadDispatcher instance;
    return instance;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) { m_delegates.add(delegate); }

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) { m_delegates.remove(delegate); }

void KeypadDispatcher::removeAllDelegates() { m_delegates.clear(); }

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const { return m_delegates.contains(delegate); }

void KeypadDispatcher::dispatchBackClicked() {
    // A dropped key is not queued, so switching dispatch on later does not replay it.
    if (!m_dispatchEvents) return;
    m_delegates.forEach([](KeypadDelegate& delegate) { delegate.keyBackClicked(); });
}

void KeypadDispatcher::dispatchMenuClicked() {
    if (!m_dispatchEvents) return;
    m_delegates.forEach([](KeypadDelegate& delegate) { delegate.keyMenuClicked(); });
}

}  // namespace eng
