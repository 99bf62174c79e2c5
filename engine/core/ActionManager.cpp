/*
 * Steps the actions of each target and keeps both retained meanwhile. Targets sit in a list in
 * starting order, with a map onto the same entries for lookup. Stopping goes through stopAt, which
 * empties the slot and queues the action in m_stopped; settle outside a pass, or sweep after it,
 * then drops empty slots and entries and releases what they held. Nothing is erased from the table
 * while m_inPass is set, so the indexes used by update stay valid.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace eng {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logOnce("ActionManager: addAction needs an action and a target");
        return;
    }
    if (paused) m_paused.insert(target);
    TargetActions* entry = find(target);
    if (!entry) {
        // Each entry has its own allocation, so the raw pointers in m_byTarget survive when
        // m_targets grows.
        m_targets.push_back(std::make_unique<TargetActions>());
        entry = m_targets.back().get();
        entry->target = target;
        target->retain();
        m_byTarget[target] = entry;
    }
    action->retain();
    entry->actions.push_back(action);
    // Starting comes last, when the action is already retained and listed, so code run by
    // startWithTarget can find it.
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action, const Node* target) {
    TargetActions* entry = action ? find(target) : nullptr;
    if (entry) {
        const auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            stopAt(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
            settle(entry);
            return;
        }
    }
    logOnce("ActionManager: removeAction of an action that is not running");
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (TargetActions* entry = find(target)) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
                stopAt(*entry, i);
                settle(entry);
                return;
            }
        }
    }
    logOnce("ActionManager: removeActionByTag found no action with tag " + std::to_string(tag));
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetActions* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i]) stopAt(*entry, i);
    }
    settle(entry);
}

void ActionManager::removeAllActions() {
    for (auto& entry : m_targets) {
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i]) stopAt(*entry, i);
        }
    }
    m_paused.clear();
    // During a pass the emptied slots are left for update to sweep, since its loops still index
    // them.
    if (!m_inPass) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetActions* entry = find(target)) {
        for (Action* action : entry->actions) {
            if (action && action->getTag() == tag) return action;
        }
    }
    return nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const TargetActions* entry = find(target);
    if (!entry) return 0;
    // Slots emptied during a pass don't count: three actions with one just stopped give 2.
    return static_cast<int>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                          [](const Action* action) { return action != nullptr; }));
}

void ActionManager::pauseTarget(const Node* target) { m_paused.insert(target); }

void ActionManager::resumeTarget(const Node* target) { m_paused.erase(target); }

bool ActionManager::isTargetPaused(const Node* target) const { return m_paused.count(target) != 0; }

// m_paused holds bare addresses without retaining them, so a stale one would pause a new node
// allocated at the same place.
void ActionManager::forgetTarget(const Node* target) { m_paused.erase(target); }

void ActionManager::update(float dt) {
    m_inPass = true;
    // Targets and actions started during the pass are appended and may run in it; stopped
    // ones leave a null slot, and the table is compacted once the pass is over.
    for (std::size_t t = 0; t < m_targets.size(); ++t) {
        TargetActions* entry = m_targets[t].get();
        // The pause is tested once per target, so an action that pauses its own target doesn't
        // keep the later ones in the list from stepping this frame.
        if (isTargetPaused(entry->target)) continue;
        for (std::size_t i = 0; i < entry->actions.size(); ++i) {
            // This pointer stays valid even if the step stops the action, because its release
            // waits in m_stopped.
            Action* action = entry->actions[i];
            if (!action) continue;
            action->step(dt);
            // The step may have stopped this action (a call-back) or freed its slot.
            if (i < entry->actions.size() && entry->actions[i] == action && action->isDone()) stopAt(*entry, i);
        }
    }
    // Cleared before the sweep, so removals set off by its releases settle at once.
    m_inPass = false;
    sweep();
}

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    const auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::stopAt(TargetActions& entry, std::size_t index) {
    Action* action = entry.actions[index];
    // The slot is emptied before stop() runs, so a removal made from inside stop() can't find the
    // action and stop it twice.
    entry.actions[index] = nullptr;
    action->stop();
    m_stopped.push_back(action);
}

void ActionManager::settle(TargetActions* entry) {
    if (m_inPass) return;
    auto& actions = entry->actions;
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    Node* leaving = nullptr;
    if (actions.empty()) {
        // Kept aside because the erase below destroys `entry`. The node is released last, when
        // neither table refers to it any more.
        leaving = entry->target;
        m_byTarget.erase(leaving);
        m_targets.erase(std::find_if(m_targets.begin(), m_targets.end(),
                                     [entry](const std::unique_ptr<TargetActions>& e) { return e.get() == entry; }));
    }
    releaseStopped();
    if (leaving) leaving->release();
}

void ActionManager::releaseStopped() {
    std::vector<Action*> stopped;
    // Swapping first gives a nested stop an empty m_stopped to fill, instead of changing the list
    // being walked.
    stopped.swap(m_stopped);
    for (Action* action : stopped) action->release();
}

void ActionManager::sweep() {
    // Release only after the table is consistent: a release may destroy a node whose
    // destructor calls back into this manager.
    std::vector<Node*> leavingTargets;
    for (auto& entry : m_targets) {
        auto& actions = entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            m_byTarget.erase(entry->target);
            // The entry's reference to the node passes to this list, which gives it up at the end.
            leavingTargets.push_back(entry->target);
        }
    }
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                   [](const std::unique_ptr<TargetActions>& entry) { return entry->actions.empty(); }),
                    m_targets.end());
    releaseStopped();
    for (Node* target : leavingTargets) target->release();
}

}  // namespace eng
