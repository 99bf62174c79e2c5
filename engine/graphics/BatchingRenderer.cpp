/*
 * Gathers triangles into one vertex and index list and passes them to the backend's submitBatch
 * when the texture, blend mode or clip changes, or the frame ends. Clips form a stack whose top is
 * the area in force, and an empty top makes drawTriangles drop its input. Calls belong between
 * beginFrame, which discards leftover geometry and clips, and endFrame, which sends the last
 * batch.
 */
#include "engine/graphics/BatchingRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

namespace {

Rect intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.minX(), b.minX());
    const float bottom = std::max(a.minY(), b.minY());
    const float right = std::min(a.maxX(), b.maxX());
    const float top = std::min(a.maxY(), b.maxY());
    // Rectangles that do not meet get size zero, not a negative one: spans 0 to 10 and 20 to 30
    // give left 20, right 10, width 0.
    return Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
}

// Laid over or added at alpha 0 everywhere, triangles change no pixel (faded-out life bars,
// popups and effects keep drawing so), so the backend is spared them.
bool leavesNoTrace(const Vertex* vertices, int vertexCount, BlendMode blend) {
    return blend != BlendMode::Opaque &&
           std::all_of(vertices, vertices + vertexCount, [](const Vertex& vertex) { return vertex.color.a == 0; });
}

}  // namespace

void BatchingRenderer::beginFrame() {
    m_vertices.clear();
    m_indices.clear();
    m_batchTexture = nullptr;
    if (!m_clips.empty()) {
        logOnce("Renderer: a frame ended with clips still pushed");
        m_clips.clear();
        setClip(nullptr);
    }
    m_clipEmpty = false;
    m_drawCalls = 0;
    m_triangles = 0;
    clearFrame();
}

void BatchingRenderer::endFrame() { flush(); }

void BatchingRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, BlendMode blend) {
    if (m_clipEmpty || vertexCount <= 0 || indexCount <= 0 || leavesNoTrace(vertices, vertexCount, blend)) return;
    const bool indicesValid =
        std::all_of(indices, indices + indexCount, [vertexCount](int i) { return i >= 0 && i < vertexCount; });
    if (!indicesValid) {
        logOnce("Renderer: a triangle index is out of range; the triangles were dropped");
        return;
    }
    if (!m_indices.empty() && (texture != m_batchTexture || blend != m_batchBlend)) flush();
    m_batchTexture = texture;
    m_batchBlend = blend;
    // Indices arrive relative to the caller's own vertices: with 4 vertices already gathered,
    // index 2 is stored as 6.
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) m_indices.push_back(base + indices[i]);
}

void BatchingRenderer::flush() {
    if (m_indices.empty()) return;
    submitBatch(m_batchTexture, m_batchBlend, m_vertices, m_indices);
    ++m_drawCalls;
    m_triangles += static_cast<int>(m_indices.size() / 3);
    m_vertices.clear();
    m_indices.clear();
}

void BatchingRenderer::pushClip(const Rect& designRect) {
    // What is gathered so far must be drawn under the old clip, so it goes out before the clip
    // changes.
    flush();
    m_clips.push_back(m_clips.empty() ? designRect : intersection(m_clips.back(), designRect));
    setClip(&m_clips.back());
}

void BatchingRenderer::popClip() {
    if (m_clips.empty()) {
        logOnce("Renderer: popClip without a matching pushClip");
        return;
    }
    flush();
    m_clips.pop_back();
    setClip(m_clips.empty() ? nullptr : &m_clips.back());
}

void BatchingRenderer::setClip(const Rect* designRect) {
    m_clipEmpty = designRect && (designRect->size.width <= 0 || designRect->size.height <= 0);
    // An empty clip never reaches the backend, which keeps its former one; m_clipEmpty blocks
    // drawing until a later setClip brings a usable area or null.
    if (!m_clipEmpty) applyClip(designRect);
}

}  // namespace eng
