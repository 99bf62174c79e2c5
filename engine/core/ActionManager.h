#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Action;
class Node;

/// Steps every running action once per frame. It retains each action and each target that
/// has actions, so an action's call-back may remove its own node or stop any action (its own
/// included): stopped actions are only swept out after the frame's pass.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    /// Starts `action` on `target`. `paused` pauses the target (it never un-pauses one).
    void addAction(Action* action, Node* target, bool paused);
    /// Stops `action` if it runs on `target`. It is looked up by address in the target's list
    /// and only touched when found there, so a finished (perhaps freed) action is safe to pass;
    /// one that is not running is logged once and ignored.
    void removeAction(Action* action, const Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    int numberOfRunningActionsInTarget(const Node* target) const;

    /// A paused target's actions stand still; the state outlives its actions.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;
    /// Drops the paused state of a dying node (it can have no action left).
    void forgetTarget(const Node* target);

    /// One frame: steps the actions of every unpaused target in the order they were started.
    void update(float dt);

private:
    struct TargetActions {
        Node* target = nullptr;            // retained while in the table
        std::vector<Action*> actions;       // retained; null = stopped during a pass
    };

    TargetActions* find(const Node* target) const;
    /// Stops the action in the slot and frees the slot; the release waits for `settle`/`sweep`.
    void stopAt(TargetActions& entry, std::size_t index);
    /// Outside a pass: compacts one target's list and releases what was stopped.
    void settle(TargetActions* entry);
    void sweep();
    void releaseStopped();

    std::vector<std::unique_ptr<TargetActions>> m_targets;  // in order of first action
    std::unordered_map<const Node*, TargetActions*> m_byTarget;
    std::unordered_set<const Node*> m_paused;
    std::vector<Action*> m_stopped;  // released after the pass
    bool m_inPass = false;
};

}  // namespace eng
