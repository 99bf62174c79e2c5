#include "engine/graphics/TextureUploads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

namespace {

std::vector<TextureUploads*>& liveUploads() {
    static std::vector<TextureUploads*> all;
    return all;
}

}  // namespace

TextureUploads::TextureUploads(SDL_Renderer* renderer) : m_renderer(renderer) { liveUploads().push_back(this); }

TextureUploads::~TextureUploads() {
    auto& all = liveUploads();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    for (auto& entry : m_uploads) SDL_DestroyTexture(entry.second.texture);
}

SDL_Texture* TextureUploads::textureFor(const Texture2D& texture) {
    Upload& upload = m_uploads[texture.getId()];
    if (upload.texture && upload.version == texture.getVersion()) return upload.texture;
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
        SDL_DestroyTexture(upload.texture);
        upload.texture = nullptr;
    }
    upload.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.getPixelsWide(), texture.getPixelsHigh());
    if (!upload.texture) {
        logOnce("Renderer: cannot upload a texture: " + std::string(SDL_GetError()));
        m_uploads.erase(texture.getId());
        return nullptr;
    }
    SDL_UpdateTexture(upload.texture, nullptr, texture.getSurface()->pixels, texture.getSurface()->pitch);
    SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
    upload.version = texture.getVersion();
    return upload.texture;
}

void TextureUploads::textureDied(std::uint64_t textureId) {
    for (TextureUploads* uploads : liveUploads()) {
        auto found = uploads->m_uploads.find(textureId);
        if (found == uploads->m_uploads.end()) continue;
        SDL_DestroyTexture(found->second.texture);
        uploads->m_uploads.erase(found);
    }
}

}  // namespace eng
