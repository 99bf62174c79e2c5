#pragma once
#include "engine/core/Node.h"
#include "engine/events/AccelerometerDelegate.h"
#include "engine/events/KeypadDelegate.h"
#include "engine/events/TouchDelegate.h"

namespace eng {

/// A full-screen node that can take input. Each switch registers the layer with its
/// dispatcher while the layer is running (from onEnter, or at once when switched on while
/// running) and unregisters it on exit, so a layer off screen hears nothing.
class Layer : public Node, public TouchDelegate, public KeypadDelegate, public AccelerometerDelegate {
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Lower priorities hear touches first. Default 0.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    /// Whether a touch this layer claims is hidden from later delegates. Default true.
    void setTouchSwallow(bool swallow);
    bool isTouchSwallow() const { return m_touchSwallow; }
    /// Adds the layer to the touch dispatcher with its priority and swallowing.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

    void onEnter() override;
    void onExit() override;

private:
    void reregisterTouch();

    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_touchSwallow = true;
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
};

}  // namespace eng
