#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace eng {

/// Runs an inner interval action through a curve of its progress; same duration. Every curve
/// maps 0 to 0 and 1 to 1, so the inner action's end state is unchanged.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    /// The curve: eased progress for linear progress t in [0, 1].
    virtual float ease(float t) const = 0;

private:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace eng
