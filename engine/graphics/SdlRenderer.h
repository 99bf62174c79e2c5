#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/BatchingRenderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class TextureUploads;

/// Draws through an SDL renderer (a window's, or a software one over a surface): each batch is one
/// SDL_RenderGeometry call carrying full affine transforms, tint and opacity per vertex.
/// Design points map onto the output letterboxed: scaled alike on both axes to fit, centred,
/// with black bars where the design does not reach (nothing is drawn into them); y grows
/// upwards in design points and, unless `setRowsBottomUp`, downwards in pixels.
class SdlRenderer : public BatchingRenderer {
public:
    /// `renderer` is not owned and must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer, Size designSize = Size(480, 800));
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void setDesignSize(Size designPoints) { m_designSize = designPoints; }
    Size getDesignSize() const { return m_designSize; }
    /// Overrides the mapping: this many pixels per design point on each axis from the output's
    /// corner, no bars (render textures). Zero values go back to the letterbox.
    void setPixelsPerPoint(float x, float y);
    /// Pixel row 0 holds design y = 0 (render textures are stored upside down).
    void setRowsBottomUp(bool bottomUp) { m_rowsBottomUp = bottomUp; }
    /// What `beginFrame` clears to; alpha 0 leaves the output untouched.
    void setClearColor(Color4B color) { m_clearColor = color; }

    void snapToPixels(Vertex* vertices, int count) const override;

    /// The output size in pixels.
    void outputSize(int& width, int& height) const;
    /// Where design points land on the output right now, in pixels.
    AffineTransform designToPixels() const;
    /// Reads the output back as RGBA rows, top row first. Flushes first; call it between frames
    /// (it lifts the clip).
    bool readPixels(std::vector<unsigned char>& rgba, int& width, int& height);
    /// Reads back and writes a PNG; false and a log line on failure.
    bool saveScreenshot(const std::string& path);
    /// Shows the frame (windows only; software targets have nothing to present).
    void present();

    /// Until `endOffscreen`, draws into `picture` (RGBA32, not owned) over what it holds instead of
    /// the output, `pixelsPerPointX` × `pixelsPerPointY` pixels per design point from its corner,
    /// row 0 at the bottom (as render textures keep their rows). The pictures this renderer has
    /// uploaded are drawn from without another upload. Software renderers only, between frames;
    /// false, with nothing changed, when it cannot.
    bool beginOffscreen(SDL_Surface* picture, float pixelsPerPointX, float pixelsPerPointY);
    /// Flushes, writes what was drawn into the picture and goes back to the output as it was.
    void endOffscreen();

    SDL_Renderer* getSdlRenderer() const { return m_renderer; }

protected:
    /// Frees this renderer's texture copies; a subclass that owns the SDL renderer calls it
    /// before destroying that renderer.
    void releaseUploads();

    void submitBatch(const Texture2D* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                     const std::vector<int>& indices) override;
    void applyClip(const Rect* designRect) override;
    void clearFrame() override;
    /// The pixels this renderer draws into when it is a software one over a surface; null otherwise.
    virtual SDL_Surface* pixelsDrawnInto() const { return nullptr; }

private:
    bool hasFixedScale() const { return m_pixelsPerPointX > 0 && m_pixelsPerPointY > 0; }
    void breakTransposedRects(const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    /// SDL draws the triangles `indices` of the converted vertices.
    void drawIndexed(SDL_Texture* texture, std::size_t vertexCount, const int* indices, std::size_t indexCount);
    /// An upright quad in pixels, its corners' texture coordinates and its one colour.
    struct UprightQuad {
        float left, top, right, bottom;
        float uLeft, vTop, uRight, vBottom;
        Color4B color;
    };
    /// Whether the six indices are one quad as drawQuad makes it with its sides along the pixel
    /// axes, the picture neither turned nor mirrored, and one colour at every corner.
    bool uprightQuad(const int* six, UprightQuad& quad) const;
    /// Whether the six indices are one upright quad that SDL would copy scaled from the `from`
    /// block of the texture to `to`, reaching past the target (see ClippedStretch).
    bool scaledPastTheEdges(const Texture2D& texture, const int* six, const SDL_Surface& target, SDL_Rect& from,
                            SDL_Rect& to) const;
    /// Where drawing lands on the target right now: the clip inside the target.
    SDL_Rect drawingArea(const SDL_Surface& target) const;
    /// Whether the six indices are one upright quad of the texture laid pixel for pixel with a tint
    /// (see TintedBlend); `from` is its block of the picture, `to` where it lands.
    bool pixelForPixelQuad(const Texture2D& texture, const int* six, SDL_Rect& from, SDL_Rect& to) const;
    /// TintedBlend::lay inside the clip and the target.
    void layClipped(const SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to, Color4B tint);

    SDL_Renderer* m_renderer;
    std::unique_ptr<TextureUploads> m_uploads;
    Size m_designSize;
    float m_pixelsPerPointX = 0;
    float m_pixelsPerPointY = 0;
    bool m_rowsBottomUp = false;
    bool m_softwareQuirks = false;  // SDL's software renderer needs breakTransposedRects
    /// The picture being drawn off screen, the target standing in for it and the mapping to go back to.
    struct Offscreen {
        SDL_Surface* picture = nullptr;
        SDL_Texture* target = nullptr;
        float pixelsPerPointX = 0;
        float pixelsPerPointY = 0;
        bool rowsBottomUp = false;
        Color4B clearColor;
    };
    Offscreen m_offscreen;
    Color4B m_clearColor{0, 0, 0, 255};
    std::vector<float> m_xy;  // scratch arrays handed to SDL
    std::vector<int> m_rgba;
    std::vector<float> m_uv;
};

}  // namespace eng
