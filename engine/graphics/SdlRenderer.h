#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "engine/graphics/BatchingRenderer.h"
#include "engine/graphics/SoftwareBlend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class TextureUploads;

/// Draws through an SDL renderer (a window's, or a software one over a surface): each batch is one
/// SDL_RenderGeometry call carrying full affine transforms, tint and opacity per vertex. Over a
/// surface, the quads of one colour are laid by the engine itself (SoftwareBlend) and SDL gets the
/// rest; a picture is uploaded to SDL only when SDL draws it.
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
    /// A quad of one colour, a picture's or a colour alone, this renderer lays itself (see
    /// SoftwareBlend) instead of SDL.
    struct QuadOnTarget {
        SDL_Rect block;  // of the picture
        SDL_Rect to;     // pixel for pixel: where the block lands; otherwise the pixels it can touch
        bool pixelForPixel = false;
        SoftwareBlend::PixelsToPicture toPicture{};
        Color4B tint;
        bool asTriangles = false;  // a fill SDL rasterises as two triangles, not as one rectangle
    };
    /// Whether the six indices are one quad with its triangles in the order of `order` (corners
    /// counter-clockwise from the bottom-left), all of one colour: its first corner and the colour.
    static bool oneColourQuad(const std::vector<Vertex>& vertices, const int* six, const int (&order)[6],
                              std::size_t& corner, Color4B& colour);
    /// Whether the six indices are a quad of one colour (no picture) filling whole pixels.
    bool filledRect(const std::vector<Vertex>& vertices, const int* six, QuadOnTarget& quad) const;
    /// Whether the six indices are one quad of `texture` as drawQuad makes it, of one colour, a
    /// parallelogram of whole pixels of the picture; `quad` says where it goes.
    bool quadOnTarget(const Texture2D& texture, const std::vector<Vertex>& vertices, const int* six,
                      QuadOnTarget& quad) const;
    /// The whole pixels of the picture `in` spans (corners in its pixels), edges along its rows and columns.
    static bool pictureBlock(const Point in[4], float width, float height, SDL_Rect& block);
    /// Whether the quad (corners `at` in target pixels) lays the picture's block upright at its size.
    static bool pixelForPixel(const Point at[4], const Point in[4], QuadOnTarget& quad);
    /// Whether the quad maps its block onto the target by a scale, a turn or a mirror.
    static bool mappedOnto(const Point at[4], const Point in[4], QuadOnTarget& quad);
    /// Lays the quad's block of `picture` (null: fills with its colour) inside the clip and the
    /// target: copied when opaque and untinted.
    void layQuad(const SDL_Surface* picture, const QuadOnTarget& quad, BlendMode blend, SDL_Surface& target);

    /// A picture the size of the software target, drawn as the target is mapped, is drawn in the
    /// target itself (its frame kept aside and put back at the end): the quads this renderer lays
    /// itself stay quick, and SDL's copies of the picture in and out are spared.
    bool beginInPlace(SDL_Surface* picture, float pixelsPerPointX, float pixelsPerPointY);
    /// Copies `from` onto `to` (the same size) with its rows in the other order.
    static void copyRowsFlipped(const SDL_Surface& from, SDL_Surface& to);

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
        /// Drawn in the software target itself, whose frame waits in keptFrame (see beginInPlace).
        bool inPlace = false;
        std::vector<std::uint8_t> keptFrame;
    };
    Offscreen m_offscreen;
    Color4B m_clearColor{0, 0, 0, 255};
    std::vector<float> m_xy;  // scratch arrays handed to SDL
    std::vector<int> m_rgba;
    std::vector<float> m_uv;
};

}  // namespace eng
