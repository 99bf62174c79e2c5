#pragma once
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace eng {

/// Runs finite actions one after the other; its duration is their sum. Each action starts
/// when the one before it has applied its end state, so a call-back placed between two moves
/// sees the first one finished. Null entries are dropped; fewer than two actions still makes
/// a working sequence but is logged once as a likely mistake.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<float> m_starts;  // start time of each action within the sequence
    std::size_t m_current = 0;    // first action that has not finished
    bool m_currentStarted = false;
};

}  // namespace eng
