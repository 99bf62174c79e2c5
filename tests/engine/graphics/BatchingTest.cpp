/*
 * Measures what a scene costs by visiting its nodes with a renderer that only has its draw calls
 * and quads read back. Neighbouring quads share a draw call as long as texture, blend mode and
 * clip stay the same. The tests build small trees that keep or break one of these conditions and
 * compare the counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/NullRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

namespace vorn::test {
namespace {

// Draws one whole frame and reads the count after endFrame, when the frame is complete. The
// renderer belongs to the caller, which can then ask it for the quads of the same frame.
int drawCalls(eng::Node* root, eng::NullRenderer& renderer) {
    renderer.beginFrame();
    root->visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    return renderer.getDrawCalls();
}

TEST_F(GraphicsTest, ThousandSpritesOfOneTextureAreOneDrawCall) {
    eng::Texture2D* sheet = paintTexture(8, 8, [](int, int) { return kWhite; });
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::createWithTexture(sheet, 1000);
    for (int i = 0; i < 1000; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(sheet);
        sprite->setPosition(static_cast<float>(i % 480), static_cast<float>(i / 2));
        sprite->setRotation(static_cast<float>(i));
        // The opacity runs from 1 to 255 and never reaches 0, since a sprite of opacity 0 is not
        // sent and would lower the quad count below 1000.
        sprite->setOpacity(static_cast<std::uint8_t>(1 + i % 255));
        // Seven z orders shuffle the drawing order; with one shared texture this must not split
        // the batch.
        batch->addChild(sprite, i % 7);
    }
    eng::NullRenderer renderer;
    EXPECT_EQ(drawCalls(batch, renderer), 1);
    EXPECT_EQ(renderer.getQuads(), 1000);
}

TEST_F(GraphicsTest, BatchesBreakWhereTextureBlendOrClipChange) {
    eng::Texture2D* a = paintTexture(4, 4, [](int, int) { return kRed; });
    eng::Texture2D* b = paintTexture(4, 4, [](int, int) { return kBlue; });
    eng::Node* root = eng::Node::create();
    root->addChild(eng::Sprite::createWithTexture(a));
    root->addChild(eng::Sprite::createWithTexture(a));
    root->addChild(eng::Sprite::createWithTexture(b));  // 2
    eng::Sprite* glow = eng::Sprite::createWithTexture(b);
    glow->setBlendMode(eng::BlendMode::Additive);
    root->addChild(glow);                                // 3
    eng::ClippingNode* clip = eng::ClippingNode::create(eng::Rect(0, 0, 10, 10));
    clip->addChild(eng::Sprite::createWithTexture(b));
    root->addChild(clip);                                // 4
    // Same texture and blend mode as the sprite inside the clip, so the change of clip alone
    // causes the fifth draw call.
    root->addChild(eng::Sprite::createWithTexture(b));   // 5: the clip ended
    eng::NullRenderer renderer;
    EXPECT_EQ(drawCalls(root, renderer), 5);
    // The two sprites of texture a share the first call, so six quads make five calls.
    EXPECT_EQ(renderer.getQuads(), 6);
}

// A sprite faded out to nothing changes no pixel, laid over or added: it reaches no backend and
// does not split the batch of the sprites around it.
TEST_F(GraphicsTest, FadedOutSpritesAreNotSentAndKeepTheBatchWhole) {
    eng::Texture2D* a = paintTexture(4, 4, [](int, int) { return kRed; });
    eng::Texture2D* b = paintTexture(4, 4, [](int, int) { return kBlue; });
    for (const eng::BlendMode blend : {eng::BlendMode::Alpha, eng::BlendMode::Additive}) {
        eng::Node* root = eng::Node::create();
        root->addChild(eng::Sprite::createWithTexture(a));
        // It has another texture than its neighbours. If it were sent, the frame would take three
        // draw calls; left out, the two sprites around it merge into one call of two quads.
        eng::Sprite* faded = eng::Sprite::createWithTexture(b);
        faded->setOpacity(0);
        faded->setBlendMode(blend);
        root->addChild(faded);
        root->addChild(eng::Sprite::createWithTexture(a));
        eng::NullRenderer renderer;
        EXPECT_EQ(drawCalls(root, renderer), 1);
        EXPECT_EQ(renderer.getQuads(), 2);
    }
}

TEST_F(GraphicsTest, BatchRefusesSpritesOfOtherTextures) {
    eng::Texture2D* sheet = paintTexture(4, 4, [](int, int) { return kRed; });
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::createWithTexture(sheet);
    batch->addChild(eng::Sprite::createWithTexture(paintTexture(4, 4, [](int, int) { return kBlue; })));
    // A plain node has no texture to compare and is refused as well, so only the last of the three
    // children is taken.
    batch->addChild(eng::Node::create());
    batch->addChild(eng::Sprite::createWithTexture(sheet));
    EXPECT_EQ(batch->getChildrenCount(), 1);
}

}  // namespace
}  // namespace vorn::test
