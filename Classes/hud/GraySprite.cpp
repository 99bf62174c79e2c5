/*
 * Looks the frame up in the shared cache and skips initialising the sprite when it is missing, so
 * callers get null only if creation itself fails.
 */
#include "Classes/hud/GraySprite.h"

#include "engine/graphics/SpriteFrameCache.h"

GraySprite* GraySprite::createWithSpriteFrameName(const std::string& name) {
    GraySprite* sprite = eng::createAutoreleased<GraySprite>();
    if (!sprite) return nullptr;
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().spriteFrameByName(name)) sprite->initWithSpriteFrame(frame);
    return sprite;
}
