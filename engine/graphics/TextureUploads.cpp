/*
 * Keeps, for one renderer, the SDL texture that stands for each Texture2D, found by the picture's
 * id. textureFor returns the one it has while that is current, writes changed pixels into it if
 * the size still fits, and otherwise makes a new one. A new one comes from takeOverPixels, where
 * the SDL texture's memory becomes the picture's only pixels, or failing that from uploadCopy.
 * Each instance enters itself in a process-wide list, through which textureDied reaches them all.
 */
#include "engine/graphics/TextureUploads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

namespace {

// The pointers are not owned: the constructor adds its object and the destructor must take it out
// again.
std::vector<TextureUploads*>& liveUploads() {
    static std::vector<TextureUploads*> all;
    return all;
}

// SDL's software renderer draws an RGBA32 texture straight from pixels it keeps for the texture's
// whole life, and locking a streaming one hands out those very pixels.
bool drawsFromPixelsItHandsOut(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    const Uint32* formats = info.texture_formats;
    // The software flag alone is not enough: for a format the renderer lacks, SDL converts into a
    // second texture, and the locked memory would not be what it draws from.
    return std::find(formats, formats + info.num_texture_formats, Uint32{SDL_PIXELFORMAT_RGBA32}) !=
           formats + info.num_texture_formats;
}

}  // namespace

TextureUploads::TextureUploads(SDL_Renderer* renderer)
    : m_renderer(renderer), m_canHoldPixels(drawsFromPixelsItHandsOut(renderer)) {
    liveUploads().push_back(this);
}

TextureUploads::~TextureUploads() {
    auto& all = liveUploads();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    for (auto& entry : m_uploads) {
        // Pixels go back first, because destroying the SDL texture frees the memory they are in.
        if (entry.second.pixelsOf) entry.second.pixelsOf->takePixelsBack();
        SDL_DestroyTexture(entry.second.texture);
    }
}

SDL_Texture* TextureUploads::textureFor(const Texture2D& texture) {
    Upload& upload = m_uploads[texture.getId()];
    if (upload.pixelsOf && !texture.arePixelsElsewhere()) upload.pixelsOf = nullptr;  // taken back: a copy now
    // Pixels held here are drawn as they are written: nothing to upload again.
    if (upload.texture && (upload.pixelsOf || upload.version == texture.getVersion())) {
        // Kept in step even when nothing is uploaded: if the pixels are taken back later and the
        // version has not moved, this texture still counts as current.
        upload.version = texture.getVersion();
        return upload.texture;
    }
    if (upload.texture) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(upload.texture, nullptr, nullptr, &width, &height);
        const bool sameSize = width == texture.getPixelsWide() && height == texture.getPixelsHigh();
        if (sameSize && SDL_UpdateTexture(upload.texture, nullptr, texture.getSurface()->pixels,
                                          texture.getSurface()->pitch) == 0) {
            upload.version = texture.getVersion();
            return upload.texture;
        }
        // Only a separate copy gets this far, as one holding the picture's own pixels was returned
        // above, so no picture loses its pixels here.
        SDL_DestroyTexture(upload.texture);
        upload.texture = nullptr;
    }
    upload.texture = takeOverPixels(texture);
    if (upload.texture) {
        upload.pixelsOf = &texture;
    } else {
        upload.texture = uploadCopy(texture);
    }
    if (!upload.texture) {
        // Erasing leaves no empty entry behind, but it also ends the life of `upload`, which must
        // not be touched afterwards.
        m_uploads.erase(texture.getId());
        return nullptr;
    }
    SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
    upload.version = texture.getVersion();
    return upload.texture;
}

SDL_Texture* TextureUploads::takeOverPixels(const Texture2D& texture) {
    // Pixels can live in one place only, so a second renderer finds them elsewhere and falls back
    // to a copy.
    if (!m_canHoldPixels || texture.arePixelsElsewhere() || !texture.getSurface()) return nullptr;
    SDL_Texture* held = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          texture.getPixelsWide(), texture.getPixelsHigh());
    void* pixels = nullptr;
    int pitch = 0;
    if (held && SDL_LockTexture(held, nullptr, &pixels, &pitch) == 0) {
        SDL_UnlockTexture(held);  // a no-op for this renderer: the pixels stay where they are
        if (texture.movePixelsTo(pixels, pitch)) return held;
    }
    SDL_DestroyTexture(held);
    return nullptr;
}

SDL_Texture* TextureUploads::uploadCopy(const Texture2D& texture) {
    SDL_Texture* copy = texture.getSurface() ? SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                                                 SDL_TEXTUREACCESS_STATIC, texture.getPixelsWide(),
                                                                 texture.getPixelsHigh())
                                             : nullptr;
    if (!copy) {
        logOnce("Renderer: cannot upload a texture: " + std::string(SDL_GetError()));
        return nullptr;
    }
    SDL_UpdateTexture(copy, nullptr, texture.getSurface()->pixels, texture.getSurface()->pitch);
    return copy;
}

void TextureUploads::textureDied(std::uint64_t textureId) {
    for (TextureUploads* uploads : liveUploads()) {
        auto found = uploads->m_uploads.find(textureId);
        if (found == uploads->m_uploads.end()) continue;
        // Pixels held here are not handed back, since the picture they belong to is going away.
        SDL_DestroyTexture(found->second.texture);
        uploads->m_uploads.erase(found);
    }
}

}  // namespace eng
