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

}  // namespace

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
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = IMG_LoadPNG_RW(source);
    SDL_RWclose(source);
    if (!decoded) {
        reportMissingAsset("image (" + std::string(IMG_GetError()) + ")", name);
        return nullptr;
    }
    // A PNG with alpha decodes as RGBA already; only other kinds need converting.
    SDL_Surface* rgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32 ? decoded : toRgba(decoded);
    if (rgba != decoded) SDL_FreeSurface(decoded);
    if (!rgba) {
        reportMissingAsset("image (unsupported pixels)", name);
        return nullptr;
    }
    return createAutoreleased<Texture2D>(rgba, path);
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
    m_width = ownedRgbaSurface->w;
    m_height = ownedRgbaSurface->h;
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
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B{0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const std::uint8_t* p = row + x * 4;
    return Color4B{p[0], p[1], p[2], p[3]};
}

void Texture2D::setPixelAt(int x, int y, Color4B color) {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    auto* row = static_cast<std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    std::uint8_t* p = row + x * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Texture2D::saveToPng(const std::string& path, bool flipRows) const {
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
