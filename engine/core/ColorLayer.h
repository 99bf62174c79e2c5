#pragma once
#include "engine/core/Layer.h"

namespace eng {

/// A layer filled with one colour: its rectangle (content size, from its bottom-left corner)
/// is drawn in its displayed colour and opacity.
class ColorLayer : public Layer {
public:
    /// A layer of `width`×`height` design points; the colour's alpha becomes the opacity.
    static ColorLayer* create(Color4B color, float width, float height);
    /// Covers the design screen.
    static ColorLayer* create(Color4B color);
    using Layer::init;
    bool init(Color4B color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace eng
