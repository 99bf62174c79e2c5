#include "Classes/shell/AnimationEngine.h"

#include "Classes/shell/AnimatePacker.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

// Later packs may reuse frames of earlier ones' sheets, so the order matters.
constexpr const char* kGamePacks[] = {
    "gears/gear_anim01.xml",       "gears/gear_anim03.xml",   "gears/gear_anim04.xml",
    "scene/scene_animation01.xml", "effects/effect_anim.xml", "stones/stone_anim02.xml",
    "stones/stone_anim01.xml",     "enemys/enemy_images02.xml", "enemys/enemy_animations.xml",
};
constexpr char kDropItemsSheet[] = "dropitems/dropitems.plist";

}  // namespace

// The art ships as PNG only, so there is no compressed-texture alpha mode to set up.
bool AnimationEngine::init() { return true; }

void AnimationEngine::loadAnimation(int kind) {
    switch (kind) {
    case kGameAnimations: loadGameAnimation(); break;
    case kCoverAnimations: loadCoverAnimation(); break;
    default: break;
    }
}

void AnimationEngine::loadGameAnimation() {
    AnimatePacker* packer = AnimatePacker::getInstance();
    for (const char* pack : kGamePacks) packer->loadAnimations(pack);
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile(kDropItemsSheet);
}

// The cover screen has no animations of its own.
void AnimationEngine::loadCoverAnimation() {}

eng::Animate* AnimationEngine::getAnimateByName(const std::string& name) const {
    // Every name the game plays must come from one of the packs: a miss is a missing asset.
    eng::AnimationCache& cache = eng::AnimationCache::shared();
    if (cache.hasAnimation(name)) return eng::Animate::create(cache.animationByName(name));
    eng::reportMissingAsset("animation", name);
    return nullptr;
}
