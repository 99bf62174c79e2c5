#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace eng {

class Touch;

enum class TouchEventType { Began, Moved, Ended, Canceled };

/// The base of every element of a UI layout: a node with a name, a touch switch, an enabled
/// switch and a bright (normal) or dim (disabled) look. Widgets cascade their opacity and colour
/// to what they hold, so fading a panel fades its whole tree.
///
/// Touches reach widgets through the UILayer that holds their tree; a widget only hears a touch
/// that began inside it while it was visible, touch-enabled and enabled. A press that ends
/// outside the widget is reported as Canceled, never Ended.
class Widget : public Node {
public:
    using TouchEventListener = std::function<void(Widget* sender, TouchEventType type)>;
    using Callback = std::function<void(Widget* sender)>;

    static Widget* create();
    bool init() override;

    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    /// The first widget of the subtree (this one included) with exactly this name, depth first
    /// in child order; null when there is none.
    Widget* getChildByName(const std::string& name);

    /// Whether the widget takes touches. Off by default except on buttons and scroll views.
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// A disabled widget, and everything inside it, takes no touches; it also looks dim.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// The look alone: bright is the normal look, dim the disabled one (buttons show their
    /// disabled picture). Touches are not affected.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    /// True while a press that began on the widget is over it.
    bool isHighlighted() const { return m_highlighted; }

    /// Called for every touch event of the widget, in the order added. The listener may remove
    /// the widget; it stays alive until the event is delivered.
    void addTouchEventListener(TouchEventListener listener);
    /// Shorthands: `onPressed` hears Began, `onReleased` hears Ended (a release inside).
    void onPressed(Callback callback);
    void onReleased(Callback callback);

    /// Whether an unclaimed touch-enabled widget of this kind stops a touch: widgets that only
    /// show something (pictures, texts, bars, panels) let touches through unless someone
    /// listens to them, so enabling touches on a whole tree never lets a decoration hide the
    /// button beneath it.
    virtual bool wantsTouches() const { return !m_listeners.empty(); }
    /// Whether the design point lies on the widget's content rectangle.
    virtual bool hitTest(Point worldPoint) const;
    /// Whether children are drawn and touched only inside the content rectangle.
    virtual bool isClippingEnabled() const { return false; }

    // The UI layer feeds the touch it routed to this widget through these (design points).
    virtual void touchBegan(Touch* touch);
    virtual void touchMoved(Touch* touch);
    virtual void touchEnded(Touch* touch);
    virtual void touchCancelled(Touch* touch);
    // A widget inside this one claimed a touch: an ancestor may watch it and take it over
    // (a scroll view does once the finger drags). `childTouchMoved` answers true to take it.
    virtual void childTouchBegan(Touch* touch) { (void)touch; }
    virtual bool childTouchMoved(Touch* touch) { (void)touch; return false; }
    virtual void childTouchEnded(Touch* touch) { (void)touch; }

    void setContentSize(Size size) override;

protected:
    /// Where a widget's own pictures live: below every child, whatever the child's z.
    static constexpr int kRendererZ = -(1 << 30);
    /// The look changed (bright, highlighted): widgets with pictures switch them here.
    virtual void onLookChanged() {}
    /// The content size changed: widgets re-centre their pictures here.
    virtual void onSizeChanged() {}
    void setHighlighted(bool highlighted);

private:
    void notify(TouchEventType type);

    std::string m_name;
    std::vector<TouchEventListener> m_listeners;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
};

/// The first widget named `name` in the tree under `root` (root included), depth first; null
/// when there is none. Non-widget nodes are searched through.
Widget* findWidget(Node* root, const std::string& name);

/// The same, as the widget kind the caller expects; null when absent or of another kind.
template <class T>
T* findWidgetAs(Node* root, const std::string& name) {
    return dynamic_cast<T*>(findWidget(root, name));
}

/// Turns touches on or off for `root` and every widget below it.
void setTouchEnabledRecursively(Node* root, bool enabled);

}  // namespace eng
