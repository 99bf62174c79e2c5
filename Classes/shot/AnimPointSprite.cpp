/*
 * Builds a sprite from a cached image and pairs its fade-in with a flag that callers can poll.
 */
#include "Classes/shot/AnimPointSprite.h"

#include "engine/actions/FadeIn.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

AnimPointSprite* AnimPointSprite::createWithName(const std::string& file) {
    auto* dot = new AnimPointSprite();
    if (!dot->initWithName(file)) {
        dot->release();
        return nullptr;
    }
    dot->autorelease();
    return dot;
}

bool AnimPointSprite::initWithName(const std::string& file) {
    eng::Texture2D* texture = eng::TextureCache::shared().addImage(file);
    if (!texture || !init()) return false;
    setTexture(texture);
    return true;
}

void AnimPointSprite::showShowAction(float duration) {
    // Set before the fade has run, so the dot already counts as showing while it is still nearly
    // transparent.
    m_isShowing = true;
    runAction(eng::FadeIn::create(duration));
}
