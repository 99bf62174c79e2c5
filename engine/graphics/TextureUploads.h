#pragma once
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture2D;

/// The copies of textures that one SDL renderer holds, re-uploaded when a texture's pixels
/// change and dropped when the texture dies. Lives exactly as long as its renderer.
class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* renderer);
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    /// The renderer's copy of `texture`, uploaded or refreshed as needed; null when SDL refuses.
    SDL_Texture* textureFor(const Texture2D& texture);

    /// Called by a dying texture: every live renderer frees its copy.
    static void textureDied(std::uint64_t textureId);

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };

    SDL_Renderer* m_renderer;
    std::unordered_map<std::uint64_t, Upload> m_uploads;
};

}  // namespace eng
