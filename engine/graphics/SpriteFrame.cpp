/*
 * Describes one picture within a texture, either from given geometry or as a whole image file.
 * Both factories go through init, which refuses a null texture.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/graphics/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Point offset, Size originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& imageName) {
    Texture2D* texture = TextureCache::shared().addImage(imageName);
    if (!texture) return nullptr;
    return create(texture, Rect(Point(), texture->getContentSize()));
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Point offset, Size originalSize) {
    if (!texture) return false;
    m_texture = texture;
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    // Both sides must be positive: an original size of 40 x 0 is replaced as a whole by the rect's
    // size.
    m_originalSize = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    return true;
}

}  // namespace eng
