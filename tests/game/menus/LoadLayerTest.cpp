/*
 * Runs the loading screen in a scene of its own and steps time to check its counting dots and the
 * animation that replaces the Vorn's picture.
 */
#include "Classes/menus/LoadLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/shell/AnimationEngine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameFixture.h"

namespace {

class LoadLayerTest : public vorn::test::GameFixture {};

// Counts the visible dots without telling which they are; a dot absent from the layout counts as
// hidden.
int dotsShown(const eng::Node* layer) {
    int shown = 0;
    for (const char* name : {"ImageView_dian01", "ImageView_dian02", "ImageView_850_1"}) {
        const eng::Widget* dot = eng::findWidget(const_cast<eng::Node*>(layer), name);
        if (dot && dot->isVisible()) ++shown;
    }
    return shown;
}

TEST_F(LoadLayerTest, DotsCountOneTwoThreeEveryHalfSecond) {
    // The animations are loaded before the layer is created, because the layer plays one of them.
    AnimationEngine::sharedEngine()->loadGameAnimation();
    LoadLayer* layer = LoadLayer::create();
    ASSERT_NE(layer, nullptr);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    runScene(scene);
    EXPECT_EQ(dotsShown(layer), 0);
    std::vector<int> seen;
    for (int tick = 0; tick < 5; ++tick) {
        stepSeconds(LoadLayer::kDotSeconds);
        seen.push_back(dotsShown(layer));
    }
    // After three dots the count wraps to one, not to none: the fourth tick shows 1 and the fifth
    // 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2}));

    // The Vorn's picture gives way to its idle animation.
    EXPECT_EQ(eng::findWidget(layer, "ImageView_zhujue")->getOpacity(), 0);
    // The animated node is recognised by its z-order among the layer's direct children.
    const eng::Node* vorn = nullptr;
    for (const eng::Node* child : layer->getChildren())
        if (child->getZOrder() == LoadLayer::kVornZ) vorn = child;
    ASSERT_NE(vorn, nullptr);
    EXPECT_GT(vorn->numberOfRunningActions(), 0);
}

}  // namespace
