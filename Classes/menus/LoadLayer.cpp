/*
 * Shows the loading layout, swaps its character picture for an animated sprite and lights the dots
 * from a repeating timer. Widgets are looked up by name, and one that is missing is skipped, so
 * the rest still works.
 */
#include "Classes/menus/LoadLayer.h"

#include "Classes/shell/AnimationEngine.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {

constexpr char kLayout[] = "ui/UI_NEW_Loading_1.json";
constexpr char kVornFrame[] = "vorn_normal_anim01.png";
constexpr char kVornAnimation[] = "vorn_normal_animation";
constexpr const char* kDotNames[LoadLayer::kDotCount] = {"ImageView_dian01", "ImageView_dian02", "ImageView_850_1"};

}  // namespace

bool LoadLayer::init() {
    if (!eng::Layer::init()) return false;
    setContentSize(eng::Director::shared().getWinSize());
    setAnchorPoint(eng::Point(0, 0));
    setPosition(eng::Point(0, 0));

    eng::UILayer* ui = eng::UILayer::create();
    addChild(ui);
    ui->addWidgetFromJsonFile(kLayout);  // a missing layout leaves the screen empty, logged
    for (int i = 0; i < kDotCount; ++i) {
        m_dots[i] = ui->getWidgetByName(kDotNames[i]);
        // The dots stay dark until the first tick, kDotSeconds after init.
        if (m_dots[i]) m_dots[i]->setVisible(false);
    }
    if (eng::Widget* picture = ui->getWidgetByName("ImageView_zhujue")) showVornAnimation(picture);
    schedule(&LoadLayer::updateDots, kDotSeconds);
    return true;
}

void LoadLayer::showVornAnimation(eng::Widget* picture) {
    // Made see-through and not removed, since its position still places the sprite.
    picture->setOpacity(0);
    eng::Sprite* vorn = eng::Sprite::createWithSpriteFrameName(kVornFrame);
    if (!vorn) return;
    // The picture's position is in its parent's space, the sprite's in this layer's, so the point
    // goes through world space.
    vorn->setPosition(convertToNodeSpace(picture->getParent()->convertToWorldSpace(picture->getPosition())));
    addChild(vorn, kVornZ);
    if (eng::Animate* idle = AnimationEngine::sharedEngine()->getAnimateByName(kVornAnimation))
        vorn->runAction(eng::RepeatForever::create(idle));
}

void LoadLayer::updateDots(float) {
    // From -1 the first tick gives 0 and one dot; after 2 it wraps to 0 and the other two go dark.
    m_dotStep = (m_dotStep + 1) % kDotCount;
    for (int i = 0; i < kDotCount; ++i)
        if (m_dots[i]) m_dots[i]->setVisible(i <= m_dotStep);
}
