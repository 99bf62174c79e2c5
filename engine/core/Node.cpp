/*
 * Keeps a tree of retained children in drawing order and carries positions, opacity, life-cycle
 * calls and drawing through it. Entering, exiting and cleaning up go down the tree, while world
 * transforms and displayed colours are worked out by climbing the parent links on each request,
 * with nothing cached. Actions and timed calls are handed to the Director's two managers, keyed by
 * the node; the running flag decides whether they start paused, and entering or leaving a scene
 * resumes or pauses them.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace eng {
namespace {

// Arrival order across the whole program: it breaks ties between children of equal z.
unsigned long g_nextArrival = 0;
long g_liveNodes = 0;
unsigned long g_treeChanges = 0;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

Scheduler& scheduler() { return Director::shared().getScheduler(); }
ActionManager& actionManager() { return Director::shared().getActionManager(); }

// Scales one 0–255 level by another, rounding to nearest: 128 by 128 gives (16384 + 127) / 255 =
// 64. A factor of 255 returns the other value unchanged. The widening to unsigned keeps the
// product from being cut to a byte.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() { ++g_liveNodes; }

long Node::liveCount() { return g_liveNodes; }

unsigned long Node::treeChanges() { return g_treeChanges; }

bool Node::init() { return true; }

Node::~Node() {
    --g_liveNodes;
    ++g_treeChanges;
    // A child retained elsewhere outlives this node, so its parent link is cleared before the
    // release; otherwise it would point at a dead node.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    if (m_userObject) m_userObject->release();
    // Nodes that never scheduled, ran an action or were paused skip the managers. The isAlive test
    // keeps nodes that die during program shutdown from calling into a Director that is going
    // away.
    if (m_touchedSchedulers && Director::isAlive()) {
        scheduler().forgetTarget(this);
        actionManager().forgetTarget(this);
    }
}

// --- hierarchy -------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_zOrder : 0); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : kTagInvalid); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        logOnce("Node: addChild of a null node");
        return;
    }
    if (child->m_parent || child == this) {
        logOnce("Node: addChild of a node that already has a parent");
        return;
    }
    // The child is linked and inserted before its hooks run, so onEnter can already reach its
    // parent and siblings.
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    ++g_treeChanges;
    insertChild(child, z);
    // A child that joins a running parent has no transition of its own to wait for, so both hooks
    // run at once. Under a parent that is not running, they wait for the parent's own calls.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The child must not be in the list when this is called. The search finds the first sibling with a
// greater z: among z values 0, 0, 1 a newcomer of z 0 goes to index 2. Each call also takes a new
// arrival number, which keeps isBeforeSibling in agreement with the list order.
void Node::insertChild(Node* child, int z) {
    child->m_zOrder = z;
    child->m_arrival = g_nextArrival++;
    // Children stay sorted by (z, arrival); a newcomer is the latest arrival of its z.
    const auto at = std::upper_bound(m_children.begin(), m_children.end(), z,
                                     [](int zOrder, const Node* other) { return zOrder < other->m_zOrder; });
    m_children.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        logOnce("Node: removeChild of a node that is not a child");
        return;
    }
    // The child leaves the list before its exit hooks run, so a hook that looks through the
    // parent's children no longer finds it, although getParent still answers until detachChild
    // clears it.
    m_children.erase(it);
    ++g_treeChanges;
    detachChild(child, cleanup);
}

// Expects the child to be out of the list already. Exit and cleanup run while the parent link
// still stands, and the release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        logOnce("Node: removeChildByTag found no child with tag " + std::to_string(tag));
    }
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> leaving;
    // Emptying the list first means the hooks see a parent without children, and a child they add
    // goes into the new list and stays there instead of disturbing this loop.
    leaving.swap(m_children);
    ++g_treeChanges;
    for (Node* child : leaving) detachChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's release may be the last one, so a caller that goes on using this node must hold
    // its own reference.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::setTag(int tag) {
    m_tag = tag;
    ++g_treeChanges;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int z) {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        logOnce("Node: reorderChild of a node that is not a child");
        return;
    }
    // Only the pointer moves: the parent's reference is kept and no life-cycle hook runs.
    // Reordering to the same z still counts as a new arrival, so A, B, C at z 0 become B, C, A
    // when A is moved to 0.
    m_children.erase(it);
    insertChild(child, z);
}

void Node::setZOrder(int z) {
    if (m_parent) {
        m_parent->reorderChild(this, z);
    } else {
        m_zOrder = z;
    }
}

// --- geometry --------------------------------------------------------------------------------

void Node::setPosition(Point position) { m_position = position; }
void Node::setAnchorPoint(Point anchor) { m_anchor = anchor; }
void Node::setContentSize(Size size) { m_contentSize = size; }
// Goes through the two virtual setters, so a subclass that overrides them sees uniform scaling
// too.
void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}
void Node::setScaleX(float scaleX) { m_scaleX = scaleX; }
void Node::setScaleY(float scaleY) { m_scaleY = scaleY; }
void Node::setRotation(float degreesClockwise) { m_rotation = degreesClockwise; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorForPosition = ignore; }

Point Node::getAnchorPointInPoints() const {
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

// Moves the anchor to the origin, scales, turns, then moves to the position, so scale and rotation
// pivot on the anchor. A 100×40 node with a centred anchor, scale 2 and position (200, 300) takes
// its corner (0, 0) through (-50, -20) and (-100, -40) to (100, 260). With the anchor ignored, the
// final move is (250, 320) and the corner lands at (150, 280).
AffineTransform Node::nodeToParentTransform() const {
    const Point anchor = getAnchorPointInPoints();
    const Point origin = m_ignoreAnchorForPosition ? m_position + anchor : m_position;
    const AffineTransform scaled =
        AffineTransform::translation(-anchor.x, -anchor.y).then(AffineTransform::scaling(m_scaleX, m_scaleY));
    // A turn by zero leaves every finite entry of the scaled transform as it is, to the bit (its
    // sine's zeros only ever add to zeros), so most nodes, which never turn, skip it.
    const bool unturned = m_rotation == 0 && std::isfinite(scaled.a) && std::isfinite(scaled.d) &&
                          std::isfinite(scaled.tx) && std::isfinite(scaled.ty);
    // Rotation is stored clockwise; it is negated because positive angles run counter-clockwise
    // when y points up.
    const AffineTransform turned =
        unturned ? scaled : scaled.then(AffineTransform::rotation(-m_rotation * kDegreesToRadians));
    return turned.then(AffineTransform::translation(origin.x, origin.y));
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    // Each step appends the next ancestor's transform, so the order from the node outwards
    // matters. The cost grows with depth on every call; callers converting many points can keep
    // the result while nothing moves.
    for (const Node* up = m_parent; up; up = up->m_parent) transform = transform.then(up->nodeToParentTransform());
    return transform;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

// Covers this node's own content size; children that reach outside it are not counted.
Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect(Point(), m_contentSize));
}

Point Node::convertToNodeSpace(Point worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::convertToWorldSpace(Point nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Point Node::convertToNodeSpaceAR(Point worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(Point nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// --- appearance ------------------------------------------------------------------------------

void Node::setVisible(bool visible) { m_visible = visible; }
void Node::setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
void Node::setColor(Color3B color) { m_color = color; }

// Climbs until the first parent that does not cascade, and nothing above that parent has an
// effect. An opacity of 128 under a cascading parent displayed at 128 shows as 64.
std::uint8_t Node::getDisplayedOpacity() const {
    if (m_parent && m_parent->m_cascadeOpacity) return multiply(m_opacity, m_parent->getDisplayedOpacity());
    return m_opacity;
}

Color3B Node::getDisplayedColor() const {
    if (!m_parent || !m_parent->m_cascadeColor) return m_color;
    const Color3B above = m_parent->getDisplayedColor();
    return {multiply(m_color.r, above.r), multiply(m_color.g, above.g), multiply(m_color.b, above.b)};
}

void Node::setUserObject(Ref* object) {
    // Retaining first makes it harmless to set the same object again: releasing first could
    // destroy it when this node holds the last reference.
    if (object) object->retain();
    if (m_userObject) m_userObject->release();
    m_userObject = object;
}

// --- life ------------------------------------------------------------------------------------

void Node::forEachChildSnapshot(void (Node::*call)()) {
    // A hook may add or remove siblings; walk a retained copy of the list as it was.
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        // The extra references keep every child in the copy valid, while this test skips those
        // that an earlier sibling's hook has removed.
        if (child->m_parent == this) (child->*call)();
    }
    for (Node* child : children) child->release();
}

void Node::onEnter() {
    // Set before the walk, so a child added by a hook during it is entered by addChild, as the
    // copied list does not include it.
    m_running = true;
    forEachChildSnapshot(&Node::onEnter);
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() { forEachChildSnapshot(&Node::onEnterTransitionDidFinish); }

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added to this node by one of their hooks is not
    // entered, and an action started on it begins paused.
    m_running = false;
    forEachChildSnapshot(&Node::onExit);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChildSnapshot(&Node::cleanup);
}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        logOnce("Node: runAction of a null action");
        return nullptr;
    }
    m_touchedSchedulers = true;
    // An action started on a node that is not running, such as one run from init, is added paused
    // and waits for onEnter to resume it.
    actionManager().addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action) { actionManager().removeAction(action, this); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }
int Node::numberOfRunningActions() const { return actionManager().numberOfRunningActionsInTarget(this); }

// --- scheduling ------------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    m_touchedSchedulers = true;
    // The callback holds a plain pointer and does not retain the node; the flag set above makes
    // the destructor tell the scheduler to forget it.
    scheduler().scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::scheduleCallback(SelectorKey key, Scheduler::Callback callback, float interval, unsigned repeat,
                            float delay) {
    m_touchedSchedulers = true;
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !m_running);
}

void Node::unscheduleCallback(SelectorKey key) { scheduler().unschedule(this, key); }

bool Node::isCallbackScheduled(SelectorKey key) const { return scheduler().isScheduled(this, key); }

void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    // Every onExit comes through here, so a node that has left a scene reports to the managers
    // when it dies, even if it never scheduled anything itself.
    m_touchedSchedulers = true;
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// --- drawing ---------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!m_visible) return;
    const AffineTransform toWorld = nodeToParentTransform().then(parentToWorld);
    std::size_t next = 0;
    // The children are sorted by z, so one index splits them: with z values -1, 0 and 2, the first
    // is drawn, then this node, then the other two on top of it.
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next) {
        m_children[next]->visit(renderer, toWorld);
    }
    draw(renderer, toWorld);
    for (; next < m_children.size(); ++next) m_children[next]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// Checks the visible flags alone: a node outside the running scene still counts as shown if
// neither it nor an ancestor is hidden.
bool isShownOnScreen(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace eng
