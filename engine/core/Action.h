#pragma once
#include "engine/base/Ref.h"

namespace eng {

class Node;

/// Something a node does over time. The action manager owns running actions: `Node::runAction`
/// starts one, and it is released when it is done or stopped. An action runs on one target at
/// a time; run a fresh one (or a copy you built the same way) on each node.
/// The action manager drives this interface; the actions module implements the kinds.
class Action : public Ref {
public:
    /// Binds the action to its target and resets its progress.
    virtual void startWithTarget(Node* target) { m_target = target; }
    /// Advances by `dt` seconds of frame time.
    virtual void step(float dt) = 0;
    /// Applies progress `t` in [0, 1] (0 = start, 1 = end state).
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    /// Called once when the action ends or is stopped; it lets go of the target.
    virtual void stop() { m_target = nullptr; }

    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Action() = default;

private:
    Node* m_target = nullptr;
    int m_tag = -1;
};

}  // namespace eng
