/*
 * Finds the topmost widget under a new touch and follows that one touch until it ends, is
 * cancelled or the layer exits. The widget receives the touch events, while its touch-enabled
 * ancestors watch and may take the touch over during a move. Callbacks can change the tree or
 * remove the layer, so the handlers hold references and work on copies of the shared press state.
 */
#include "engine/ui/UILayer.h"

#include "engine/events/Touch.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/ui/UILayoutReader.h"

namespace eng {
namespace {

// The topmost widget of the subtree that takes a touch at the design point. Children are kept
// in drawing order: those of z >= 0 lie above their parent, the others below it.
Widget* pick(Node* node, Point worldPoint) {
    if (!node->isVisible()) return nullptr;
    auto* widget = dynamic_cast<Widget*>(node);
    // A disabled widget shuts its whole subtree out of touch handling, not only itself.
    if (widget && !widget->isEnabled()) return nullptr;
    // Children can stick out of a clipping widget, but the parts cut off must not be hit.
    if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint)) return nullptr;
    const std::vector<Node*>& children = node->getChildren();
    std::size_t firstAbove = 0;
    while (firstAbove < children.size() && children[firstAbove]->getZOrder() < 0) ++firstAbove;
    // Goes from the last drawn to the first. The counter stays one above the index because an
    // unsigned index could not step below zero to end the loop.
    for (std::size_t i = children.size(); i > firstAbove; --i) {
        if (Widget* found = pick(children[i - 1], worldPoint)) return found;
    }
    if (widget && widget->isTouchEnabled() && widget->wantsTouches() && widget->hitTest(worldPoint)) return widget;
    for (std::size_t i = firstAbove; i > 0; --i) {
        if (Widget* found = pick(children[i - 1], worldPoint)) return found;
    }
    return nullptr;
}

}  // namespace

UILayer* UILayer::create() { return createAutoreleased<UILayer>(); }

bool UILayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UILayer::addWidget(Widget* root) {
    if (root) addChild(root, root->getZOrder(), root->getTag());
}

Widget* UILayer::addWidgetFromJsonFile(const std::string& path) {
    Widget* root = UILayoutReader::widgetFromJsonFile(path);
    addWidget(root);
    return root;
}

void UILayer::removeWidget(Widget* root) {
    // Only direct children are removed; a widget deeper in a tree is left alone.
    if (root && root->getParent() == this) removeChild(root);
}

Widget* UILayer::getRootWidget() const {
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) return widget;
    }
    return nullptr;
}

Widget* UILayer::getWidgetByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (Widget* found = findWidget(child, name)) return found;
    }
    return nullptr;
}

Widget* UILayer::widgetAt(Point worldPoint) const {
    const std::vector<Node*>& children = getChildren();
    for (std::size_t i = children.size(); i > 0; --i) {
        if (Widget* found = pick(children[i - 1], worldPoint)) return found;
    }
    return nullptr;
}

bool UILayer::holds(const Node* node) const {
    for (; node; node = node->getParent()) {
        if (node == this) return true;
    }
    return false;
}

bool UILayer::onTouchBegan(Touch* touch) {
    // A second finger is refused while the first is followed.
    if (m_touched || !isShownOnScreen(this)) return false;
    Widget* hit = widgetAt(touch->getLocation());
    if (!hit) return false;
    const RefPtr<UILayer> keepAlive(this);  // a listener may remove the layer
    // The press is recorded before any callback runs, so a listener that makes the layer exit
    // leaves onExit a press to cancel.
    m_touched = hit;
    m_touchId = touch->getId();
    // Walking upwards lists the nearest ancestor first, so in nested scroll views the inner one
    // gets the first chance to take over.
    for (Node* node = hit->getParent(); node && node != this; node = node->getParent()) {
        auto* ancestor = dynamic_cast<Widget*>(node);
        if (ancestor && ancestor->isTouchEnabled()) m_interceptors.emplace_back(ancestor);
    }
    // A callback can reach forgetTouch and empty m_interceptors, so the loop runs over a copy
    // whose references also keep the widgets alive.
    const std::vector<RefPtr<Widget>> watchers = m_interceptors;
    hit->touchBegan(touch);
    for (const RefPtr<Widget>& watcher : watchers) watcher->childTouchBegan(touch);
    return true;
}

void UILayer::onTouchMoved(Touch* touch) {
    if (!m_touched || touch->getId() != m_touchId) return;
    const RefPtr<UILayer> keepAlive(this);
    const RefPtr<Widget> touched = m_touched;
    // A widget detached during the press hears nothing more, and neither do its former ancestors.
    if (!holds(touched.get())) {
        forgetTouch();
        return;
    }
    const std::vector<RefPtr<Widget>> watchers = m_interceptors;
    for (const RefPtr<Widget>& watcher : watchers) {
        if (!watcher->childTouchMoved(touch)) continue;
        // The ancestor takes the touch over; the widget it began on is let go.
        m_touched = watcher;
        // With no watchers left, the new owner keeps the touch until it finishes. The other
        // ancestors are told first, then the original widget is cancelled, and last the new owner
        // receives this same move.
        m_interceptors.clear();
        for (const RefPtr<Widget>& other : watchers) {
            if (other.get() != watcher.get()) other->childTouchEnded(touch);
        }
        touched->touchCancelled(touch);
        watcher->touchMoved(touch);
        return;
    }
    touched->touchMoved(touch);
}

void UILayer::onTouchEnded(Touch* touch) { releaseTouch(touch, &Widget::touchEnded); }

void UILayer::onTouchCancelled(Touch* touch) { releaseTouch(touch, &Widget::touchCancelled); }

void UILayer::releaseTouch(Touch* touch, void (Widget::*finish)(Touch*)) {
    if (!m_touched || touch->getId() != m_touchId) return;
    const RefPtr<UILayer> keepAlive(this);
    const RefPtr<Widget> touched = m_touched;
    const std::vector<RefPtr<Widget>> watchers = m_interceptors;
    // Clearing the state before the callbacks means that a listener which makes the layer exit
    // cannot have the same press finished twice.
    forgetTouch();
    if (!holds(touched.get())) return;  // the widget left the layer during the press
    (touched.get()->*finish)(touch);
    for (const RefPtr<Widget>& watcher : watchers) watcher->childTouchEnded(touch);
}

void UILayer::onExit() {
    // The dispatcher forgets our touch silently when we leave; the press must not stay down.
    if (Touch* touch = m_touched ? TouchDispatcher::shared().touchWithId(m_touchId) : nullptr) {
        // Runs while the widgets are still in the tree, since releaseTouch skips a widget the
        // layer no longer holds.
        onTouchCancelled(touch);
    }
    forgetTouch();
    Layer::onExit();
}

void UILayer::forgetTouch() {
    m_touched.reset();
    m_interceptors.clear();
    m_touchId = -1;
}

}  // namespace eng
