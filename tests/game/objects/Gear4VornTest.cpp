/*
 * Checks the Vorn's life: how hits and heals change the number, the picture and the state, when
 * the loss is posted, and which taps it takes. A hit changes the number at once, but the new
 * picture and the flash message come when the hurt animation ends, so most tests hit, step the
 * clock by that time and then look. Each Vorn stands on a map of its own, and its sprite, heart
 * and life label are all children of that map.
 */
#include "Classes/objects/Gear4Vorn.h"

#include <gtest/gtest.h>

#include "Classes/shell/MessageNames.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/TouchDelegate.h"
#include "engine/events/TouchDispatcher.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "tests/game/objects/ObjectsFixture.h"
#include "tests/game/objects/PostRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

// Length of the hurt animation; the form test checks it to the frame.
constexpr double kHurtSeconds = 0.4;
const eng::Point kVornCentre(240, 208);

/// A handler below the Vorn that takes every touch, to see which ones fall through.
struct LowerHandler : eng::TouchDelegate {
    // Claims each touch that reaches it, so the count rises exactly when the Vorn has let one
    // through.
    int began = 0;
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
};

class Gear4VornTest : public ObjectsFixture {
protected:
    // Each call runs a new map, so a test that loops over cases starts each one with full life.
    // The record holds no position, as the Vorn takes its place from the map's objects.
    Gear4Vorn* makeVorn() {
        m_map = runMap(kVornAndHeart);
        ENTIY_DATA data;
        data.animationName = "vorn_normal_animation";
        data.imageName = "vorn_normal_anim01.png";
        return Gear4Vorn::createWithTiledMap(data, m_map);
    }

    // Compares the frame on show with the cached frame of that name, which tells the tests which
    // form the Vorn has.
    static bool shows(Gear4Vorn* vorn, const std::string& frame) {
        return vorn->getBindSprite()->isFrameDisplayed(eng::SpriteFrameCache::shared().spriteFrameByName(frame));
    }
    static bool warns(Gear4Vorn* vorn) { return vorn->getBindSprite()->getChildByTag(Gear4Vorn::kWarningTag) != nullptr; }

    // Takes the first number label directly on the map. The fallback text makes a failed
    // comparison say what was missing.
    std::string lifeText() const {
        for (eng::Node* child : m_map->getChildren())
            if (auto* label = dynamic_cast<eng::LabelAtlas*>(child)) return label->getString();
        return "no life label";
    }

    /// Down and up at `point` (design points; the map fills the screen).
    void tap(eng::Point point) {
        eng::TouchDispatcher::shared().dispatchBegan(1, point);
        eng::TouchDispatcher::shared().dispatchEnded(1, point);
    }

    // Counts the recorded calls that start with "playEffect" and name the click sound, so a call
    // of another kind that mentions the same sound is left out.
    int clicksPlayed() const {
        const std::string click = SoundConfig::getEffectByTag(EFFECT_VORN_CLICK);
        int played = 0;
        for (const std::string& call : audioCalls())
            if (call.rfind("playEffect", 0) == 0 && call.find(click) != std::string::npos) ++played;
        return played;
    }

    eng::TMXTiledMap* m_map = nullptr;
};

TEST_F(Gear4VornTest, StandsOnTheMapWithItsHeartAndFullLife) {
    Gear4Vorn* vorn = makeVorn();
    ASSERT_NE(vorn, nullptr);
    EXPECT_EQ(vorn->getParent(), m_map);
    eng::Sprite* sprite = vorn->getBindSprite();
    EXPECT_EQ(sprite->getParent(), m_map);
    EXPECT_EQ(sprite->getZOrder(), Gear4Vorn::kVornZ);
    EXPECT_EQ(sprite->getPosition(), kVornCentre);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1) << "the idle animation";
    EXPECT_EQ(lifeText(), "10");
    EXPECT_TRUE(vorn->isVornFullBlood());
    EXPECT_EQ(vorn->getVornState(), VORN_STATE_NORMAL);
    // The heart at the centre of "xueliang", the number a quarter of the heart left of it, plus 5.
    const eng::Node* heart = nullptr;
    // The heart has no tag, so it is found by its z-order, one above the Vorn's.
    for (const eng::Node* child : m_map->getChildren())
        if (child->getZOrder() == Gear4Vorn::kVornZ + 1) heart = child;
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->getPosition(), eng::Point(336, 144));
    // A heart 60 points wide, for example, would put the number at 336 - 15 + 5 = 326.
    EXPECT_EQ(vorn->getLifeLabelPos(), eng::Point(336 - heart->getContentSize().width / 4 + 5, 144));
}

TEST_F(Gear4VornTest, AMapWithoutTheVornOrTheHeartGivesNoVorn) {
    // Each map has one of the two objects and lacks the other. Tiled counts y from the top: the
    // first rectangle has its centre at (240, 592), which on a map 800 high is the (240, 208) of
    // kVornCentre.
    for (const char* objects : {R"(<object name="vorn" x="192" y="532" width="96" height="120"/>)",
                                R"(<object name="xueliang" x="306" y="631" width="60" height="50"/>)"}) {
        SCOPED_TRACE(objects);
        eng::TMXTiledMap* map = runMap(objects);
        vorn::test::LogCapture log;
        // The count runs on across maps and tests, so only its growth by one is checked.
        const int missingBefore = eng::missingAssetCount();
        EXPECT_EQ(Gear4Vorn::createWithTiledMap(ENTIY_DATA(), map), nullptr);
        EXPECT_TRUE(log.anyContaining("maps/objects.tmx")) << log.text();
        EXPECT_EQ(eng::missingAssetCount(), missingBefore + 1);
    }
}

TEST_F(Gear4VornTest, EachLifeShowsItsFormAfterTheHurtAnimation) {
    struct Case {
        int damage;
        const char* frame;
        bool warning;
    };
    // Some neighbouring lives share a form: 3 and 4 points of damage leave 7 and 6 lives and the
    // same picture. The warning comes at 3 and 2 lives. Damage of 14 goes past zero: the label
    // first reads -4, while the life read after the animation is 0.
    const Case cases[] = {
        {1, "vorn_damage02.png", false}, {2, "vorn_damage03.png", false}, {3, "vorn_damage04.png", false},
        {4, "vorn_damage04.png", false}, {5, "vorn_damage05.png", false}, {6, "vorn_damage05.png", false},
        {7, "vorn_damage06.png", true},  {8, "vorn_damage06.png", true},  {9, "vorn_damage07.png", false},
        {10, "vorn_damage08.png", false}, {14, "vorn_damage08.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("damage " + std::to_string(c.damage));
        Gear4Vorn* vorn = makeVorn();
        vorn::test::PostRecorder flashes(msg::vorn_texiao);
        vorn->damage(c.damage);
        EXPECT_EQ(lifeText(), std::to_string(10 - c.damage)) << "the number changes at once";
        EXPECT_FALSE(shows(vorn, c.frame));
        EXPECT_EQ(vorn->getVornState(), VORN_STATE_HURT);

        // Stops one frame short of the end, so the single frame stepped below must bring both the
        // picture and the flash.
        stepFrames(framesFor(kHurtSeconds) - 1);
        EXPECT_EQ(flashes.count(), 0) << "the picture waits for the hurt animation";
        stepFrames(1);
        EXPECT_TRUE(shows(vorn, c.frame));
        EXPECT_EQ(warns(vorn), c.warning);
        EXPECT_EQ(flashes.count(), 1);
        // The hurt animation fades and tints the sprite; both must be back to normal when it ends.
        EXPECT_EQ(vorn->getBindSprite()->getOpacity(), 255);
        EXPECT_EQ(vorn->getBindSprite()->getColor(), eng::Color3B::white());
        EXPECT_EQ(vorn->getCurrentBlood(), std::max(0, 10 - c.damage));
    }
}

TEST_F(Gear4VornTest, TheWarningOfLifeThreeStaysWhenFallingToOne) {
    Gear4Vorn* vorn = makeVorn();
    vorn->damage(7);
    stepSeconds(kHurtSeconds);
    ASSERT_TRUE(warns(vorn));
    // Life goes from 3 to 1. A single hit of 9 also leaves 1 but shows no warning, so the warning
    // depends on the way down and not on the life alone.
    vorn->damage(2);
    stepSeconds(kHurtSeconds);
    EXPECT_TRUE(shows(vorn, "vorn_damage07.png"));
    EXPECT_TRUE(warns(vorn));
    vorn->change_form();
    EXPECT_FALSE(warns(vorn)) << "a fresh form drops it";
}

TEST_F(Gear4VornTest, TwoHitsInOneFrameBothCountAndFlashOnce) {
    Gear4Vorn* vorn = makeVorn();
    vorn::test::PostRecorder flashes(msg::vorn_texiao);
    vorn->damage(1);
    vorn->damage(2);
    // 10 - 1 - 2 = 7: both hits count at once, and the picture at the end is the one for 7 lives.
    EXPECT_EQ(lifeText(), "7");
    stepSeconds(1);
    EXPECT_EQ(flashes.count(), 1) << "the second hurt animation replaces the first";
    EXPECT_TRUE(shows(vorn, "vorn_damage04.png"));
}

TEST_F(Gear4VornTest, TheLossIsPostedOnceAndTheNumberNeverStaysNegative) {
    Gear4Vorn* vorn = makeVorn();
    vorn::test::PostRecorder losses(msg::lost_in_game);
    vorn->damage(13);
    EXPECT_EQ(lifeText(), "-3");
    stepFrames(1);
    EXPECT_EQ(lifeText(), "0") << "clamped by the next frame";
    EXPECT_EQ(losses.count(), 0) << "the Vorn dies when its hurt animation ends";
    stepSeconds(kHurtSeconds);
    // The end of the animation marks the Vorn dead and its next update posts the loss, hence the
    // extra frame.
    stepFrames(1);
    EXPECT_EQ(losses.count(), 1);
    EXPECT_FALSE(vorn->getIsDead()) << "the update clears the flag once it has reported";

    // After the loss, neither more hits nor a heal between them may post it a second time.
    vorn->damage(2);
    vorn->addLife(3);
    vorn->damage(5);
    stepSeconds(1);
    EXPECT_EQ(losses.count(), 1);
    EXPECT_EQ(lifeText(), "0");
}

TEST_F(Gear4VornTest, AddLifeHealsUpToFullAndFloatsTheHeartNote) {
    struct Case {
        int damage;
        int healed;
        VORN_STATE state;
        const char* frame;
    };
    // Heals of 3 stop at 10: 9 + 3 gives 10, not 12. From 4 the life goes to 7 and from 1 to 4,
    // and the picture is the one a hit down to that life would show.
    const Case cases[] = {
        {1, 10, VORN_STATE_NORMAL, "vorn_normal_anim01.png"},
        {0, 10, VORN_STATE_NORMAL, "vorn_normal_anim01.png"},
        {6, 7, VORN_STATE_HURT, "vorn_damage04.png"},
        {9, 4, VORN_STATE_HURT, "vorn_damage05.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("damage " + std::to_string(c.damage));
        Gear4Vorn* vorn = makeVorn();
        if (c.damage) vorn->damage(c.damage);
        stepSeconds(kHurtSeconds);
        // Counted after the hurt animation, so that the heal note is the one child added.
        const int childrenBefore = m_map->getChildrenCount();

        vorn->addLife(3);
        EXPECT_EQ(vorn->getCurrentBlood(), c.healed);
        EXPECT_EQ(lifeText(), std::to_string(c.healed));
        EXPECT_EQ(vorn->getVornState(), c.state);
        EXPECT_TRUE(shows(vorn, c.frame));
        // At full life the idle animation runs again; a hurt form is a still picture with no
        // action.
        EXPECT_EQ(vorn->getBindSprite()->numberOfRunningActions(), c.state == VORN_STATE_NORMAL ? 1 : 0);
        ASSERT_EQ(m_map->getChildrenCount(), childrenBefore + 1) << "the heal note";
        const eng::Node* note = m_map->getChildren().back();
        EXPECT_EQ(note->getPosition(), vorn->getLifeLabelPos());
        stepSeconds(0.8);
        EXPECT_EQ(m_map->getChildrenCount(), childrenBefore) << "the note is gone after 0.8 s";
    }
}

TEST_F(Gear4VornTest, HealingHalfwayThroughTheHurtFadeLeavesNoFadedPicture) {
    Gear4Vorn* vorn = makeVorn();
    vorn->damage(1);
    // 0.25 s of 0.4 s: the heal interrupts the fade and the tint. A stopped action leaves its last
    // values on the sprite, so healing has to restore opacity and colour itself.
    stepSeconds(0.25);
    vorn->addLife(3);
    stepSeconds(1);
    EXPECT_EQ(vorn->getBindSprite()->getOpacity(), 255);
    EXPECT_EQ(vorn->getBindSprite()->getColor(), eng::Color3B::white());
}

TEST_F(Gear4VornTest, ATapIsTakenOnlyOnTheUnhurtVornBetweenAnimations) {
    Gear4Vorn* vorn = makeVorn();
    LowerHandler lower;
    // The second handler shows what the Vorn does not take: its count goes up for a refused tap
    // and stays the same for a taken one.
    eng::TouchDispatcher::shared().addTargetedDelegate(&lower, 0, true);

    tap(kVornCentre + eng::Point(200, 0));
    EXPECT_EQ(lower.began, 1) << "outside the Vorn";
    EXPECT_EQ(clicksPlayed(), 0);

    tap(kVornCentre);
    EXPECT_EQ(lower.began, 1) << "taken and swallowed";
    EXPECT_EQ(clicksPlayed(), 1);
    tap(kVornCentre);
    EXPECT_EQ(lower.began, 2) << "not during the tap animation";

    // Long enough for the tap animation to finish and the idle one to return.
    stepSeconds(3);
    tap(kVornCentre);
    EXPECT_EQ(lower.began, 2) << "taken again once it has played";
    EXPECT_EQ(vorn->getBindSprite()->numberOfRunningActions(), 1);

    // Waits for the tap animation again, so that the next refusal can come only from the hurt
    // state.
    stepSeconds(3);
    vorn->damage(1);
    stepSeconds(kHurtSeconds);
    tap(kVornCentre);
    EXPECT_EQ(lower.began, 3) << "not while hurt";
    // 9 + 1 = 10 brings back the normal state at once, and the tap that follows needs no wait.
    vorn->addLife(1);
    tap(kVornCentre);
    EXPECT_EQ(lower.began, 3) << "healed to full, tappable again";
    // The three taken taps: the first, the one after the pause and the one after the heal.
    EXPECT_EQ(clicksPlayed(), 3);
    // The handler is a local variable, and the dispatcher would otherwise keep a pointer to it
    // after the test ends.
    eng::TouchDispatcher::shared().removeDelegate(&lower);
}

TEST_F(Gear4VornTest, TheVornTakesNoDamageThroughTheEntityInterface) {
    Gear4Vorn* vorn = makeVorn();
    // Called through the base type, as code that knows only the entity interface would do. Life
    // goes down through damage(), which these two calls must not reach.
    Box2DDelegate* entity = vorn;
    entity->DamageN(5, DAMAGE_NORMAL, 0);
    entity->DamageD(5, DAMAGE_NORMAL, 0);
    // Leaves time for a delayed effect, such as a hurt animation, to show up before the life is
    // read.
    stepSeconds(1);
    EXPECT_EQ(vorn->getCurrentBlood(), 10);
    EXPECT_FALSE(entity->isDead());
}

}  // namespace
