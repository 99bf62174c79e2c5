/*
 * Turns batches of triangles in design points into pixels on an SDL renderer. Each batch is mapped
 * to pixels; quads that qualify are blended straight into the target's memory, and the remaining
 * triangles go to SDL around them in their original order. Off-screen drawing redirects the same
 * path into a surface, through a render target or by borrowing the frame's own pixels, and ending
 * it copies the result out and restores the saved state. Pending geometry is flushed before each
 * switch or readback, so it lands where it was meant to.
 */
#include "engine/graphics/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Letterbox.h"
#include "engine/base/Log.h"
#include "engine/graphics/PngWriter.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureUploads.h"

namespace eng {

namespace {

SDL_BlendMode sdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

// SDL's software renderer truncates the corners of a rectangle it blits, so a corner a rounding
// error short of a whole pixel would lose that pixel's row or column; corners that close to a
// whole pixel are put on it.
float wholeIfNear(float pixels) {
    // For example 99.9996 becomes 100, while 99.99 is left as it is.
    const float whole = std::round(pixels);
    return std::fabs(pixels - whole) < 1e-3f ? whole : pixels;
}

// The whole pixels of a rectangle in pixels, its edges rounded to the nearest.
SDL_Rect roundedRect(const Rect& pixels) {
    // The edges are rounded rather than the size, so rectangles that share an edge still meet
    // without a gap or overlap: 10.4 to 20.6 gives left 10 and width 11.
    const int left = static_cast<int>(std::lround(pixels.minX()));
    const int top = static_cast<int>(std::lround(pixels.minY()));
    return SDL_Rect{left, top, static_cast<int>(std::lround(pixels.maxX())) - left,
                    static_cast<int>(std::lround(pixels.maxY())) - top};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize)
    : m_renderer(renderer), m_uploads(std::make_unique<TextureUploads>(renderer)), m_designSize(designSize) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query leaves this false, which turns off both the workaround for
    // turned quads and off-screen drawing.
    m_softwareQuirks = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() = default;

// Has to run while the SDL renderer still exists, since destroying that also frees its textures.
// Afterwards textured triangles meant for SDL are skipped, because there is nothing left to upload
// them with.
void SdlRenderer::releaseUploads() {
    m_uploads.reset();
    if (m_offscreen.target) SDL_DestroyTexture(m_offscreen.target);
    m_offscreen.target = nullptr;
}

void SdlRenderer::setPixelsPerPoint(float x, float y) {
    m_pixelsPerPointX = x;
    m_pixelsPerPointY = y;
}

void SdlRenderer::outputSize(int& width, int& height) const {
    width = 0;
    height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
}

AffineTransform SdlRenderer::designToPixels() const {
    int width = 0;
    int height = 0;
    outputSize(width, height);
    const Size output(static_cast<float>(width), static_cast<float>(height));
    // Design y grows upwards and pixel rows grow downwards, hence the negative scale and the shift
    // by the height. At scale 2 and height 600, design y 100 lands on row 400; with rows bottom up
    // the second flip takes it to 200.
    AffineTransform toPixels = hasFixedScale()
                                   ? AffineTransform{m_pixelsPerPointX, 0, 0, -m_pixelsPerPointY, 0, output.height}
                                   : Letterbox::fit(m_designSize, output).designToFrame();
    if (m_rowsBottomUp) toPixels = toPixels.then(AffineTransform{1, 0, 0, -1, 0, output.height});
    return toPixels;
}

// Rounds in pixel space and maps back to design points, so the vertices still suit submitBatch,
// which maps them forward again. The error of that round trip is what wholeIfNear removes.
void SdlRenderer::snapToPixels(Vertex* vertices, int count) const {
    const AffineTransform toPixels = designToPixels();
    const AffineTransform toDesign = toPixels.inverted();
    for (int i = 0; i < count; ++i) {
        const Point pixel = toPixels.apply(vertices[i].position);
        vertices[i].position = toDesign.apply(Point(std::round(pixel.x), std::round(pixel.y)));
    }
}

void SdlRenderer::clearFrame() {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // Alpha 0 stands for leaving the pixels alone. Off-screen drawing sets such a colour so that a
    // clear does not wipe the picture just copied in.
    if (m_clearColor.a != 0) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, m_clearColor.r, m_clearColor.g, m_clearColor.b, m_clearColor.a);
        SDL_RenderClear(m_renderer);
    }
    // Puts back the outermost clip: the design area in a letterbox, none with a fixed scale.
    applyClip(nullptr);
}

void SdlRenderer::submitBatch(const Texture2D* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices) {
    // SDL takes the blend mode from the renderer for untextured triangles and from the texture for
    // textured ones, which is why the latter is set after the upload below.
    if (!texture) SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(blend));
    const AffineTransform toPixels = designToPixels();
    const std::size_t count = vertices.size();
    m_xy.resize(count * 2);
    m_rgba.resize(count);
    m_uv.resize(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& vertex = vertices[i];
        const Point pixel = toPixels.apply(vertex.position);
        m_xy[2 * i] = wholeIfNear(pixel.x);
        m_xy[2 * i + 1] = wholeIfNear(pixel.y);
        SDL_Color color{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
        // The four bytes are copied as they lie in memory, because drawIndexed hands this array to
        // SDL as SDL_Color values one int apart.
        std::memcpy(&m_rgba[i], &color, sizeof(color));
        m_uv[2 * i] = vertex.u;
        m_uv[2 * i + 1] = vertex.v;
    }
    const SDL_Surface* picture = nullptr;
    SDL_Surface* target = nullptr;
    // A null target sends the whole batch to SDL. That happens for additive blending, while a
    // separate target texture is being drawn into, when the pixels cannot be had, and for a
    // texture without a surface.
    if (blend != BlendMode::Additive && (!m_offscreen.picture || m_offscreen.inPlace)) {
        target = pixelsDrawnInto();
        picture = target && texture ? texture->getSurface() : nullptr;
        if (texture && !picture) target = nullptr;
    }
    // Must come before any drawing, as it alters the colours SDL will read. The quad tests below
    // use the colours in the vertices, which stay untouched.
    if (texture && m_softwareQuirks) breakTransposedRects(vertices, indices);
    // The quads this renderer lays itself are drawn here; the other triangles go to SDL in their
    // order around them, the picture uploaded only if SDL draws some.
    SDL_Texture* sdlTexture = nullptr;
    // Draws the indices from one position up to, but not including, the other. The upload waits
    // for the first run that is not empty; if it fails, that run is skipped and the next one tries
    // again.
    const auto drawBySdl = [&](std::size_t from, std::size_t to) {
        if (from == to) return;
        if (texture && !sdlTexture) {
            sdlTexture = m_uploads ? m_uploads->textureFor(*texture) : nullptr;
            if (!sdlTexture) return;
            SDL_SetTextureBlendMode(sdlTexture, sdlBlend(blend));
        }
        drawIndexed(sdlTexture, count, indices.data() + from, to - from);
    };
    // Start of the indices not yet drawn. With 18 indices of which the middle six form a direct
    // quad, SDL draws 0 to 5, the quad is laid, and SDL draws 12 to 17. A tail shorter than six
    // also goes to SDL.
    std::size_t run = 0;
    for (std::size_t at = 0; target && at + 6 <= indices.size(); at += 6) {
        QuadOnTarget quad;
        if (!(texture ? quadOnTarget(*texture, vertices, &indices[at], quad) : filledRect(vertices, &indices[at], quad)))
            continue;
        drawBySdl(run, at);
        // SDL queues its commands. Without this flush, triangles that come earlier in the batch
        // would be rasterised later and cover the quad written directly.
        SDL_RenderFlush(m_renderer);
        layQuad(picture, quad, blend, *target);
        run = at + 6;
    }
    drawBySdl(run, indices.size());
}

void SdlRenderer::drawIndexed(SDL_Texture* texture, std::size_t vertexCount, const int* indices, std::size_t indexCount) {
    if (indexCount == 0) return;
    // The indices refer to the whole batch's vertex arrays, so the full vertex count is passed
    // even when a short run of indices is drawn.
    const int failed = SDL_RenderGeometryRaw(m_renderer, texture, m_xy.data(), 2 * sizeof(float),
                                             reinterpret_cast<const SDL_Color*>(m_rgba.data()), sizeof(int),
                                             m_uv.data(), 2 * sizeof(float), static_cast<int>(vertexCount), indices,
                                             static_cast<int>(indexCount), sizeof(int));
    if (failed) logOnce("Renderer: SDL_RenderGeometry failed: " + std::string(SDL_GetError()));
}

// Accepts six indices that follow the given order from their smallest one, over four corners of
// equal colour. With the order 0 1 2 0 2 3, the indices 8 9 10 8 10 11 match with corner 8. The
// outputs may have been written even when the answer is false.
bool SdlRenderer::oneColourQuad(const std::vector<Vertex>& vertices, const int* six, const int (&order)[6],
                                 std::size_t& corner, Color4B& colour) {
    const int first = *std::min_element(six, six + 6);
    for (int i = 0; i < 6; ++i) {
        if (six[i] != first + order[i]) return false;
    }
    corner = static_cast<std::size_t>(first);
    colour = vertices[corner].color;
    for (std::size_t i = 1; i < 4; ++i) {
        if (!(vertices[corner + i].color == colour)) return false;
    }
    return true;
}

bool SdlRenderer::filledRect(const std::vector<Vertex>& vertices, const int* six, QuadOnTarget& quad) const {
    // A colour layer splits its rectangle along the other diagonal: SDL does not see one
    // rectangle there and blends each triangle as a blit of a picture of that colour.
    static constexpr int kFanIndices[6] = {0, 1, 2, 0, 2, 3};
    std::size_t corner = 0;
    // Becomes true when the usual split does not match; the fan order must then match instead.
    // layQuad uses it to choose the blending that a blit would give.
    quad.asTriangles = !oneColourQuad(vertices, six, kQuadIndices, corner, quad.tint);
    if (quad.asTriangles && !oneColourQuad(vertices, six, kFanIndices, corner, quad.tint)) return false;
    // Upright and on whole pixels: corners 0 and 1 are the bottom row, 3 and 2 the top.
    const float* xy = &m_xy[2 * corner];
    const float left = xy[0], right = xy[2], bottom = xy[1], top = xy[7];
    // The bound keeps the casts to int in range, and infinities and NaN fail the test too.
    const auto whole = [](float value) { return value == std::floor(value) && std::fabs(value) < 1e6f; };
    // Exact comparison works because submitBatch has already put nearly whole coordinates on whole
    // pixels. Corners (10,50), (30,50), (30,20), (10,20) give a rectangle at 10,20 that is 20 wide
    // and 30 high.
    if (xy[6] != left || xy[4] != right || xy[3] != bottom || xy[5] != top || right <= left || bottom <= top ||
        !whole(left) || !whole(right) || !whole(top) || !whole(bottom))
        return false;
    quad.pixelForPixel = true;
    quad.to = SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                       static_cast<int>(bottom - top)};
    return true;
}

bool SdlRenderer::quadOnTarget(const Texture2D& texture, const std::vector<Vertex>& vertices, const int* six,
                               QuadOnTarget& quad) const {
    std::size_t corner = 0;
    if (!oneColourQuad(vertices, six, kQuadIndices, corner, quad.tint)) return false;
    const float width = static_cast<float>(texture.getPixelsWide());
    const float height = static_cast<float>(texture.getPixelsHigh());
    Point at[4];
    Point in[4];  // in the picture's pixels
    for (std::size_t i = 0; i < 4; ++i) {
        at[i] = Point(m_xy[2 * (corner + i)], m_xy[2 * (corner + i) + 1]);
        in[i] = Point(m_uv[2 * (corner + i)] * width, m_uv[2 * (corner + i) + 1] * height);
    }
    // The order matters: pictureBlock fills the block whose size pixelForPixel compares with the
    // target. Quads that are scaled, turned or mirrored fail there and are tried as a mapping; if
    // that fails too, SDL draws them.
    return pictureBlock(in, width, height, quad.block) && (pixelForPixel(at, in, quad) || mappedOnto(at, in, quad));
}

bool SdlRenderer::pictureBlock(const Point in[4], float width, float height, SDL_Rect& block) {
    // Whole pixels of the picture, its edges along the picture's rows and columns (so a quad of an
    // atlas frame stored turned counts too).
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    // True when exactly one coordinate changes, so a slanted edge and an edge of no length are
    // both refused.
    const auto along = [&near](Point a, Point b) { return near(a.x, b.x) != near(a.y, b.y); };
    if (!along(in[0], in[1]) || !along(in[1], in[2]) || !along(in[2], in[3]) || !along(in[3], in[0])) return false;
    // Corners 0 and 2 are opposite, so their minimum and maximum bound the block even when the
    // picture is mirrored or turned.
    const float left = std::min(in[0].x, in[2].x), right = std::max(in[0].x, in[2].x);
    const float top = std::min(in[0].y, in[2].y), bottom = std::max(in[0].y, in[2].y);
    const auto whole = [&near](float value) { return near(value, std::round(value)); };
    // Coordinates beyond the picture, as a repeating texture would use, are refused so that the
    // block names pixels that exist.
    if (!whole(left) || !whole(right) || !whole(top) || !whole(bottom) || std::round(left) < 0 ||
        std::round(top) < 0 || std::round(right) > width || std::round(bottom) > height)
        return false;
    block = SDL_Rect{static_cast<int>(std::round(left)), static_cast<int>(std::round(top)),
                     static_cast<int>(std::round(right - left)), static_cast<int>(std::round(bottom - top))};
    return block.w > 0 && block.h > 0;
}

bool SdlRenderer::pixelForPixel(const Point at[4], const Point in[4], QuadOnTarget& quad) {
    // Rows grow downwards in pixels: corners 0 and 1 are the bottom row, 3 and 2 the top, in the
    // picture as on the target. Texture coordinates land on whole pixels of the picture only up
    // to float rounding, which pictureBlock has taken out.
    const float left = at[0].x, right = at[1].x, bottom = at[0].y, top = at[3].y;
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const bool upright = at[3].x == left && at[2].x == right && at[1].y == bottom && at[2].y == top &&
                         in[1].x > in[0].x && in[0].y > in[3].y && near(in[3].x, in[0].x) && near(in[1].y, in[0].y);
    // The sizes must agree as well: a block 32 wide has to cover 32 pixels on the target,
    // otherwise it needs scaling.
    if (!upright || !near(right - left, static_cast<float>(quad.block.w)) ||
        !near(bottom - top, static_cast<float>(quad.block.h)))
        return false;
    // Off whole pixels the corner is truncated, as SDL does, and the picture laid unscaled from there.
    quad.pixelForPixel = true;
    quad.to = SDL_Rect{static_cast<int>(left), static_cast<int>(top), quad.block.w, quad.block.h};
    return true;
}

bool SdlRenderer::mappedOnto(const Point at[4], const Point in[4], QuadOnTarget& quad) {
    // A parallelogram on the target and in the picture: corner 0 and the edges to corners 1 and 3
    // fix the map between them.
    const Point skewOn = at[0] + at[2] - at[1] - at[3];
    const Point skewIn = in[0] + in[2] - in[1] - in[3];
    if (std::fabs(skewOn.x) > 1e-2f || std::fabs(skewOn.y) > 1e-2f || std::fabs(skewIn.x) > 1e-2f ||
        std::fabs(skewIn.y) > 1e-2f)
        return false;
    const Point e1 = at[1] - at[0], e2 = at[3] - at[0];
    const Point t1 = in[1] - in[0], t2 = in[3] - in[0];
    // The signed area of the quad on the target. Near zero the quad has collapsed to a line or
    // point and the map has no solution.
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-3f) return false;
    SoftwareBlend::PixelsToPicture& map = quad.toPicture;
    // Solves for the map that takes edge e1 to t1 and e2 to t2. For a 16 pixel square drawn
    // upright at 32 pixels, e1 is (32,0), e2 (0,-32), t1 (16,0) and t2 (0,-16), so det is -1024
    // and xx is 0.5: one target pixel advances half a picture pixel.
    map.xx = (t1.x * e2.y - t2.x * e1.y) / det;
    map.xy = (t2.x * e1.x - t1.x * e2.x) / det;
    map.yx = (t1.y * e2.y - t2.y * e1.y) / det;
    map.yy = (t2.y * e1.x - t1.y * e2.x) / det;
    // The offsets are chosen so that corner 0 on the target lands on corner 0 in the picture.
    map.x0 = in[0].x - map.xx * at[0].x - map.xy * at[0].y;
    map.y0 = in[0].y - map.yx * at[0].x - map.yy * at[0].y;
    float left = at[0].x, right = at[0].x, top = at[0].y, bottom = at[0].y;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, at[i].x);
        right = std::max(right, at[i].x);
        top = std::min(top, at[i].y);
        bottom = std::max(bottom, at[i].y);
    }
    // Rounded outwards so that partly covered edge pixels stay inside the rectangle: 10.2 to 20.1
    // becomes 10 to 21.
    const Rect touched(std::floor(left), std::floor(top), std::ceil(right) - std::floor(left),
                       std::ceil(bottom) - std::floor(top));
    if (touched.size.width > 1e6f || touched.size.height > 1e6f) return false;  // nonsense: left to SDL
    quad.pixelForPixel = false;
    quad.to = SDL_Rect{static_cast<int>(touched.minX()), static_cast<int>(touched.minY()),
                       static_cast<int>(touched.size.width), static_cast<int>(touched.size.height)};
    return true;
}

void SdlRenderer::layQuad(const SDL_Surface* picture, const QuadOnTarget& quad, BlendMode blend, SDL_Surface& target) {
    SDL_Rect area{0, 0, target.w, target.h};
    // Direct writes bypass SDL's clipping, so the clip is read back from SDL and applied here,
    // together with the bounds of the target.
    if (SDL_RenderIsClipEnabled(m_renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(m_renderer, &clip);
        if (!SDL_IntersectRect(&clip, &area, &area)) return;
    }
    SDL_Rect to;
    if (!SDL_IntersectRect(&quad.to, &area, &to)) return;
    if (!picture) {
        if (quad.asTriangles && blend != BlendMode::Opaque)
            SoftwareBlend::fillAsBlit(target, to, quad.tint);
        else
            SoftwareBlend::fill(target, to, quad.tint, blend == BlendMode::Opaque);
        return;
    }
    if (!quad.pixelForPixel) {
        SoftwareBlend::layMapped(*picture, quad.block, quad.toPicture, target, to, quad.tint);
        return;
    }
    // Whatever the clip cuts off at the left or top is skipped in the picture too. A quad at x 10
    // clipped to start at 14, with its block at 32, reads from 36.
    const int fromX = quad.block.x + to.x - quad.to.x;
    const int fromY = quad.block.y + to.y - quad.to.y;
    if (blend == BlendMode::Opaque && quad.tint == Color4B{255, 255, 255, 255})
        SoftwareBlend::copy(*picture, fromX, fromY, target, to.x, to.y, to.w, to.h);
    else
        SoftwareBlend::lay(*picture, fromX, fromY, target, to.x, to.y, to.w, to.h, quad.tint);
}

void SdlRenderer::breakTransposedRects(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    // SDL's software renderer turns two triangles that form an axis-aligned rectangle into one
    // blit, which can mirror but not turn a picture: a quad turned a quarter turn comes out
    // transposed. One colour step on one corner makes the triangles non-uniform, so they are
    // rasterised as triangles (and drawn right).
    auto transposed = [&vertices](int from, int to) {
        const Vertex& a = vertices[static_cast<std::size_t>(from)];
        const Vertex& b = vertices[static_cast<std::size_t>(to)];
        // Compared exactly: an edge that runs along one screen axis while the texture moves along
        // the other axis marks a quarter turn.
        const bool screenAlongX = a.position.y == b.position.y && a.position.x != b.position.x;
        const bool screenAlongY = a.position.x == b.position.x && a.position.y != b.position.y;
        return (screenAlongX && a.u == b.u && a.v != b.v) || (screenAlongY && a.v == b.v && a.u != b.u);
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (transposed(indices[i], indices[i + 1]) || transposed(indices[i + 1], indices[i + 2]) ||
            transposed(indices[i + 2], indices[i])) {
            auto* color = reinterpret_cast<SDL_Color*>(&m_rgba[static_cast<std::size_t>(indices[i])]);
            // Zero steps up instead of down, because the byte would otherwise wrap to 255 and show
            // as a strong red.
            color->r = color->r > 0 ? color->r - 1 : 1;
        }
    }
}

void SdlRenderer::applyClip(const Rect* designRect) {
    const Rect screen(Point(), m_designSize);
    // In a letterbox the design itself is the outermost clip, so the bars stay black.
    const bool letterboxed = !hasFixedScale();
    // A null rectangle means no clip was asked for, and with a fixed scale there are no bars to
    // protect either.
    if (!designRect && !letterboxed) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const AffineTransform toPixels = designToPixels();
    SDL_Rect pixels = roundedRect(toPixels.apply(designRect ? *designRect : screen));
    if (letterboxed) {
        // A requested clip is cut to the design area, so it cannot open the bars to drawing. If
        // the two do not meet, the empty result falls into the case below.
        const SDL_Rect area = roundedRect(toPixels.apply(screen));
        if (!SDL_IntersectRect(&pixels, &area, &pixels)) pixels = SDL_Rect{};
    }
    // This one pixel lies outside the output, so nothing passes the clip.
    if (pixels.w <= 0 || pixels.h <= 0) pixels = SDL_Rect{-1, -1, 1, 1};  // rounds to nothing: clip all
    SDL_RenderSetClipRect(m_renderer, &pixels);
}

bool SdlRenderer::readPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    flush();
    outputSize(width, height);
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    // outputSize leaves 0 by 0 when SDL cannot tell the size, and that ends here with an empty
    // buffer.
    if (width <= 0 || height <= 0) return false;
    SDL_RenderSetClipRect(m_renderer, nullptr);  // reading respects the clip otherwise
    const bool read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
    if (!read) log("Renderer: cannot read pixels back: %s", SDL_GetError());
    return read;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    std::vector<unsigned char> rgba;
    int width = 0;
    int height = 0;
    if (!readPixels(rgba, width, height)) return false;
    // The surface uses the vector's memory without copying it, so the vector must outlive it, and
    // freeing the surface leaves the pixels to the vector.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = writePng(surface, path);
    if (!saved) log("Renderer: cannot write the screenshot %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

void SdlRenderer::present() {
    flush();
    SDL_RenderPresent(m_renderer);
}

bool SdlRenderer::beginOffscreen(SDL_Surface* picture, float pixelsPerPointX, float pixelsPerPointY) {
    // Works with SDL's software renderer alone and does not nest: a second picture is refused
    // until endOffscreen. On false the caller has to draw some other way.
    if (!m_softwareQuirks || !picture || m_offscreen.picture) return false;
    // Triangles already batched belong to the frame and must reach it before the target changes.
    flush();
    if (beginInPlace(picture, pixelsPerPointX, pixelsPerPointY)) return true;
    int width = 0;
    int height = 0;
    if (m_offscreen.target) SDL_QueryTexture(m_offscreen.target, nullptr, nullptr, &width, &height);
    // The target texture is kept between pictures and made anew when the size differs; without
    // one, width and height are still 0 here.
    if (width != picture->w || height != picture->h) {
        if (m_offscreen.target) SDL_DestroyTexture(m_offscreen.target);
        m_offscreen.target =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture->w, picture->h);
    }
    // The picture's present pixels are uploaded first so that new drawing goes on top of them. A
    // failure returns before any state is saved or m_offscreen.picture is set, so there is nothing
    // to end.
    if (!m_offscreen.target || SDL_UpdateTexture(m_offscreen.target, nullptr, picture->pixels, picture->pitch) != 0 ||
        SDL_SetRenderTarget(m_renderer, m_offscreen.target) != 0)
        return false;
    SDL_SetTextureBlendMode(m_offscreen.target, SDL_BLENDMODE_NONE);
    m_offscreen.picture = picture;
    // The frame's scale, row order and clear colour are saved before the picture's replace them;
    // endOffscreen puts them back.
    m_offscreen.pixelsPerPointX = m_pixelsPerPointX;
    m_offscreen.pixelsPerPointY = m_pixelsPerPointY;
    m_offscreen.rowsBottomUp = m_rowsBottomUp;
    m_offscreen.clearColor = m_clearColor;
    setPixelsPerPoint(pixelsPerPointX, pixelsPerPointY);
    m_rowsBottomUp = true;
    m_clearColor = Color4B{0, 0, 0, 0};  // keeps what is there: drawing adds to the picture
    return true;
}

// Draws the picture in the frame's own memory when both have the same layout, which avoids a
// render target. The frame keeps its row order during this, so the picture is flipped on the way
// in and again on the way out.
bool SdlRenderer::beginInPlace(SDL_Surface* picture, float pixelsPerPointX, float pixelsPerPointY) {
    SDL_Surface* target = pixelsDrawnInto();
    if (!target || target->w != picture->w || target->h != picture->h || target->pitch != picture->pitch ||
        m_rowsBottomUp)
        return false;
    const AffineTransform asAsked{pixelsPerPointX, 0, 0, -pixelsPerPointY, 0, static_cast<float>(target->h)};
    const AffineTransform now = designToPixels();
    // The mapping must equal the requested one exactly, because nothing is changed for the
    // drawing; any difference would put nodes at another scale or place.
    if (now.a != asAsked.a || now.b != asAsked.b || now.c != asAsked.c || now.d != asAsked.d || now.tx != asAsked.tx ||
        now.ty != asAsked.ty)
        return false;
    const std::size_t bytes = static_cast<std::size_t>(target->pitch) * static_cast<std::size_t>(target->h);
    m_offscreen.keptFrame.resize(bytes);
    // The frame drawn so far is set aside here, before the picture overwrites it, and endOffscreen
    // restores it.
    std::memcpy(m_offscreen.keptFrame.data(), target->pixels, bytes);
    copyRowsFlipped(*picture, *target);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_offscreen.picture = picture;
    m_offscreen.inPlace = true;
    m_offscreen.clearColor = m_clearColor;
    m_clearColor = Color4B{0, 0, 0, 0};  // keeps what is there: drawing adds to the picture
    return true;
}

void SdlRenderer::copyRowsFlipped(const SDL_Surface& from, SDL_Surface& to) {
    // Four bytes a pixel are assumed, and both surfaces must have equal width and height. Padding
    // beyond the row is left alone. Of 600 rows, row 0 goes to row 599, so applying the copy twice
    // gives the original order.
    const auto rowBytes = static_cast<std::size_t>(from.w) * 4;
    for (int row = 0; row < from.h; ++row)
        std::memcpy(static_cast<std::uint8_t*>(to.pixels) + static_cast<std::ptrdiff_t>(to.h - 1 - row) * to.pitch,
                    static_cast<const std::uint8_t*>(from.pixels) + static_cast<std::ptrdiff_t>(row) * from.pitch,
                    rowBytes);
}

void SdlRenderer::endOffscreen() {
    SDL_Surface* picture = m_offscreen.picture;
    if (!picture) return;
    // Has to happen while the picture's target and scale are still in force, or the last triangles
    // would land in the frame.
    flush();
    if (m_offscreen.inPlace) {
        SDL_Surface& target = *pixelsDrawnInto();
        // The drawn pixels must be taken out before the next step writes the kept frame over them.
        copyRowsFlipped(target, *picture);
        std::memcpy(target.pixels, m_offscreen.keptFrame.data(), m_offscreen.keptFrame.size());
        m_clearColor = m_offscreen.clearColor;
        m_offscreen.picture = nullptr;
        m_offscreen.inPlace = false;
        return;
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);  // reading respects the clip otherwise
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch) != 0)
        logOnce("Renderer: cannot read an off-screen picture back: " + std::string(SDL_GetError()));
    // Switched back after the read, since SDL reads from the current target. The target texture
    // itself stays for the next picture.
    SDL_SetRenderTarget(m_renderer, nullptr);
    setPixelsPerPoint(m_offscreen.pixelsPerPointX, m_offscreen.pixelsPerPointY);
    m_rowsBottomUp = m_offscreen.rowsBottomUp;
    m_clearColor = m_offscreen.clearColor;
    m_offscreen.picture = nullptr;
}

}  // namespace eng
