#pragma once
#include "engine/graphics/BatchingRenderer.h"

namespace eng {

/// Draws nothing; counts the draw calls and quads a frame would cost (tests and benchmarks).
class NullRenderer : public BatchingRenderer {
protected:
    void submitBatch(const Texture2D*, BlendMode, const std::vector<Vertex>&, const std::vector<int>&) override {}
    void applyClip(const Rect*) override {}
};

}  // namespace eng
