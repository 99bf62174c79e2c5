#pragma once
#include "engine/base/RefPtr.h"
#include "engine/core/Action.h"

namespace eng {

class ActionInterval;

/// Runs an interval action over and over until stopped; time left over at the end of one
/// round carries into the next, so the rhythm does not drift.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return false; }
    void stop() override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace eng
