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

enum class BlendMode { Alpha, Additive };

/// Where a frame is drawn: the SDL window, the software target of headless runs, or a null
/// backend that only counts. Nodes draw in design points; the renderer maps them to its pixels.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    /// Draws indexed triangles; a null texture draws the vertex colours alone.
    virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) = 0;
};

}  // namespace eng
