#pragma once
#include "engine/graphics/Sprite.h"

/// The black hole the player drops with an item: it swirls for 4.5 s, then removes itself
/// from its parent and posts "zhongli_false". Where it may stand and how the tilt moves it is
/// the world layer's business. It has no body: stones pass over it.
class SpriteHeidong : public eng::Sprite {
public:
    static constexpr float kLifeSeconds = 4.5f;

    /// A new black hole (autoreleased), not yet added anywhere.
    static SpriteHeidong* create_heidong();

    bool init() override;

private:
    SpriteHeidong() = default;

    void vanish();
};
