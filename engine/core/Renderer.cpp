/*
 * Turns rectangles and lines into four corners, which `drawQuad` maps to world space and passes to
 * the backend's `drawTriangles` as two indexed triangles. Rectangles and lines go without a
 * texture and with the default Alpha blend.
 */
#include "engine/core/Renderer.h"

namespace eng {

void Renderer::drawQuad(const Texture2D* texture, const AffineTransform& nodeToWorld, const Point corners[4],
                        const Point texCoords[4], Color4B color, BlendMode blend) {
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = nodeToWorld.apply(corners[i]);
        vertices[i].color = color;
        vertices[i].u = texCoords[i].x;
        vertices[i].v = texCoords[i].y;
    }
    drawTriangles(texture, vertices, 4, kQuadIndices, 6, blend);
}

void Renderer::fillRect(const AffineTransform& nodeToWorld, const Rect& rect, Color4B color) {
    const Point corners[4] = {{rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()},
                              {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    const Point noTexture[4] = {};
    drawQuad(nullptr, nodeToWorld, corners, noTexture, color);
}

void Renderer::drawLine(const AffineTransform& nodeToWorld, Point from, Point to, float width, Color4B color) {
    const Point along = (to - from).normalized();
    if (along == Point()) return;
    // The direction turned a quarter left, half the width long. A line to the right with width 4
    // gives (0, 2), so the corners run counter-clockwise from the bottom-left as `kQuadIndices`
    // expects.
    const Point side = Point(-along.y, along.x) * (width / 2);
    const Point corners[4] = {from - side, to - side, to + side, from + side};
    const Point noTexture[4] = {};
    drawQuad(nullptr, nodeToWorld, corners, noTexture, color);
}

}  // namespace eng
