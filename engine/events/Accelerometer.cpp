/*
 * Passes each sample through one shared instance to the registered delegates, using `DelegateList`
 * for duplicates and for changes made during the walk.
 */
#include "engine/events/Accelerometer.h"

#include "engine/events/AccelerometerDelegate.h"

namespace eng {

Accelerometer& Accelerometer::shared() {
    static Accelerometer instance;
    return instance;
}

void Accelerometer::addDelegate(AccelerometerDelegate* delegate) { m_delegates.add(delegate); }

void Accelerometer::removeDelegate(AccelerometerDelegate* delegate) { m_delegates.remove(delegate); }

void Accelerometer::removeAllDelegates() { m_delegates.clear(); }

bool Accelerometer::hasDelegate(const AccelerometerDelegate* delegate) const { return m_delegates.contains(delegate); }

void Accelerometer::dispatch(const Acceleration& acceleration) {
    // Tested once per sample: a delegate that switches it off still lets the others receive this
    // sample.
    if (!m_enabled) return;
    m_delegates.forEach([&acceleration](AccelerometerDelegate& delegate) { delegate.didAccelerate(acceleration); });
}

}  // namespace eng
