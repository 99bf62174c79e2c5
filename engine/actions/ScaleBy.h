#pragma once
#include "engine/actions/ScaleTo.h"

namespace eng {

/// Multiplies the target's scale factors by the given ones.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float factor);
    static ScaleBy* create(float seconds, float factorX, float factorY);
    bool init(float seconds, float factorX, float factorY);

    void startWithTarget(Node* target) override;

private:
    float m_factorX = 1;
    float m_factorY = 1;
};

}  // namespace eng
