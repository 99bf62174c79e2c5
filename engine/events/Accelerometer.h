#pragma once
#include "engine/events/DelegateList.h"

namespace eng {

class AccelerometerDelegate;
struct Acceleration;

/// Hands accelerometer samples to every registered delegate, in order of addition. The switch
/// is on from the start; while it is off, samples are dropped (the host turns it off in the
/// background).
/// Delegates are not owned; adding or removing one during a dispatch is safe.
class Accelerometer {
public:
    static Accelerometer& shared();

    /// Adding a delegate twice keeps one registration.
    void addDelegate(AccelerometerDelegate* delegate);
    /// Unknown delegates are ignored.
    void removeDelegate(AccelerometerDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const AccelerometerDelegate* delegate) const;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// Delivers one sample from the platform (or a test).
    void dispatch(const Acceleration& acceleration);

private:
    DelegateList<AccelerometerDelegate> m_delegates;
    bool m_enabled = true;
};

}  // namespace eng
