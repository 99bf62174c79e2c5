#pragma once
#include <functional>

#include "engine/core/Node.h"

namespace eng {

/// One choice of a Menu: a node that is selected while a finger is on it and activated when
/// the finger lifts on it. The call-back receives the item (read its tag to tell items apart).
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    using Node::init;
    bool init(Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    /// Runs the call-back when the item is enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    /// A disabled item ignores touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Whether the design point lies on the item's content rectangle.
    bool containsWorldPoint(Point worldPoint) const;

protected:
    /// Where items keep the nodes that draw them: below anything the game adds to the item.
    static constexpr int kImageZ = -(1 << 30);
    /// The selected or enabled state changed.
    virtual void onLookChanged() {}

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace eng
