#pragma once
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture2D;

/// The copies of textures that one SDL renderer holds, re-uploaded when a texture's pixels
/// change and dropped when the texture dies. Lives exactly as long as its renderer.
/// A software renderer draws from memory of its own that the CPU can read and write: there the
/// copy becomes the texture's only pixels (`Texture2D::movePixelsTo`), so a picture is held once,
/// and they go back to the texture when this object goes first.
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
        const Texture2D* pixelsOf = nullptr;  // the texture whose only pixels this copy holds
    };

    /// A copy that holds the texture's pixels from now on; null when this renderer cannot.
    SDL_Texture* takeOverPixels(const Texture2D& texture);
    /// A copy of the texture's pixels that stays apart from them.
    SDL_Texture* uploadCopy(const Texture2D& texture);

    SDL_Renderer* m_renderer;
    bool m_canHoldPixels = false;
    std::unordered_map<std::uint64_t, Upload> m_uploads;
};

}  // namespace eng
