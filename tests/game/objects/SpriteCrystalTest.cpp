// The crystal: which taps reach its delegate, and the smash that leaves a rising picture.

#include "Classes/objects/SpriteCrystal.h"

#include <gtest/gtest.h>

#include "Classes/objects/CrystalEndDelegate.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tests/game/objects/ObjectsFixture.h"

namespace {

// The ward callback stays empty because no test here reads it.
struct TapCounter : CrystalEndDelegate {
    int taps = 0;
    void crystalTouchEnded() override { ++taps; }
    void getWardFromCrystal(int) override {}
};

class SpriteCrystalTest : public ObjectsFixture {
protected:
    // Builds an empty map and returns a crystal already hooked up to m_delegate. The smash test
    // finds the crystal again by tag 55555 and expects its z-order, 11111, on the picture left
    // behind.
    SpriteCrystal* placeCrystal() {
        m_map = runMap("");
        SpriteCrystal* crystal = SpriteCrystal::creatWithPositionInTiledMap();
        crystal->setCrystalTouchEndDelegate(&m_delegate);
        m_map->addChild(crystal, 11111, 55555);
        crystal->setPosition(kAt);
        return crystal;
    }

    const eng::Point kAt{200, 300};
    eng::TMXTiledMap* m_map = nullptr;
    TapCounter m_delegate;
};

TEST_F(SpriteCrystalTest, OnlyATapThatStartsAndEndsOnItCounts) {
    struct Case {
        const char* what;
        eng::Point down, up;
        int taps;
    } const cases[] = {
        {"on it", {200, 300}, {205, 295}, 1},
        {"ends outside", {200, 300}, {400, 700}, 0},
        {"starts outside", {400, 700}, {200, 300}, 0},
    };
    SpriteCrystal* crystal = placeCrystal();
    // A crystal with no width could not be hit, and the two cases that expect no tap would then
    // pass for the wrong reason.
    ASSERT_GT(crystal->getContentSize().width, 0);
    for (const Case& c : cases) {
        // The cases share one crystal and one counter, so the count starts from zero each time.
        m_delegate.taps = 0;
        eng::TouchDispatcher::shared().dispatchBegan(1, c.down);
        eng::TouchDispatcher::shared().dispatchEnded(1, c.up);
        EXPECT_EQ(m_delegate.taps, c.taps) << c.what;
    }
}

TEST_F(SpriteCrystalTest, SmashLeavesAPictureThatRises) {
    SpriteCrystal* crystal = placeCrystal();
    const std::size_t before = m_map->getChildrenCount();
    crystal->animatin_crystal();
    stepSeconds(0.4);
    EXPECT_EQ(m_map->getChildByTag(55555), crystal) << "the burst waits half a second";
    stepSeconds(1.5);
    EXPECT_EQ(m_map->getChildByTag(55555), nullptr);
    // The crystal went and one picture came, so the count is unchanged. This has to be an
    // assertion because back() needs at least one child.
    ASSERT_EQ(m_map->getChildrenCount(), before);
    const eng::Node* reward = m_map->getChildren().back();
    EXPECT_EQ(reward->getZOrder(), 11111);
    const eng::Point start = reward->getPosition();
    stepSeconds(1.5);
    EXPECT_GT(reward->getPositionY(), start.y);
    // The resting place follows from the picture's own size and not from kAt: a 60 by 40 picture
    // would end at (60, 290).
    EXPECT_EQ(reward->getPosition(), eng::Point(reward->getContentSize().width, reward->getContentSize().height + 250));
}

}  // namespace
