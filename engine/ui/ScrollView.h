#pragma once
#include "engine/ui/Panel.h"

namespace eng {

enum class ScrollDirection { Vertical, Horizontal };

/// A clipping window onto a larger inner container that the finger drags along one axis. A
/// release while the finger still moves lets the content glide on and slow down; the content
/// never leaves the window (no overscroll), and gliding stops dead at either end.
///
/// Children added to the scroll view go into the inner container. A press that begins on a
/// button inside is the button's until the finger has dragged a few points along the axis;
/// then the scroll view takes it over and the button hears Canceled.
class ScrollView : public Panel {
public:
    /// How far a press must drag, in points along the axis, before it scrolls.
    static constexpr float kDragThreshold = 8;

    static ScrollView* create();
    bool init() override;

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return m_direction; }
    /// The container's size; never smaller than the window. Shows its top (or left) end.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    /// The node that holds the scrolled children; its position is the scroll offset (points in
    /// the scroll view's space, from the window's bottom-left corner).
    Panel* getInnerContainer() const { return m_inner; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    /// 0 shows the top, 100 the bottom.
    void jumpToPercentVertical(float percent);
    /// 0 shows the left end, 100 the right end.
    void jumpToPercentHorizontal(float percent);
    /// Whether the content is still gliding after a release.
    bool isGliding() const { return m_velocity != 0 && !m_tracking; }

    using Panel::addChild;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    bool wantsTouches() const override { return true; }
    void touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void childTouchBegan(Touch* touch) override;
    bool childTouchMoved(Touch* touch) override;
    void childTouchEnded(Touch* touch) override;

    void update(float dt) override;

protected:
    void onSizeChanged() override;

private:
    /// Offset range of the container along the axis.
    float minOffset() const;
    float maxOffset() const { return 0; }
    float offset() const;
    /// Moves the container to `value` clamped to the range; false when the clamp bit.
    bool setOffset(float value);
    /// A point's coordinate along the axis, in this node's space.
    float alongAxis(Point worldPoint) const;
    void beginTracking(Touch* touch);
    void dragTo(Touch* touch);
    void endTracking();

    Panel* m_inner = nullptr;  // child
    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_tracking = false;
    float m_lastAlong = 0;
    float m_pendingDrag = 0;  // points dragged since the last frame
    float m_lastDt = 0;
    float m_velocity = 0;     // points per second along the axis
};

}  // namespace eng
