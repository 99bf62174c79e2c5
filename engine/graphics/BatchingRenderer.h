#pragma once
#include <vector>

#include "engine/core/Renderer.h"

namespace eng {

/// The part every backend shares: consecutive triangles of one texture and blend mode are
/// gathered into one batch and handed to the backend as a single draw call; clip changes and
/// the end of the frame close the batch. Counts what was drawn since `beginFrame`.
class BatchingRenderer : public Renderer {
public:
    void beginFrame() override;
    void endFrame() override;
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend = BlendMode::Alpha) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;

    /// Sends the open batch to the backend now (before reading pixels back, say).
    void flush();

    /// Batches sent to the backend since the frame began.
    int getDrawCalls() const { return m_drawCalls; }
    int getTriangles() const { return m_triangles; }
    /// Triangles in pairs: a sprite is one quad.
    int getQuads() const { return m_triangles / 2; }

protected:
    /// Draws one batch: positions in design points, indices into `vertices`.
    virtual void submitBatch(const Texture2D* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) = 0;
    /// Null lifts the clip; otherwise a design rectangle (never empty: empty clips draw nothing).
    virtual void applyClip(const Rect* designRect) = 0;
    /// Start of a frame, after the counters were reset.
    virtual void clearFrame() {}

private:
    void setClip(const Rect* designRect);

    const Texture2D* m_batchTexture = nullptr;
    BlendMode m_batchBlend = BlendMode::Alpha;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Rect> m_clips;  // each entry is already intersected with the one below
    bool m_clipEmpty = false;
    int m_drawCalls = 0;
    int m_triangles = 0;
};

}  // namespace eng
