/*
 * Shows a rectangle of a texture as one quad. The factories and setters all come down to two
 * pieces of state, the texture and its rect with rotation, trim offset and content size; draw
 * turns these into four corners and four texture coordinates for the renderer. Setting a rect
 * drops the current sprite frame, and getDisplayFrame builds a new one from the rect when asked.
 */
#include "engine/graphics/Sprite.h"

#include <utility>

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

// A picture that is missing (already named and counted) shows the cache's stand-in, so the
// player sees that something is missing where it should stand.
Sprite* Sprite::create(const std::string& imageName) {
    Texture2D* texture = TextureCache::shared().addImage(imageName);
    return createWithTexture(texture ? texture : TextureCache::shared().missingPicture());
}

Sprite* Sprite::create(const std::string& imageName, const Rect& rect) {
    if (Texture2D* texture = TextureCache::shared().addImage(imageName)) return createWithTexture(texture, rect);
    return createWithTexture(TextureCache::shared().missingPicture());
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = create();
    if (texture) sprite->initWithTexture(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    if (frame) sprite->initWithSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(frameName));
}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    m_texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return texture != nullptr;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setDisplayFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Texture2D* texture) {
    m_texture = texture;
    // Without a texture the rect becomes empty too, and with it the content size.
    setTextureRect(texture ? Rect(Point(), texture->getContentSize()) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    m_rect = rect;
    m_rotated = rotated;
    // Offset and frame described the previous picture. Callers that have their own must set them
    // after this call, as setDisplayFrame does.
    m_frameOffset = Point();
    m_frame.reset();
    setContentSize(untrimmedSize);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    // Null keeps the current picture, unlike setTexture, where null empties the sprite.
    if (!frame) return;
    RefPtr<SpriteFrame> keep(frame);  // the frame may be the one we drop below
    m_texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must follow setTextureRect, which clears both the offset and the frame.
    m_frameOffset = frame->getOffset();
    m_frame = std::move(keep);
}

SpriteFrame* Sprite::getDisplayFrame() const {
    // Built once and then reused until the rect changes. A sprite without a texture has no frame
    // to give, so the result is null.
    if (!m_frame && m_texture) {
        m_frame = SpriteFrame::create(m_texture.get(), m_rect, m_rotated, m_frameOffset, getContentSize());
        m_ownFrame = m_frame;
    }
    return m_frame.get();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares what is shown rather than the pointer, so an equal frame made separately also
    // counts. The original size is not compared.
    return frame && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect &&
           frame->isRotated() == m_rotated && frame->getOffset() == m_frameOffset;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) return;
    const Size content = getContentSize();
    const float width = m_rect.size.width;
    const float height = m_rect.size.height;
    // The trimmed picture sits at its offset from the centre of the untrimmed one; mirroring
    // mirrors the offset too.
    const float left = (m_flipX ? -m_frameOffset.x : m_frameOffset.x) + (content.width - width) / 2;
    // With a content height of 100, a trimmed height of 60 and an offset of 5, the bottom is 5 +
    // 20 = 25; flipped it is -5 + 20 = 15.
    const float bottom = (m_flipY ? -m_frameOffset.y : m_frameOffset.y) + (content.height - height) / 2;
    const Point corners[4] = {{left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}};

    const float textureWidth = static_cast<float>(m_texture->getPixelsWide());
    const float textureHeight = static_cast<float>(m_texture->getPixelsHigh());
    // A rotated rect at (10, 20) of size 30 x 50 covers 50 x 30 texture pixels: x from 10 to 60
    // and y from 20 to 50.
    const float spanX = m_rotated ? height : width;  // the rect's extent in the texture
    const float spanY = m_rotated ? width : height;
    float uLeft = m_rect.minX() / textureWidth;
    float uRight = (m_rect.minX() + spanX) / textureWidth;
    float vTop = m_rect.minY() / textureHeight;
    float vBottom = (m_rect.minY() + spanY) / textureHeight;
    Point texCoords[4];
    if (m_rotated) {
        // Packed a quarter turn clockwise: the picture's bottom edge runs down the left column.
        if (m_flipX) std::swap(vTop, vBottom);
        // Turned in the texture, the picture's horizontal axis runs along v and its vertical axis
        // along u, so each flip swaps the other pair than in the upright case.
        if (m_flipY) std::swap(uLeft, uRight);
        texCoords[0] = {uLeft, vTop};
        texCoords[1] = {uLeft, vBottom};
        texCoords[2] = {uRight, vBottom};
        texCoords[3] = {uRight, vTop};
    } else {
        if (m_flipX) std::swap(uLeft, uRight);
        if (m_flipY) std::swap(vTop, vBottom);
        // Corners go round from the bottom left with y up, while v grows downwards from the
        // image's top, so the two bottom corners take vBottom.
        texCoords[0] = {uLeft, vBottom};
        texCoords[1] = {uRight, vBottom};
        texCoords[2] = {uRight, vTop};
        texCoords[3] = {uLeft, vTop};
    }
    const Color3B tint = getDisplayedColor();
    // The geometry path has no shaders, so grey is a second picture rather than a colour filter.
    Texture2D* picture = m_grey ? TextureCache::shared().greyCopy(m_texture.get()) : m_texture.get();
    // The texture coordinates are fractions of the original texture's size, and they are used
    // unchanged for the grey copy.
    renderer.drawQuad(picture, nodeToWorld, corners, texCoords,
                      Color4B{tint.r, tint.g, tint.b, getDisplayedOpacity()}, m_blend);
}

}  // namespace eng
