#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"

namespace eng {

class Action;
class Renderer;

/// Tag of a node or action that was never given one.
constexpr int kTagInvalid = -1;

/// An element of the scene graph. Points are design points (480×800 screen, origin bottom-left,
/// y up) in the space the member names; rotation is in clockwise degrees; time in seconds.
///
/// Ownership: a parent retains its children; removing a child releases it. The action manager
/// retains a node while it has actions, so a node outlives the call-backs of its own actions.
/// A node that is not part of the running scene keeps its actions and selectors paused.
class Node : public Ref {
public:
    static Node* create();
    Node();
    /// Nodes alive in the process right now (in a scene or not); a count that keeps rising from
    /// one level to the next is a leak.
    static long liveCount();
    /// Counts, program-wide, every node that joined or left a parent, took a new tag or was
    /// destroyed (not reorders among siblings): what a search of a tree found by type or tag is
    /// still all there is to find while this stays the same.
    static unsigned long treeChanges();
    virtual bool init();
    ~Node() override;

    // --- hierarchy ---------------------------------------------------------------------------
    /// Children are kept ordered by z, then by order of arrival. Adding a child that already
    /// has a parent is refused with a log line.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    /// `cleanup` also stops the child's actions and selectors (recursively). A node that is not
    /// a child is logged once and left alone.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    /// Whether `a` comes before `b` among the children of the parent they share (by z, then
    /// arrival), without searching the children.
    static bool isBeforeSibling(const Node& a, const Node& b) {
        return a.m_zOrder != b.m_zOrder ? a.m_zOrder < b.m_zOrder : a.m_arrival < b.m_arrival;
    }
    /// First child with the tag in child order, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    Node* getParent() const { return m_parent; }
    /// Moves the child to z; it becomes the last arrival among children of that z.
    virtual void reorderChild(Node* child, int z);
    /// Same as the parent's reorderChild(this, z); without a parent it only stores z.
    void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }
    void setTag(int tag);
    int getTag() const { return m_tag; }

    // --- geometry (parent space unless stated) -----------------------------------------------
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    Point getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    /// Fraction of the content size, (0, 0) bottom-left to (1, 1) top-right.
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return m_anchor; }
    /// The anchor in node points.
    Point getAnchorPointInPoints() const;
    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }
    void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    /// The x scale; meaningful as "the" scale when both are equal.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return m_rotation; }
    /// When set, the position places the node's bottom-left corner instead of its anchor
    /// (scenes and layers); scale and rotation still turn around the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorForPosition; }
    /// The content rectangle mapped into the parent's space (axis-aligned hull).
    Rect getBoundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    /// World point to node point (node origin bottom-left of its content).
    Point convertToNodeSpace(Point worldPoint) const;
    Point convertToWorldSpace(Point nodePoint) const;
    /// As above, with node points measured from the anchor.
    Point convertToNodeSpaceAR(Point worldPoint) const;
    Point convertToWorldSpaceAR(Point nodePoint) const;

    // --- appearance ----------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return m_color; }
    /// When on, this node's children see its displayed opacity/colour multiplied into theirs.
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    /// Own opacity times the parent's displayed opacity when the parent cascades.
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- user data -----------------------------------------------------------------------------
    /// Retained until replaced or until the node dies.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }
    /// Not owned.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // --- life ----------------------------------------------------------------------------------
    /// The node (and its subtree) joins the running scene: its actions and selectors resume.
    virtual void onEnter();
    /// The scene's entering transition has finished (at once when there is none).
    virtual void onEnterTransitionDidFinish();
    /// The node leaves the running scene: its actions and selectors pause.
    virtual void onExit();
    /// Stops every action and selector of the node and of its subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- actions -------------------------------------------------------------------------------
    /// Starts the action on this node (retained until it ends or is stopped). Returns it.
    Action* runAction(Action* action);
    /// Stopping an action that is not running is logged once and harmless.
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    // --- scheduling ----------------------------------------------------------------------------
    /// `update(dt)` every frame; lower priorities run first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    /// Calls `selector(elapsed)` every `interval` seconds (0 = each frame), first after `delay`;
    /// `repeat` counts the calls after the first. T is the node's own class.
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        scheduleCallback(SelectorKey::of(selector), [self, selector](float dt) { (self->*selector)(dt); },
                         interval, repeat, delay);
    }
    /// One call after `delay` seconds.
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0, 0, delay);
    }
    /// Safe from inside the selector itself; unscheduling what is not scheduled is logged once.
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unscheduleCallback(SelectorKey::of(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isCallbackScheduled(SelectorKey::of(selector));
    }
    /// Every timed selector and the per-frame update.
    void unscheduleAllSelectors();
    /// Freezes this node's own selectors and actions (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing -------------------------------------------------------------------------------
    /// Draws the subtree: children of z < 0, the node itself, then the other children.
    /// Invisible nodes and their subtrees are skipped.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    /// Draws the node's own content; `nodeToWorld` maps node points to design points.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    void scheduleCallback(SelectorKey key, Scheduler::Callback callback, float interval, unsigned repeat,
                          float delay);
    void unscheduleCallback(SelectorKey key);
    bool isCallbackScheduled(SelectorKey key) const;

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void forEachChildSnapshot(void (Node::*call)());

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // retained; sorted by (z, arrival)
    int m_zOrder = 0;
    unsigned long m_arrival = 0;
    int m_tag = kTagInvalid;

    Point m_position;
    Point m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_ignoreAnchorForPosition = false;

    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    Ref* m_userObject = nullptr;
    void* m_userData = nullptr;

    bool m_running = false;
    bool m_touchedSchedulers = false;  // whether the destructor must tell the managers
};

/// Whether the node and every ancestor is visible: a hidden parent hides its whole subtree, so
/// nothing in it should take touches. Null counts as shown.
bool isShownOnScreen(const Node* node);

}  // namespace eng
