/*
 * Keeps observers as shared records in registration order. A post first collects the records
 * matching its name and then calls them, while removal clears a record's active flag and takes it
 * off the list; the flag is how a post under way learns of a removal.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::addObserver(const void* target, Handler handler, const std::string& name) {
    // An empty handler is refused here, since calling an empty `std::function` throws.
    if (!handler || hasObserver(target, name)) return;
    m_observers.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler), true}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    deactivateWhere([&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* target) {
    deactivateWhere([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::removeEverything() {
    deactivateWhere([](const Observer&) { return true; });
}

// Observers leave the list at once; a post in progress holds its own copies and skips the
// inactive ones, so removal never disturbs a walk.
void NotificationCenter::deactivateWhere(const std::function<bool(const Observer&)>& matches) {
    // A partition keeps the removed pointers intact at the tail for the loop below, where
    // `std::remove_if` could leave them moved-from.
    auto removed = std::stable_partition(m_observers.begin(), m_observers.end(),
                                         [&](const ObserverPtr& o) { return !matches(*o); });
    for (auto it = removed; it != m_observers.end(); ++it) (*it)->active = false;
    m_observers.erase(removed, m_observers.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    const RefPtr<Ref> keepAlive(object);
    // Shared copies keep a handler alive while it removes itself, and additions that reallocate
    // the list do not affect this loop.
    std::vector<ObserverPtr> receivers;
    for (const ObserverPtr& o : m_observers) {
        if (o->name == name) receivers.push_back(o);
    }
    for (const ObserverPtr& o : receivers) {
        if (o->active) o->handler(object);
    }
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const ObserverPtr& o) { return o->target == target && o->name == name; });
}

}  // namespace eng
