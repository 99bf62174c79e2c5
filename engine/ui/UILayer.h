#pragma once
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace eng {

/// Holds widget trees over the design screen and routes touches to them. It is one targeted
/// touch delegate at the layer's touch priority (set it with setTouchPriority; on by default):
/// a touch is claimed when it begins on a widget that is visible, enabled, touch-enabled and
/// wants touches, the topmost one winning; otherwise it goes on to the delegates below. One
/// touch at a time is followed; other fingers pass through while it is down.
///
/// The layer covers the design screen (480×800 points) and widget positions are design points,
/// so a layout keeps its place at any window size and scales with whatever scales the layer.
class UILayer : public Layer {
public:
    static UILayer* create();
    bool init() override;

    /// Adds a tree at the root's own z and tag.
    void addWidget(Widget* root);
    /// Reads the layout file and adds its tree; null (and a log line) when it cannot be read.
    Widget* addWidgetFromJsonFile(const std::string& path);
    void removeWidget(Widget* root);
    /// The first tree added, or null.
    Widget* getRootWidget() const;
    /// Searches every tree, in order, depth first.
    Widget* getWidgetByName(const std::string& name) const;
    /// The widget a touch beginning at the design point would go to, or null.
    Widget* widgetAt(Point worldPoint) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    /// Lets go of the current touch, then hands it to the widget through `finish` (its
    /// touchEnded or touchCancelled) and tells the ancestors that were watching.
    void releaseTouch(Touch* touch, void (Widget::*finish)(Touch*));
    void forgetTouch();
    /// Whether the node is still somewhere in this layer's trees.
    bool holds(const Node* node) const;

    RefPtr<Widget> m_touched;                    // the widget following the current touch
    std::vector<RefPtr<Widget>> m_interceptors;  // its ancestors that may take the touch over
    int m_touchId = -1;
};

}  // namespace eng
