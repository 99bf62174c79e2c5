#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;

namespace eng {

/// An image in memory, kept as CPU pixels (RGBA, 8 bits each, straight alpha) so that headless
/// runs need no window; each renderer uploads it on first use. Row 0 is the top of the image and
/// texture coordinate v grows downwards. A software renderer may keep the pixels for it (see
/// `movePixelsTo`), so that a picture drawn in software is held once, not twice.
class Texture2D : public Ref {
public:
    /// Decodes the PNG found for `name` through the file search paths. A missing or corrupt file,
    /// one in another format, or a picture more than 4096 pixels wide or high gives null, one log
    /// line and a missing-asset count.
    static Texture2D* createWithFile(const std::string& name);
    /// While on, `createWithFile` reads only a picture's size and decodes its pixels when they are
    /// first asked for (runs that draw nothing then never decode); its file's outline is still
    /// checked at once.
    static void setDecodeOnFirstUse(bool later);
    /// Copies `surface` (any pixel format); null when the conversion fails.
    static Texture2D* createWithSurface(SDL_Surface* surface);
    /// A transparent black image of the size; null for an empty size.
    static Texture2D* createBlank(int widthPixels, int heightPixels);
    ~Texture2D() override;
    /// Textures alive in the process right now (cached or not), and the bytes of their pixels.
    static long liveCount();
    static long long liveBytes();

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    /// The size in points: one point per pixel.
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    /// Transparent black outside the image.
    Color4B pixelAt(int x, int y) const;
    /// Writes one pixel (nothing outside the image); call `markChanged` when done writing.
    void setPixelAt(int x, int y, Color4B color);
    /// The pixels, RGBA32; the surface stays owned by the texture. Call `markChanged` after
    /// writing into it so that renderers upload it again. Keep the pointer no longer than the
    /// call at hand: it changes when the pixels move (unless `keepPixelsInPlace`).
    SDL_Surface* getSurface() const;
    /// Copies the pixels into `memory` (the same size, `pitch` bytes a row, owned by the caller,
    /// who draws from it) and frees its own: from now on they are read and written there, until
    /// `takePixelsBack`. Where the pixels are kept is no part of the picture, hence const. False,
    /// with nothing changed, when they are kept elsewhere already, are held in place or do not exist.
    bool movePixelsTo(void* memory, int pitch) const;
    /// Copies the pixels moved out back into memory of its own (a picture unchanged since it was
    /// read from its file lets them go instead, to decode again on next use); call it before the
    /// memory they were moved to is freed. Nothing when they were not moved.
    void takePixelsBack() const;
    /// Whether the pixels are in memory now (not when decoding waits for first use).
    bool arePixelsDecoded() const { return m_surface != nullptr; }
    /// Whether `movePixelsTo` put the pixels in someone else's memory.
    bool arePixelsElsewhere() const { return m_pixelsElsewhere; }
    /// From now on the surface stays where it is (something draws into it by its pointer); pixels
    /// moved out come back first.
    void keepPixelsInPlace();
    void markChanged() { ++m_version; }
    /// Goes up whenever the pixels change.
    std::uint64_t getVersion() const { return m_version; }
    /// Unique for the life of the process, never reused (renderers key their uploads by it).
    std::uint64_t getId() const { return m_id; }
    /// The file it was loaded from; empty for made textures.
    const std::string& getPath() const { return m_path; }
    /// Writes the pixels as PNG; false (and a log line) when the file cannot be written.
    bool saveToPng(const std::string& path, bool flipRows = false) const;

    bool init(SDL_Surface* ownedRgbaSurface, std::string path);

private:
    Texture2D() = default;
    void decodeNow() const;
    /// Frees the surface held (only the view, when the pixels are elsewhere) for `surface`.
    void replaceSurface(SDL_Surface* surface) const;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    mutable SDL_Surface* m_surface = nullptr;  // null until decoded when decoding waits for first use
    mutable bool m_pixelsElsewhere = false;    // m_surface only points into memory lent by movePixelsTo
    bool m_pixelsInPlace = false;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_version = 0;
    std::uint64_t m_id = 0;
    std::string m_path;
};

}  // namespace eng
