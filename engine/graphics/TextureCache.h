#pragma once
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

/// Loaded images by asset name, so every sprite of a file shares one texture.
/// The cache holds one reference to each texture until it is removed.
class TextureCache {
public:
    static TextureCache& shared();

    /// The texture of the image file (an asset name or absolute path), loaded on first use;
    /// null (logged and counted) when it is missing or corrupt.
    Texture2D* addImage(const std::string& name);
    /// Registers a made texture (a render texture, a generated image) under a name.
    void addTexture(const std::string& name, Texture2D* texture);
    /// Null when nothing is cached under the name; never loads.
    Texture2D* textureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    std::size_t count() const { return m_textures.size(); }

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
};

}  // namespace eng
