/*
 * Draws into a surface in memory through SDL's software renderer and reads the result back as
 * single pixels or as a PNG. Both public constructors end in the private one, which makes the
 * renderer over the surface and then records whether the surface is to be freed here. The reading
 * methods flush first, so that pending drawing is in the surface before its bytes are looked at.
 */
#include "engine/graphics/SoftwareRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/graphics/PngWriter.h"

namespace eng {

namespace {

SDL_Surface* newTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

SDL_Renderer* rendererOver(SDL_Surface* surface) {
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) log("SoftwareRenderer: no software renderer: %s", SDL_GetError());
    return renderer;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int widthPixels, int heightPixels, Size designSize)
    : SoftwareRenderer(newTarget(widthPixels, heightPixels), true, designSize) {}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* target, Size designSize)
    : SoftwareRenderer(target, false, designSize) {}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* target, bool ownsSurface, Size designSize)
    : SdlRenderer(rendererOver(target), designSize), m_surface(target), m_ownsSurface(ownsSurface) {}

SoftwareRenderer::~SoftwareRenderer() {
    // The renderer draws into the surface, so it must be gone before the surface is freed. A
    // target passed in by the caller is left alone.
    releaseUploads();
    if (getSdlRenderer()) SDL_DestroyRenderer(getSdlRenderer());
    if (m_ownsSurface) SDL_FreeSurface(m_surface);
}

int SoftwareRenderer::getWidth() const { return m_surface ? m_surface->w : 0; }
int SoftwareRenderer::getHeight() const { return m_surface ? m_surface->h : 0; }

Color4B SoftwareRenderer::pixelAt(int x, int y) {
    flush();
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return Color4B{0, 0, 0, 0};
    // Rows lie pitch bytes apart, which may be more than width * 4.
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const std::uint8_t* p = row + x * 4;
    return Color4B{p[0], p[1], p[2], p[3]};
}

Color4B SoftwareRenderer::pixelAtDesign(Point designPoint) {
    // The pixel above and right of the point: a point on a pixel edge reads the pixel it starts.
    const Point pixel = designToPixels().apply(designPoint);
    // A y of 10.0 gives row 9 and 10.5 gives row 10; an x of 3.0 or 3.7 gives column 3.
    return pixelAt(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::ceil(pixel.y)) - 1);
}

bool SoftwareRenderer::savePng(const std::string& path) {
    flush();
    const bool saved = writePng(m_surface, path);
    if (!saved) log("SoftwareRenderer: cannot write %s: %s", path.c_str(), SDL_GetError());
    return saved;
}

}  // namespace eng
