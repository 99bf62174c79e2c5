#pragma once
#include <string>

#include "engine/graphics/SdlRenderer.h"

struct SDL_Surface;

namespace eng {

/// The headless target: the same SDL drawing code on SDL's software renderer over a surface in
/// memory, so frames can be probed pixel by pixel and saved as PNG without a window or video driver.
class SoftwareRenderer : public SdlRenderer {
public:
    /// An RGBA target of the size in pixels, the design size filling it.
    SoftwareRenderer(int widthPixels, int heightPixels, Size designSize = Size(480, 800));
    /// Draws into `target` (RGBA32, not owned, must outlive this object).
    SoftwareRenderer(SDL_Surface* target, Size designSize);
    ~SoftwareRenderer() override;

    /// False when SDL could not make the surface or the renderer; drawing then does nothing.
    bool isValid() const { return getSdlRenderer() != nullptr; }
    SDL_Surface* getSurface() const { return m_surface; }
    int getWidth() const;
    int getHeight() const;
    /// The pixel at column x, row y (row 0 at the top); transparent black outside.
    Color4B pixelAt(int x, int y);
    /// The pixel under a design point (y up), as drawn with the current mapping.
    Color4B pixelAtDesign(Point designPoint);
    /// Writes the target as PNG; false and a log line on failure.
    bool savePng(const std::string& path);

protected:
    SDL_Surface* pixelsDrawnInto() const override { return m_surface; }

private:
    SoftwareRenderer(SDL_Surface* target, bool ownsSurface, Size designSize);

    SDL_Surface* m_surface;
    bool m_ownsSurface;
};

}  // namespace eng
