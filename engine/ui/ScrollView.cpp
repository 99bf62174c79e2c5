/*
 * Scrolls an inner panel by moving its position along one axis, between a negative minimum and
 * zero. Touch handlers move the panel at once and add up the distance in m_pendingDrag; update
 * turns that into a smoothed speed while the finger is down and spends the speed as a glide
 * afterwards. Presses on child widgets arrive through the childTouch methods, which track the
 * finger without scrolling until the drag threshold is passed.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Touch.h"

namespace eng {
namespace {

// A glide loses speed exponentially: at 3 per second it keeps about 5 % after one second and
// covers a third of its starting speed in distance.
constexpr float kGlideDecayPerSecond = 3;
// Below this speed (points per second) a glide is over.
constexpr float kMinGlideSpeed = 10;
// Weight of the newest frame in the finger's speed; older frames fade out.
constexpr float kSpeedSmoothing = 0.5f;

}  // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

bool ScrollView::init() {
    if (!Panel::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    m_inner = Panel::create();
    // Added through Node because this class's own addChild would forward to m_inner itself.
    Node::addChild(m_inner, 0, kTagInvalid);
    scheduleUpdate();
    return true;
}

void ScrollView::setDirection(ScrollDirection direction) {
    m_direction = direction;
    m_velocity = 0;
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size window = getContentSize();
    // Growing the container to at least the window keeps minOffset at or below zero, the order of
    // bounds that std::clamp in setOffset needs.
    m_inner->setContentSize(Size(std::max(size.width, window.width), std::max(size.height, window.height)));
    jumpToTop();
    jumpToLeft();
}

Size ScrollView::getInnerContainerSize() const { return m_inner->getContentSize(); }

void ScrollView::onSizeChanged() {
    Panel::onSizeChanged();
    // Panel::init can change the size before the container exists. Later resizes enlarge the
    // container where needed and return it to the top left.
    if (!m_inner) return;
    setInnerContainerSize(m_inner->getContentSize());
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }

void ScrollView::jumpToPercentVertical(float percent) {
    // The range is zero or negative. With a window 300 high and a container 1000 high it is -700:
    // 0 percent puts the container at -700, its top edge level with the window's, and 100 percent
    // puts it at 0.
    const float range = getContentSize().height - m_inner->getContentSize().height;
    m_inner->setPositionY(range * (1 - std::clamp(percent, 0.0f, 100.0f) / 100));
    m_velocity = 0;
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    const float range = getContentSize().width - m_inner->getContentSize().width;
    m_inner->setPositionX(range * std::clamp(percent, 0.0f, 100.0f) / 100);
    m_velocity = 0;
}

float ScrollView::minOffset() const {
    const Size window = getContentSize();
    const Size inner = m_inner->getContentSize();
    return m_direction == ScrollDirection::Vertical ? window.height - inner.height : window.width - inner.width;
}

float ScrollView::offset() const {
    return m_direction == ScrollDirection::Vertical ? m_inner->getPositionY() : m_inner->getPositionX();
}

bool ScrollView::setOffset(float value) {
    const float clamped = std::clamp(value, minOffset(), maxOffset());
    if (m_direction == ScrollDirection::Vertical) {
        m_inner->setPositionY(clamped);
    } else {
        m_inner->setPositionX(clamped);
    }
    // The exact comparison is sound because std::clamp returns an in-range value unchanged.
    return clamped == value;
}

float ScrollView::alongAxis(Point worldPoint) const {
    const Point local = convertToNodeSpace(worldPoint);
    return m_direction == ScrollDirection::Vertical ? local.y : local.x;
}

void ScrollView::addChild(Node* child, int z, int tag) { m_inner->addChild(child, z, tag); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == m_inner) {
        m_inner->removeChild(child, cleanup);
    } else {
        Panel::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildren(bool cleanup) { m_inner->removeAllChildren(cleanup); }

void ScrollView::beginTracking(Touch* touch) {
    m_tracking = true;
    m_velocity = 0;
    m_pendingDrag = 0;
    m_lastAlong = alongAxis(touch->getLocation());
}

void ScrollView::dragTo(Touch* touch) {
    const float along = alongAxis(touch->getLocation());
    const float before = offset();
    setOffset(before + along - m_lastAlong);
    // Counts the distance really moved after clamping, so pushing against an end builds up no
    // speed. The finger's position still advances, so reversing moves the content at once.
    m_pendingDrag += offset() - before;
    m_lastAlong = along;
}

void ScrollView::endTracking() {
    // Movement since the last frame has not reached update yet, so it is folded in here with the
    // last frame's duration. A drag of 5 points over 0.02 s is 250 points per second; averaged
    // with a previous speed of 100 it gives 175.
    if (m_pendingDrag != 0 && m_lastDt > 0) {
        m_velocity = kSpeedSmoothing * (m_pendingDrag / m_lastDt) + (1 - kSpeedSmoothing) * m_velocity;
    }
    m_pendingDrag = 0;
    m_tracking = false;
    if (std::fabs(m_velocity) < kMinGlideSpeed) m_velocity = 0;
}

void ScrollView::touchBegan(Touch* touch) {
    Panel::touchBegan(touch);
    beginTracking(touch);
}

void ScrollView::touchMoved(Touch* touch) {
    Panel::touchMoved(touch);
    dragTo(touch);
}

void ScrollView::touchEnded(Touch* touch) {
    Panel::touchEnded(touch);
    endTracking();
}

void ScrollView::touchCancelled(Touch* touch) {
    Panel::touchCancelled(touch);
    m_tracking = false;
    m_velocity = 0;
}

// Tracking starts even though a child has the press, which also stops a running glide.
void ScrollView::childTouchBegan(Touch* touch) { beginTracking(touch); }

bool ScrollView::childTouchMoved(Touch* touch) {
    // m_lastAlong still holds where the press began: nothing has been dragged yet.
    return std::fabs(alongAxis(touch->getLocation()) - m_lastAlong) > kDragThreshold;
}

void ScrollView::childTouchEnded(Touch*) {
    m_tracking = false;
    m_velocity = 0;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    m_lastDt = dt;
    // A finger held still adds no movement, so the speed halves each frame and a pause before
    // release kills the glide.
    if (m_tracking) {
        m_velocity = kSpeedSmoothing * (m_pendingDrag / dt) + (1 - kSpeedSmoothing) * m_velocity;
        m_pendingDrag = 0;
        return;
    }
    if (m_velocity == 0) return;
    if (!setOffset(offset() + m_velocity * dt)) {
        m_velocity = 0;  // reached an end
        return;
    }
    // The exponential makes the slowdown depend on elapsed time, not on frame rate: a 0.1 s frame
    // keeps about 74 % of the speed.
    m_velocity *= std::exp(-kGlideDecayPerSecond * dt);
    if (std::fabs(m_velocity) < kMinGlideSpeed) m_velocity = 0;
}

}  // namespace eng
