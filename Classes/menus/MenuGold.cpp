/*
 * Places a gold plate and a counter where a layout has its gold button, then rolls the counter to
 * the amounts given. place must succeed before show has any effect.
 */
#include "Classes/menus/MenuGold.h"

#include "Classes/objects/GoldCounterLayer.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Widget.h"

namespace {

constexpr char kPlatePicture[] = "ui/UI/UI_jinbibg.png";
constexpr int kButtonZ = 1;
constexpr int kPlateZ = 4;
constexpr int kCounterZ = 5;
// The digits sit on the plate's left half, beside its coin and a little above its middle.
constexpr float kCounterShiftX = 10;
constexpr float kCounterShiftY = 13;

}  // namespace

bool MenuGold::place(eng::Node* screen, eng::Widget* root, const std::string& layout, const std::string& buttonName) {
    eng::Widget* button = eng::findWidget(root, buttonName);
    if (!button) {
        eng::logOnce("layout " + layout + " has no widget " + buttonName);
        return false;
    }
    button->setOpacity(0);
    button->setZOrder(kButtonZ);
    m_plate = eng::Sprite::create(kPlatePicture);
    m_plate->setAnchorPoint(eng::Point(0, 0));
    // Converted through world space, because the button and the plate have different parents.
    m_plate->setPosition(screen->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition())));
    screen->addChild(m_plate, kPlateZ);
    const eng::Rect plate = m_plate->getBoundingBox();
    m_counter = GoldCounterLayer::create(0);
    m_counter->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // A quarter of the width left of the middle is the centre of the left half: a plate 200 wide
    // starting at x 100 puts the counter at 200 - 50 + 10 = 160.
    m_counter->setPosition(eng::Point(plate.midX() - plate.size.width / 4 + kCounterShiftX, plate.midY() + kCounterShiftY));
    screen->addChild(m_counter, kCounterZ);
    return true;
}

void MenuGold::show(int gold) {
    if (!m_counter) return;
    m_counter->setNumber(gold, kMaxGold);
    m_counter->setVisible(true);
    m_plate->setVisible(true);
}
