#pragma once
#include "engine/actions/ActionInterval.h"

namespace eng {

/// A cubic Bézier path: two control points and the end point.
struct BezierConfig {
    Point controlPoint1;
    Point controlPoint2;
    Point endPosition;
};

/// Moves the target along a cubic curve whose points are offsets from its start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float seconds, const BezierConfig& config);
    bool init(float seconds, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    /// The offsets from the start that the curve passes through.
    virtual BezierConfig offsets() const { return m_config; }

    BezierConfig m_config;
    Point m_start;
};

}  // namespace eng
