/*
 * Ties a node's touch, key and accelerometer input to its time on screen. The setters record what
 * is wanted and, while the layer runs, pass it to the shared dispatchers at once; otherwise
 * onEnter registers from the recorded flags and onExit takes the same registrations back.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"
#include "engine/events/Accelerometer.h"
#include "engine/events/KeypadDispatcher.h"
#include "engine/events/TouchDispatcher.h"

namespace eng {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    // With the anchor ignored for position, (0, 0) puts the bottom-left corner at the parent's
    // origin, while scale and rotation pivot on the centre: (240, 400) for a 480×800 layer.
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::shared().getWinSize());
    return Node::init();
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::shared().removeDelegate(this);
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    if (isRunning() && m_touchEnabled) TouchDispatcher::shared().setPriority(priority, this);
}

void Layer::setTouchSwallow(bool swallow) {
    if (m_touchSwallow == swallow) return;
    m_touchSwallow = swallow;
    reregisterTouch();
}

// Priority can be changed in place, but swallowing is handed over only on registration, so a new
// value needs a removal and a fresh registration.
void Layer::reregisterTouch() {
    if (!isRunning() || !m_touchEnabled) return;
    TouchDispatcher::shared().removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::shared().addTargetedDelegate(this, m_touchPriority, m_touchSwallow);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        KeypadDispatcher::shared().addDelegate(this);
    } else {
        KeypadDispatcher::shared().removeDelegate(this);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (m_accelerometerEnabled == enabled) return;
    m_accelerometerEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) {
        Accelerometer::shared().addDelegate(this);
    } else {
        Accelerometer::shared().removeDelegate(this);
    }
}

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) KeypadDispatcher::shared().addDelegate(this);
    if (m_accelerometerEnabled) Accelerometer::shared().addDelegate(this);
    // Node::onEnter enters the children, so this layer registers ahead of any child layers it
    // already holds.
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) TouchDispatcher::shared().removeDelegate(this);
    if (m_keypadEnabled) KeypadDispatcher::shared().removeDelegate(this);
    if (m_accelerometerEnabled) Accelerometer::shared().removeDelegate(this);
    Node::onExit();
}

}  // namespace eng
