#include "engine/graphics/TextureCache.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = textureForKey(name)) return cached;
    Texture2D* texture = Texture2D::createWithFile(name);
    if (texture) m_textures[name] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& name, Texture2D* texture) {
    if (texture) m_textures[name] = texture;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) { m_textures.erase(name); }

void TextureCache::removeAllTextures() { m_textures.clear(); }

}  // namespace eng
