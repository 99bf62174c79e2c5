/*
 * Fills the node's rectangle with one colour. init splits the given colour into the node's colour
 * and opacity, and draw joins the displayed values again for two triangles.
 */
#include "engine/core/ColorLayer.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"

namespace eng {

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    return createAutoreleased<ColorLayer>(color, width, height);
}

ColorLayer* ColorLayer::create(Color4B color) {
    const Size screen = Director::shared().getWinSize();
    return create(color, screen.width, screen.height);
}

bool ColorLayer::init(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size size = getContentSize();
    const Color3B rgb = getDisplayedColor();
    const Color4B fill{rgb.r, rgb.g, rgb.b, getDisplayedOpacity()};
    if (fill.a == 0) return;
    const Point corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    Vertex vertices[4];
    // The corners are transformed here, so a moved or rotated layer reaches the renderer in world
    // positions.
    for (int i = 0; i < 4; ++i) vertices[i] = Vertex{nodeToWorld.apply(corners[i]), fill, 0, 0};
    // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, vertices, 4, kIndices, 6);
}

}  // namespace eng
