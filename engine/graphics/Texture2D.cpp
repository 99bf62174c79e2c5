#include "engine/graphics/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/TextureUploads.h"
#include "engine/io/FileUtils.h"

namespace eng {

namespace {

std::uint64_t nextTextureId() {
    static std::uint64_t last = 0;
    return ++last;
}

SDL_Surface* toRgba(SDL_Surface* surface) {
    return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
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
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!decoded) {
        reportMissingAsset("image (" + std::string(IMG_GetError()) + ")", name);
        return nullptr;
    }
    SDL_Surface* rgba = toRgba(decoded);
    SDL_FreeSurface(decoded);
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
    return true;
}

Texture2D::~Texture2D() {
    TextureUploads::textureDied(m_id);
    SDL_FreeSurface(m_surface);
}

Color4B Texture2D::pixelAt(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B{0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const std::uint8_t* p = row + x * 4;
    return Color4B{p[0], p[1], p[2], p[3]};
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
    const bool saved = IMG_SavePNG(out, path.c_str()) == 0;
    if (!saved) log("Texture2D: cannot write %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(flipped);
    return saved;
}

}  // namespace eng
