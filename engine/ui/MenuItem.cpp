/*
 * Holds the state and call-back of one menu choice and leaves its drawing to subclasses, which
 * learn of state calls through onLookChanged.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback) { return createAutoreleased<MenuItem>(std::move(callback)); }

bool MenuItem::init(Callback callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    const RefPtr<MenuItem> keepAlive(this);  // the call-back may remove the item
    const Callback callback = m_callback;      // ... or replace its own call-back
    callback(this);
}

void MenuItem::selected() {
    m_selected = true;
    // Runs even when the flag already had this value, so overrides must cope with repeated calls.
    onLookChanged();
}

void MenuItem::unselected() {
    m_selected = false;
    onLookChanged();
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    onLookChanged();
}

bool MenuItem::containsWorldPoint(Point worldPoint) const {
    // In the item's own space the test needs just a rectangle from the origin.
    return Rect(Point(), getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace eng
