#pragma once
#include <SDL.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/UILayer.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/LogCapture.h"

namespace vorn::test {

/// A layer that claims every touch, to see what reaches the layers below the UI.
class ClaimingLayer : public eng::Layer {
public:
    bool onTouchBegan(eng::Touch*) override {
        ++touchesBegan;
        return true;
    }
    int touchesBegan = 0;
};

/// A running scene with a UI layer in it, pictures made in memory, and finger helpers that
/// speak design points.
class UiFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        scene = runScene();
        uiLayer = eng::UILayer::create();
        scene->addChild(uiLayer, 1);
        eng::resetMissingAssetCount();
    }

    void TearDown() override {
        HeadlessFixture::TearDown();
        eng::SpriteFrameCache::shared().removeAllSpriteFrames();
        eng::TextureCache::shared().removeAllTextures();
    }

    /// A texture of one colour, cached under `name` (as if loaded from that file) and also
    /// available as the sprite frame `name`.
    static eng::Texture2D* registerPicture(const std::string& name, int width, int height, eng::Color4B color) {
        eng::Texture2D* texture = eng::Texture2D::createBlank(width, height);
        SDL_Surface* surface = texture->getSurface();
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        texture->markChanged();
        eng::TextureCache::shared().addTexture(name, texture);
        eng::SpriteFrameCache::shared().addSpriteFrame(
            eng::SpriteFrame::create(texture, eng::Rect(eng::Point(), texture->getContentSize())), name);
        return texture;
    }

    /// A layer that claims every touch, added under the UI layer at the given priority.
    ClaimingLayer* addClaimingLayer(int priority) {
        auto* layer = eng::createAutoreleased<ClaimingLayer>();
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        scene->addChild(layer, 0);
        return layer;
    }

    static void press(eng::Point at, int id = 1) { eng::TouchDispatcher::shared().dispatchBegan(id, at); }
    static void move(eng::Point to, int id = 1) { eng::TouchDispatcher::shared().dispatchMoved(id, to); }
    static void release(eng::Point at, int id = 1) { eng::TouchDispatcher::shared().dispatchEnded(id, at); }
    static void tap(eng::Point at) {
        press(at);
        release(at);
    }

    eng::Scene* scene = nullptr;
    eng::UILayer* uiLayer = nullptr;
};

}  // namespace vorn::test
