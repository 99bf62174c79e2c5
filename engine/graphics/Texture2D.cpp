#include "engine/graphics/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/PngWriter.h"
#include "engine/graphics/TextureUploads.h"
#include "engine/io/FileUtils.h"

namespace eng {

namespace {

std::uint64_t nextTextureId() {
    static std::uint64_t last = 0;
    return ++last;
}

long g_liveTextures = 0;
long long g_liveTextureBytes = 0;

long long pixelBytes(const SDL_Surface* surface) {
    return surface ? static_cast<long long>(surface->pitch) * surface->h : 0;
}

SDL_Surface* toRgba(SDL_Surface* surface) {
    return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
}

// Both RGBA32 of the same size.
void copyRows(const SDL_Surface& from, SDL_Surface& to) {
    const auto rowBytes = static_cast<std::size_t>(from.w) * 4;
    for (int y = 0; y < from.h; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch,
                    static_cast<const std::uint8_t*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * from.pitch, rowBytes);
    }
}

// Far beyond any picture of the game (its sheets are 1024 wide), small enough that decoding
// one can never exhaust memory.
constexpr std::uint32_t kMaxPictureSide = 4096;

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Checks the outline of a PNG before the decoder sees it: the signature, a header chunk first
// with a size in range, and every chunk length within the bytes that follow it, up to the end
// chunk. The decoder trusts those lengths and would wait for bytes that never come. False, with
// the reason, for anything else (other formats included: pictures are PNG only).
bool checkPngOutline(const std::vector<unsigned char>& bytes, std::string& problem) {
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
    constexpr std::size_t kHeaderLength = 13;
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        problem = "not a PNG file";
        return false;
    }
    std::size_t at = sizeof kSignature;
    for (bool first = true;; first = false) {
        if (bytes.size() - at < kChunkFrame) {
            problem = "PNG cut short";
            return false;
        }
        const std::uint32_t length = bigEndian32(&bytes[at]);
        const unsigned char* type = &bytes[at + 4];
        if (length > bytes.size() - at - kChunkFrame) {
            problem = "PNG chunk longer than the file";
            return false;
        }
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != kHeaderLength) {
                problem = "PNG without a header chunk";
                return false;
            }
            const std::uint32_t width = bigEndian32(type + 4);
            const std::uint32_t height = bigEndian32(type + 8);
            if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
                problem = "PNG of " + std::to_string(width) + "x" + std::to_string(height) + " pixels; at most " +
                          std::to_string(kMaxPictureSide) + " a side";
                return false;
            }
        }
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += kChunkFrame + length;
    }
}

// The pixels of a PNG whose outline was checked, as RGBA32; null, with the reason, when they
// cannot be decoded.
SDL_Surface* decodePng(const std::vector<unsigned char>& bytes, std::string& problem) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = IMG_LoadPNG_RW(source);
    SDL_RWclose(source);
    if (!decoded) {
        problem = IMG_GetError();
        return nullptr;
    }
    // A PNG with alpha decodes as RGBA already; only other kinds need converting.
    SDL_Surface* rgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32 ? decoded : toRgba(decoded);
    if (rgba != decoded) SDL_FreeSurface(decoded);
    if (!rgba) problem = "unsupported pixels";
    return rgba;
}

bool g_decodeOnFirstUse = false;

}  // namespace

void Texture2D::setDecodeOnFirstUse(bool later) { g_decodeOnFirstUse = later; }

Texture2D* Texture2D::createWithFile(const std::string& name) {
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    if (path.empty()) {
        reportMissingAsset("image", name);
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    if (!FileUtils::shared().readBytes(path, bytes)) {
        reportMissingAsset("image", name);
        return nullptr;
    }
    std::string problem;
    if (!checkPngOutline(bytes, problem)) {
        reportMissingAsset("image (" + problem + ")", name);
        return nullptr;
    }
    if (g_decodeOnFirstUse) {
        constexpr std::size_t kSizeAt = 16;  // the header chunk's width and height
        auto* texture = createAutoreleased<Texture2D>(nullptr, path);
        texture->m_width = static_cast<int>(bigEndian32(&bytes[kSizeAt]));
        texture->m_height = static_cast<int>(bigEndian32(&bytes[kSizeAt + 4]));
        return texture;
    }
    SDL_Surface* rgba = decodePng(bytes, problem);
    if (!rgba) {
        reportMissingAsset("image (" + problem + ")", name);
        return nullptr;
    }
    return createAutoreleased<Texture2D>(rgba, path);
}

SDL_Surface* Texture2D::getSurface() const {
    if (!m_surface && !m_path.empty()) decodeNow();
    return m_surface;
}

// A picture whose pixels were put off until now. Its file was sound when it was made; should
// its pixels fail to decode after all, it stays transparent, with one log line.
void Texture2D::decodeNow() const {
    std::vector<unsigned char> bytes;
    std::string problem = "unreadable";
    SDL_Surface* rgba = FileUtils::shared().readBytes(m_path, bytes) ? decodePng(bytes, problem) : nullptr;
    if (!rgba || rgba->w != m_width || rgba->h != m_height) {
        log("Texture2D: %s: %s; shown transparent", m_path.c_str(), rgba ? "its size changed" : problem.c_str());
        SDL_FreeSurface(rgba);
        rgba = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!rgba) return;
        SDL_FillRect(rgba, nullptr, 0);
    }
    m_surface = rgba;
    g_liveTextureBytes += pixelBytes(m_surface);
}

bool Texture2D::movePixelsTo(void* memory, int pitch) const {
    if (m_pixelsElsewhere || m_pixelsInPlace || !memory || !getSurface()) return false;
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(memory, m_width, m_height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    if (!view) return false;
    copyRows(*m_surface, *view);
    replaceSurface(view);
    m_pixelsElsewhere = true;
    return true;
}

void Texture2D::takePixelsBack() const {
    if (!m_pixelsElsewhere) return;
    m_pixelsElsewhere = false;
    // A picture as its file has it is decoded again when next asked for (a renderer that goes at
    // the end of a run would otherwise copy back every picture it drew).
    if (!m_path.empty() && m_version == 0) {
        replaceSurface(nullptr);
        return;
    }
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (own) {
        copyRows(*m_surface, *own);
    } else {
        // A picture from a file decodes again on its next use; a made one is lost.
        log("Texture2D: no memory to take back the pixels of %s", m_path.empty() ? "a made picture" : m_path.c_str());
    }
    replaceSurface(own);
}

void Texture2D::keepPixelsInPlace() {
    takePixelsBack();
    m_pixelsInPlace = true;
}

void Texture2D::replaceSurface(SDL_Surface* surface) const {
    g_liveTextureBytes += pixelBytes(surface) - pixelBytes(m_surface);
    SDL_FreeSurface(m_surface);
    m_surface = surface;
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = surface ? toRgba(surface) : nullptr;
    if (!rgba) {
        log("Texture2D: cannot convert a surface to RGBA");
        return nullptr;
    }
    return createAutoreleased<Texture2D>(rgba, std::string());
}

Texture2D* Texture2D::createBlank(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return nullptr;
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return nullptr;
    SDL_FillRect(rgba, nullptr, 0);
    return createAutoreleased<Texture2D>(rgba, std::string());
}

bool Texture2D::init(SDL_Surface* ownedRgbaSurface, std::string path) {
    m_surface = ownedRgbaSurface;
    m_width = ownedRgbaSurface ? ownedRgbaSurface->w : 0;
    m_height = ownedRgbaSurface ? ownedRgbaSurface->h : 0;
    m_id = nextTextureId();
    m_path = std::move(path);
    ++g_liveTextures;
    g_liveTextureBytes += pixelBytes(m_surface);
    return true;
}

Texture2D::~Texture2D() {
    if (m_id != 0) {
        --g_liveTextures;
        g_liveTextureBytes -= pixelBytes(m_surface);
    }
    TextureUploads::textureDied(m_id);
    SDL_FreeSurface(m_surface);
}

long Texture2D::liveCount() { return g_liveTextures; }

long long Texture2D::liveBytes() { return g_liveTextureBytes; }

Color4B Texture2D::pixelAt(int x, int y) const {
    if (!getSurface() || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B{0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const std::uint8_t* p = row + x * 4;
    return Color4B{p[0], p[1], p[2], p[3]};
}

void Texture2D::setPixelAt(int x, int y, Color4B color) {
    if (!getSurface() || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    auto* row = static_cast<std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    std::uint8_t* p = row + x * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Texture2D::saveToPng(const std::string& path, bool flipRows) const {
    if (!getSurface()) return false;
    SDL_Surface* out = m_surface;
    SDL_Surface* flipped = nullptr;
    if (flipRows) {
        flipped = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!flipped) return false;
        for (int y = 0; y < m_height; ++y) {
            std::memcpy(static_cast<std::uint8_t*>(flipped->pixels) + y * flipped->pitch,
                        static_cast<const std::uint8_t*>(m_surface->pixels) + (m_height - 1 - y) * m_surface->pitch,
                        static_cast<std::size_t>(m_width) * 4);
        }
        out = flipped;
    }
    const bool saved = writePng(out, path);
    if (!saved) log("Texture2D: cannot write %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(flipped);
    return saved;
}

}  // namespace eng
