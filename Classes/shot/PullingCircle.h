#pragma once
#include "engine/graphics/Sprite.h"

/// The ring of "stone_pulling_circle.png" around a shot: it contracts onto the loaded stone when
/// the slingshot's charge is complete, and spreads as the shock ring of an explosion. The caller
/// adds it where it belongs; a moving ring removes itself when its move is over.
class PullingCircle : public eng::Sprite {
public:
    /// Type 1 contracts from scale 2 to nothing in 0.4 s, type 2 spreads from nothing to scale 2
    /// in 0.4 s; any other type stays still until its parent removes it. Autoreleased; null when
    /// the frame is missing.
    static PullingCircle* createPullingCircle(int type);

    /// Shows the ring's frame and starts the move of `type`; false when the frame is missing.
    virtual bool n_init(int type);

    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kWideScale = 2.0f;

protected:
    PullingCircle() = default;

private:
    void runToBigCircleAction();
    void runToSmallCircleAction();
    void small_callback();
    void big_callback();
};
