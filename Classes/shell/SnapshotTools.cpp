/*
 * Draws the running scene into a texture and rebuilds it as a still backdrop for a popup.
 * pushScene gets the backdrop from getLayerFromShoot, which takes its sprite from
 * getSpriteFromShoot, which in turn calls screenShoot. The texture is sized in window pixels and
 * the sprite is scaled back by the same factors, so both ends must use windowScale. With no
 * running scene the chain still yields a layer, holding the veil alone.
 */
#include "Classes/shell/SnapshotTools.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"

namespace {

constexpr eng::Size kScreen(480, 800);
constexpr std::uint8_t kVeilAlpha = 160;
enum SnapshotZ { kShotZ = 1, kVeilZ = 2, kPopupZ = 3 };

// Window pixels per design point (the render texture draws at window resolution); 1 without a window.
eng::Point windowScale() {
    const eng::Size frame = eng::Director::shared().getFrameSize();
    const eng::Size design = eng::Director::shared().getWinSize();
    // Without this guard a zero frame would give a scale of 0, and getLayerFromShoot divides by
    // the scale.
    if (frame.width <= 0 || frame.height <= 0) return {1, 1};
    return {frame.width / design.width, frame.height / design.height};
}

void pinBottomLeft(eng::Node* node) {
    node->setAnchorPoint(eng::Point(0, 0));
    node->setPosition(eng::Point(0, 0));
}

}  // namespace

eng::RenderTexture* SnapshotTools::screenShoot() {
    if (!eng::Director::shared().getRunningScene()) {
        eng::logOnce("screen shot asked for with no running scene");
        return nullptr;
    }
    const eng::Size visible = eng::Director::shared().getVisibleSize();
    const eng::Point scale = windowScale();
    // With a visible width of 480 and a 720-pixel frame over a 480-point design, the factor is 1.5
    // and the texture 720 wide; rounding keeps a product such as 719.9999 from being cut to 719.
    eng::RenderTexture* shot = eng::RenderTexture::create(static_cast<int>(std::lround(visible.width * scale.x)),
                                                          static_cast<int>(std::lround(visible.height * scale.y)));
    if (shot) shot->drawRunningScene();
    return shot;
}

eng::Sprite* SnapshotTools::getSpriteFromShoot() {
    eng::RenderTexture* shot = screenShoot();
    if (!shot) return nullptr;
    eng::Sprite* sprite = eng::Sprite::createWithTexture(shot->getTexture());
    pinBottomLeft(sprite);
    sprite->setFlipY(true);  // render textures keep their rows bottom-up
    return sprite;
}

// The shot is at window resolution, so it is scaled back to design points; the veil already is.
eng::Layer* SnapshotTools::getLayerFromShoot() {
    eng::Layer* layer = eng::Layer::create();
    layer->setContentSize(kScreen);
    pinBottomLeft(layer);

    if (eng::Sprite* shot = getSpriteFromShoot()) {
        const eng::Point scale = windowScale();
        // At a factor of 1.5 the sprite shrinks to 2/3, so 720 texels cover 480 points again.
        shot->setScaleX(1 / scale.x);
        shot->setScaleY(1 / scale.y);
        layer->addChild(shot, kShotZ);
    }
    eng::ColorLayer* veil = eng::ColorLayer::create(eng::Color4B{0, 0, 0, kVeilAlpha}, kScreen.width, kScreen.height);
    pinBottomLeft(veil);
    layer->addChild(veil, kVeilZ);
    return layer;
}

void SnapshotTools::pushScene(eng::Node* layer) {
    // The shot has to be taken before the push, while the game's scene is still the running one.
    eng::Layer* frozen = getLayerFromShoot();
    if (layer) frozen->addChild(layer, kPopupZ);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(frozen);
    eng::Director::shared().pushScene(scene);
}

bool SnapshotTools::saveImage(eng::RenderTexture* texture, const std::string& file) {
    if (!texture) return false;
    if (texture->saveToFile(file)) return true;
    eng::log("could not save the screen shot to %s", file.c_str());
    return false;
}
