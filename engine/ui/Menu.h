#pragma once
#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/ui/MenuItem.h"

namespace eng {

/// The touch priority menus take unless told otherwise: ahead of ordinary layers (0).
constexpr int kMenuTouchPriority = -128;

/// A layer of MenuItems. It claims a touch that begins on an enabled, visible item (swallowing
/// it), selects the item under the finger as it moves, and activates the item the finger lifts
/// on. The menu starts at the origin of its parent, touch-enabled, at kMenuTouchPriority;
/// items are placed in its space.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* create(const std::vector<MenuItem*>& items);
    bool init(const std::vector<MenuItem*>& items);
    bool init() override { return init(std::vector<MenuItem*>()); }

    /// A disabled menu takes no touches (its items keep their own switches).
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// Lines the items up left to right, `padding` points apart, centred on the menu's origin.
    void alignItemsHorizontallyWithPadding(float padding);
    /// Lines the items up top to bottom, `padding` points apart, centred on the menu's origin.
    void alignItemsVerticallyWithPadding(float padding);

    /// The item a touch at the design point would select, or null.
    MenuItem* itemAt(Point worldPoint) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    std::vector<MenuItem*> items() const;
    void select(MenuItem* item);

    RefPtr<MenuItem> m_selected;
    int m_touchId = -1;
    bool m_enabled = true;
};

}  // namespace eng
