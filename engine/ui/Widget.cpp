/*
 * Turns the touches routed to a widget into highlight changes and listener calls, and walks node
 * trees to find or switch widgets. The touch methods set the highlight first and notify second, so
 * a listener already sees the new look. Changes of look go through setBright and setHighlighted,
 * which call the onLookChanged hook only when the value really changes.
 */
#include "engine/ui/Widget.h"

#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"

namespace eng {

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

Widget* Widget::getChildByName(const std::string& name) { return findWidget(this, name); }

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) setHighlighted(false);
    // Enabling makes the widget bright again even if setBright(false) had dimmed it on its own.
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    if (m_bright == bright) return;
    m_bright = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (m_highlighted == highlighted) return;
    m_highlighted = highlighted;
    onLookChanged();
}

void Widget::addTouchEventListener(TouchEventListener listener) {
    if (listener) m_listeners.push_back(std::move(listener));
}

void Widget::onPressed(Callback callback) {
    addTouchEventListener([callback](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Began) callback(sender);
    });
}

void Widget::onReleased(Callback callback) {
    addTouchEventListener([callback](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Ended) callback(sender);
    });
}

bool Widget::hitTest(Point worldPoint) const {
    const Size size = getContentSize();
    // The rectangle starts at the origin of the widget's own space: a widget of 100 by 40 contains
    // the local point (30, 10) but not (120, 10).
    return Rect(Point(), size).containsPoint(convertToNodeSpace(worldPoint));
}

void Widget::touchBegan(Touch*) {
    setHighlighted(true);
    notify(TouchEventType::Began);
}

void Widget::touchMoved(Touch* touch) {
    // Sliding off clears the highlight and sliding back restores it; Moved is reported either way.
    setHighlighted(hitTest(touch->getLocation()));
    notify(TouchEventType::Moved);
}

void Widget::touchEnded(Touch* touch) {
    const bool inside = hitTest(touch->getLocation());
    setHighlighted(false);
    notify(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::touchCancelled(Touch*) {
    setHighlighted(false);
    notify(TouchEventType::Canceled);
}

void Widget::setContentSize(Size size) {
    // The size is stored before the hook runs, so an override of onSizeChanged can read the new
    // one.
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::notify(TouchEventType type) {
    // Listeners may remove this widget or add listeners while we call them.
    const RefPtr<Widget> keepAlive(this);
    // Looping over a copy keeps the iteration valid when a listener adds another, which first
    // hears the next event.
    const std::vector<TouchEventListener> listeners = m_listeners;
    for (const TouchEventListener& listener : listeners) listener(this, type);
}

Widget* findWidget(Node* root, const std::string& name) {
    if (!root) return nullptr;
    // An empty name matches the first widget that was never given one.
    if (auto* widget = dynamic_cast<Widget*>(root); widget && widget->getName() == name) return widget;
    for (Node* child : root->getChildren()) {
        if (Widget* found = findWidget(child, name)) return found;
    }
    return nullptr;
}

void setTouchEnabledRecursively(Node* root, bool enabled) {
    if (!root) return;
    if (auto* widget = dynamic_cast<Widget*>(root)) widget->setTouchEnabled(enabled);
    for (Node* child : root->getChildren()) setTouchEnabledRecursively(child, enabled);
}

}  // namespace eng
