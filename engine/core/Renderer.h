#pragma once
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

class Texture2D;

/// One corner of a drawn triangle: its place in design points, its colour (tint and opacity
/// already applied) and its texture coordinates in [0, 1].
struct Vertex {
    Point position;
    Color4B color;
    float u = 0;
    float v = 0;
};

/// Alpha lays a picture over what is below by its alpha; Additive adds it; Opaque replaces what is
/// below, and is only for pictures without a see-through pixel drawn at full opacity, where it
/// gives exactly what Alpha gives at a fraction of the work.
enum class BlendMode { Alpha, Additive, Opaque };

/// Where a frame is drawn: the SDL window, the software target of headless runs, or a null
/// backend that only counts (all in engine/graphics). Nodes draw in design points; the renderer
/// maps them to its pixels.
class Renderer {
public:
    /// The two triangles of a quad whose corners run counter-clockwise from the bottom-left.
    /// They start at the top-left corner: SDL's software renderer, fed triangles that start at the
    /// bottom-left, draws the picture one row too tall and drops its last row.
    static constexpr int kQuadIndices[6] = {3, 0, 1, 3, 1, 2};

    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    /// Draws indexed triangles; a null texture draws the vertex colours alone.
    virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) = 0;

    /// Moves each position (design points) onto the nearest corner of this renderer's pixels, so
    /// that quads laid edge to edge, like the tiles of a map, cover every pixel between them once
    /// at any scale. Backends without pixels leave the positions alone.
    virtual void snapToPixels(Vertex* vertices, int count) const {
        (void)vertices;
        (void)count;
    }

    /// Restricts drawing to `designRect` (design points) intersected with the current clip,
    /// until the matching `popClip`. Pushes and pops must pair up within a frame.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;

    /// The four corners (node points, counter-clockwise from bottom-left) as two triangles.
    void drawQuad(const Texture2D* texture, const AffineTransform& nodeToWorld, const Point corners[4],
                  const Point texCoords[4], Color4B color, BlendMode blend = BlendMode::Alpha);
    /// Fills `rect` (node points) mapped by `nodeToWorld` with one colour.
    void fillRect(const AffineTransform& nodeToWorld, const Rect& rect, Color4B color);
    /// A straight band `width` node points wide from `from` to `to` (node points).
    void drawLine(const AffineTransform& nodeToWorld, Point from, Point to, float width, Color4B color);
};

}  // namespace eng
