#pragma once
#include "engine/events/DelegateList.h"

namespace eng {

class KeypadDelegate;

/// Hands the back and menu keys to every registered delegate, in order of addition.
/// Delegates are not owned; one added or removed while a key is being dispatched is safe
/// (a removed one is not called again; an added one waits for the next key).
class KeypadDispatcher {
public:
    static KeypadDispatcher& shared();

    /// Adding a delegate twice keeps one registration.
    void addDelegate(KeypadDelegate* delegate);
    /// Unknown delegates are ignored.
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const KeypadDelegate* delegate) const;

    /// While off, keys are dropped (scene transitions turn it off).
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    void dispatchBackClicked();
    void dispatchMenuClicked();

private:
    DelegateList<KeypadDelegate> m_delegates;
    bool m_dispatchEvents = true;
};

}  // namespace eng
