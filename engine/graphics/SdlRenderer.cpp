#include "engine/graphics/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/base/Letterbox.h"
#include "engine/base/Log.h"
#include "engine/graphics/ClippedStretch.h"
#include "engine/graphics/PngWriter.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureUploads.h"
#include "engine/graphics/TintedBlend.h"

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
    const float whole = std::round(pixels);
    return std::fabs(pixels - whole) < 1e-3f ? whole : pixels;
}

// The whole pixels of a rectangle in pixels, its edges rounded to the nearest.
SDL_Rect roundedRect(const Rect& pixels) {
    const int left = static_cast<int>(std::lround(pixels.minX()));
    const int top = static_cast<int>(std::lround(pixels.minY()));
    return SDL_Rect{left, top, static_cast<int>(std::lround(pixels.maxX())) - left,
                    static_cast<int>(std::lround(pixels.maxY())) - top};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize)
    : m_renderer(renderer), m_uploads(std::make_unique<TextureUploads>(renderer)), m_designSize(designSize) {
    SDL_RendererInfo info{};
    m_softwareQuirks = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() = default;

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
    AffineTransform toPixels = hasFixedScale()
                                   ? AffineTransform{m_pixelsPerPointX, 0, 0, -m_pixelsPerPointY, 0, output.height}
                                   : Letterbox::fit(m_designSize, output).designToFrame();
    if (m_rowsBottomUp) toPixels = toPixels.then(AffineTransform{1, 0, 0, -1, 0, output.height});
    return toPixels;
}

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
    if (m_clearColor.a != 0) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, m_clearColor.r, m_clearColor.g, m_clearColor.b, m_clearColor.a);
        SDL_RenderClear(m_renderer);
    }
    applyClip(nullptr);
}

void SdlRenderer::submitBatch(const Texture2D* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = m_uploads ? m_uploads->textureFor(*texture) : nullptr;
        if (!sdlTexture) return;
        SDL_SetTextureBlendMode(sdlTexture, sdlBlend(blend));
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(blend));
    }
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
        std::memcpy(&m_rgba[i], &color, sizeof(color));
        m_uv[2 * i] = vertex.u;
        m_uv[2 * i + 1] = vertex.v;
    }
    if (sdlTexture && m_softwareQuirks) breakTransposedRects(vertices, indices);
    SDL_Surface* target = sdlTexture && blend == BlendMode::Alpha && !m_rowsBottomUp && !m_offscreen.picture
                              ? pixelsDrawnInto()
                              : nullptr;
    if (!target) {
        drawIndexed(sdlTexture, count, indices.data(), indices.size());
        return;
    }
    // Tinted or faded pictures laid pixel for pixel are blended here, to the byte as SDL would
    // blend them; the other triangles go to SDL in their order around them.
    // Scaled ones that reach past the target are scaled here only where they show, to the byte.
    std::size_t run = 0;
    for (std::size_t at = 0; at + 6 <= indices.size(); at += 6) {
        SDL_Rect from;
        SDL_Rect to;
        const bool tinted = pixelForPixelQuad(*texture, &indices[at], from, to);
        if (!tinted && !scaledPastTheEdges(*texture, &indices[at], *target, from, to)) continue;
        drawIndexed(sdlTexture, count, indices.data() + run, at - run);
        SDL_RenderFlush(m_renderer);
        const Color4B tint = vertices[static_cast<std::size_t>(indices[at + 1])].color;
        if (tinted) {
            layClipped(*texture->getSurface(), from, *target, to, tint);
        } else {
            ClippedStretch::lay(*texture->getSurface(), from, *target, to, drawingArea(*target), tint, SDL_BLENDMODE_BLEND);
        }
        run = at + 6;
    }
    drawIndexed(sdlTexture, count, indices.data() + run, indices.size() - run);
}

void SdlRenderer::drawIndexed(SDL_Texture* texture, std::size_t vertexCount, const int* indices, std::size_t indexCount) {
    if (indexCount == 0) return;
    const int failed = SDL_RenderGeometryRaw(m_renderer, texture, m_xy.data(), 2 * sizeof(float),
                                             reinterpret_cast<const SDL_Color*>(m_rgba.data()), sizeof(int),
                                             m_uv.data(), 2 * sizeof(float), static_cast<int>(vertexCount), indices,
                                             static_cast<int>(indexCount), sizeof(int));
    if (failed) logOnce("Renderer: SDL_RenderGeometry failed: " + std::string(SDL_GetError()));
}

bool SdlRenderer::uprightQuad(const int* six, UprightQuad& quad) const {
    // A quad as drawQuad makes it: corners counter-clockwise from the bottom-left, in the order
    // of kQuadIndices.
    const int first = six[1];
    for (int i = 0; i < 6; ++i) {
        if (six[i] != first + kQuadIndices[i]) return false;
    }
    const auto corner = static_cast<std::size_t>(first);
    const float* xy = &m_xy[2 * corner];
    const float* uv = &m_uv[2 * corner];
    const int* rgba = &m_rgba[corner];
    // Rows grow downwards in pixels: corners 0 and 1 are the bottom row, 3 and 2 the top.
    const float left = xy[0], right = xy[2], bottom = xy[1], top = xy[7];
    const bool upright = xy[6] == left && xy[4] == right && xy[3] == bottom && xy[5] == top && right > left &&
                         bottom > top && uv[6] == uv[0] && uv[4] == uv[2] && uv[3] == uv[1] && uv[5] == uv[7] &&
                         uv[2] > uv[0] && uv[1] > uv[7];
    if (!upright || rgba[1] != rgba[0] || rgba[2] != rgba[0] || rgba[3] != rgba[0]) return false;
    SDL_Color color;
    std::memcpy(&color, &rgba[0], sizeof color);
    quad = UprightQuad{left, top, right, bottom, uv[0], uv[7], uv[2], uv[1], Color4B{color.r, color.g, color.b, color.a}};
    return true;
}

bool SdlRenderer::pixelForPixelQuad(const Texture2D& texture, const int* six, SDL_Rect& from, SDL_Rect& to) const {
    UprightQuad quad;
    if (!uprightQuad(six, quad)) return false;
    const Color4B color = quad.color;
    if (color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255) return false;  // SDL's other blit
    const float left = quad.left, right = quad.right, top = quad.top, bottom = quad.bottom;
    const float width = static_cast<float>(texture.getPixelsWide());
    const float height = static_cast<float>(texture.getPixelsHigh());
    const float fromLeft = quad.uLeft * width, fromRight = quad.uRight * width, fromTop = quad.vTop * height,
                fromBottom = quad.vBottom * height;
    const auto whole = [](float value) { return value == std::floor(value); };
    if (!whole(left) || !whole(top) || !whole(right) || !whole(bottom) || !whole(fromLeft) || !whole(fromTop) ||
        fromRight - fromLeft != right - left || fromBottom - fromTop != bottom - top || fromLeft < 0 || fromTop < 0 ||
        fromRight > width || fromBottom > height)
        return false;
    from = SDL_Rect{static_cast<int>(fromLeft), static_cast<int>(fromTop), static_cast<int>(right - left),
                    static_cast<int>(bottom - top)};
    to = SDL_Rect{static_cast<int>(left), static_cast<int>(top), from.w, from.h};
    return true;
}

bool SdlRenderer::scaledPastTheEdges(const Texture2D& texture, const int* six, const SDL_Surface& target,
                                     SDL_Rect& from, SDL_Rect& to) const {
    UprightQuad quad;
    if (!ClippedStretch::matchesSdl() || !uprightQuad(six, quad)) return false;
    // The block of the picture and the place SDL copies it to, worked out as SDL does.
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    SDL_Rect block{static_cast<int>(quad.uLeft * width), static_cast<int>(quad.vTop * height), 0, 0};
    block.w = static_cast<int>(quad.uRight * width - block.x);
    block.h = static_cast<int>(quad.vBottom * height - block.y);
    const SDL_Rect picture{0, 0, width, height};
    const SDL_FRect place{quad.left, quad.top, quad.right - quad.left, quad.bottom - quad.top};
    const SDL_FRect output{0, 0, static_cast<float>(target.w), static_cast<float>(target.h)};
    if (block.w <= 0 || block.h <= 0 || !SDL_IntersectRect(&block, &picture, &from) || from.w < 2 || from.h < 2 ||
        !SDL_HasIntersectionF(&place, &output))
        return false;
    to = SDL_Rect{static_cast<int>(place.x), static_cast<int>(place.y), static_cast<int>(place.w), static_cast<int>(place.h)};
    constexpr int kLargestScaled = 65535;  // SDL scales nothing larger
    const bool scaled = from.w != to.w || from.h != to.h;
    const bool pastTheEdges = to.x < 0 || to.y < 0 || to.x + to.w > target.w || to.y + to.h > target.h;
    return scaled && pastTheEdges && to.w > 0 && to.h > 0 && to.w <= kLargestScaled && to.h <= kLargestScaled;
}

SDL_Rect SdlRenderer::drawingArea(const SDL_Surface& target) const {
    SDL_Rect area{0, 0, target.w, target.h};
    if (SDL_RenderIsClipEnabled(m_renderer)) SDL_RenderGetClipRect(m_renderer, &area);
    const SDL_Rect surface{0, 0, target.w, target.h};
    SDL_Rect inside{};
    SDL_IntersectRect(&area, &surface, &inside);
    return inside;
}

void SdlRenderer::layClipped(const SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to, Color4B tint) {
    const SDL_Rect area = drawingArea(target);
    const SDL_Rect wanted = to;
    if (!SDL_IntersectRect(&wanted, &area, &to)) return;
    TintedBlend::lay(source, from.x + to.x - wanted.x, from.y + to.y - wanted.y, target, to.x, to.y, to.w, to.h, tint);
}

void SdlRenderer::breakTransposedRects(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    // SDL's software renderer turns two triangles that form an axis-aligned rectangle into one
    // blit, which can mirror but not turn a picture: a quad turned a quarter turn comes out
    // transposed. One colour step on one corner makes the triangles non-uniform, so they are
    // rasterised as triangles (and drawn right).
    auto transposed = [&vertices](int from, int to) {
        const Vertex& a = vertices[static_cast<std::size_t>(from)];
        const Vertex& b = vertices[static_cast<std::size_t>(to)];
        const bool screenAlongX = a.position.y == b.position.y && a.position.x != b.position.x;
        const bool screenAlongY = a.position.x == b.position.x && a.position.y != b.position.y;
        return (screenAlongX && a.u == b.u && a.v != b.v) || (screenAlongY && a.v == b.v && a.u != b.u);
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (transposed(indices[i], indices[i + 1]) || transposed(indices[i + 1], indices[i + 2]) ||
            transposed(indices[i + 2], indices[i])) {
            auto* color = reinterpret_cast<SDL_Color*>(&m_rgba[static_cast<std::size_t>(indices[i])]);
            color->r = color->r > 0 ? color->r - 1 : 1;
        }
    }
}

void SdlRenderer::applyClip(const Rect* designRect) {
    const Rect screen(Point(), m_designSize);
    // In a letterbox the design itself is the outermost clip, so the bars stay black.
    const bool letterboxed = !hasFixedScale();
    if (!designRect && !letterboxed) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const AffineTransform toPixels = designToPixels();
    SDL_Rect pixels = roundedRect(toPixels.apply(designRect ? *designRect : screen));
    if (letterboxed) {
        const SDL_Rect area = roundedRect(toPixels.apply(screen));
        if (!SDL_IntersectRect(&pixels, &area, &pixels)) pixels = SDL_Rect{};
    }
    if (pixels.w <= 0 || pixels.h <= 0) pixels = SDL_Rect{-1, -1, 1, 1};  // rounds to nothing: clip all
    SDL_RenderSetClipRect(m_renderer, &pixels);
}

bool SdlRenderer::readPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    flush();
    outputSize(width, height);
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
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
    if (!m_softwareQuirks || !picture || m_offscreen.picture) return false;
    flush();
    int width = 0;
    int height = 0;
    if (m_offscreen.target) SDL_QueryTexture(m_offscreen.target, nullptr, nullptr, &width, &height);
    if (width != picture->w || height != picture->h) {
        if (m_offscreen.target) SDL_DestroyTexture(m_offscreen.target);
        m_offscreen.target =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture->w, picture->h);
    }
    if (!m_offscreen.target || SDL_UpdateTexture(m_offscreen.target, nullptr, picture->pixels, picture->pitch) != 0 ||
        SDL_SetRenderTarget(m_renderer, m_offscreen.target) != 0)
        return false;
    SDL_SetTextureBlendMode(m_offscreen.target, SDL_BLENDMODE_NONE);
    m_offscreen.picture = picture;
    m_offscreen.pixelsPerPointX = m_pixelsPerPointX;
    m_offscreen.pixelsPerPointY = m_pixelsPerPointY;
    m_offscreen.rowsBottomUp = m_rowsBottomUp;
    m_offscreen.clearColor = m_clearColor;
    setPixelsPerPoint(pixelsPerPointX, pixelsPerPointY);
    m_rowsBottomUp = true;
    m_clearColor = Color4B{0, 0, 0, 0};  // keeps what is there: drawing adds to the picture
    return true;
}

void SdlRenderer::endOffscreen() {
    SDL_Surface* picture = m_offscreen.picture;
    if (!picture) return;
    flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);  // reading respects the clip otherwise
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch) != 0)
        logOnce("Renderer: cannot read an off-screen picture back: " + std::string(SDL_GetError()));
    SDL_SetRenderTarget(m_renderer, nullptr);
    setPixelsPerPoint(m_offscreen.pixelsPerPointX, m_offscreen.pixelsPerPointY);
    m_rowsBottomUp = m_offscreen.rowsBottomUp;
    m_clearColor = m_offscreen.clearColor;
    m_offscreen.picture = nullptr;
}

}  // namespace eng
