#pragma once
#include "engine/actions/ActionInterval.h"

namespace eng {

/// Turns the target about its vertical axis as seen in the plane: the x scale follows the
/// cosine of the Z angle (degrees), so a turn from 0 to -180 shows a card going edge-on half
/// way and mirrored at the end. The radius and the X angle have no visible effect in 2D and
/// are accepted for the sake of callers written for a camera turn.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float seconds, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    bool init(float seconds, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
              float deltaAngleX);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_angleZ = 0;
    float m_deltaAngleZ = 0;
    float m_baseScaleX = 1;  // the target's x scale seen face-on
};

}  // namespace eng
