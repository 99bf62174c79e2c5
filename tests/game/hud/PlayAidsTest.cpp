// The level's play aids on the shipped level 1-1 (two waves): fast-forward, the coming wave and
// its call-now button, the enemy cards of first sightings, a run resumed from a wave start and
// the keys on the slingshot.
#include <gtest/gtest.h>

#include "Classes/bot/KeyboardAim.h"
#include "Classes/enemy/Enemy.h"
#include "Classes/hud/EnemyCard.h"
#include "Classes/hud/GameSpeed.h"
#include "Classes/hud/WavePreview.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/LevelResume.h"
#include "engine/base/Array.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace vorn::test {
namespace {

class PlayAidsTest : public LevelSceneFixture {
protected:
    static GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }
    static int wallet() { return GameDirector::sharedDirector()->getRoleData()->getRoleGoldNum(); }

    /// The first enemy whose picture shows on the field, after up to `seconds` of play.
    Enemy* showingEnemy(GameWorldLayer& world, double seconds) {
        for (int frame = 0; frame < framesFor(seconds); ++frame) {
            for (unsigned i = 0; i < world.getEnemyArray()->count(); ++i) {
                Enemy* enemy = world.getEnemyArray()->objectAtIndexAs<Enemy>(i);
                eng::Sprite* sprite = enemy->getMySprite();
                const eng::Point at = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
                if (sprite->isVisible() && sprite->getOpacity() == 255 && at.y < 650 && at.y > 250) return enemy;
            }
            stepFrames(1);
        }
        return nullptr;
    }

    static eng::Point onScreen(const Enemy& enemy) {
        const eng::Sprite* sprite = enemy.getMySprite();
        return sprite->getParent()->convertToWorldSpace(sprite->getPosition());
    }

    static EnemyCard* cardShown() {
        const eng::Scene* running = eng::Director::shared().getRunningScene();
        if (!running || running->getChildren().empty()) return nullptr;
        for (eng::Node* child : running->getChildren().front()->getChildren())
            if (auto* card = dynamic_cast<EnemyCard*>(child)) return card;
        return nullptr;
    }
};

// The button switches ×2 on and off and the save keeps it; only a level runs two steps a frame.
TEST_F(PlayAidsTest, FastForwardIsTheLevelsAndIsKeptInTheSave) {
    GameSpeed::setFast(true);
    EXPECT_EQ(GameSpeed::stepsPerFrame(), 1) << "no level: the menus run at ×1";
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(GameSpeed::stepsPerFrame(), 2);
    tap(eng::Point(452, 712));
    EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kFastForward));
    EXPECT_EQ(GameSpeed::stepsPerFrame(), 1);
    tap(eng::Point(452, 712));
    EXPECT_TRUE(profile().getBoolByTag(ProfileKeys::kFastForward));
}

// The preview names the next wave's kinds and roads; calling it sets it off beside the enemies
// still walking, pays its bonus and moves the wave count on. A lesson holds the button, and with
// the last wave out nothing is coming.
TEST_F(PlayAidsTest, CallingTheComingWaveStartsItAtOnceForGold) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    GameWorldLayer* world = scene->getWorldLayer();
    WavePreview* preview = scene->getWavePreview();
    ASSERT_NE(preview, nullptr);
    const std::vector<WaveEntry> coming = world->getComingWave();
    ASSERT_FALSE(coming.empty());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->getShownEnemies().front(), coming.front().id);
    EXPECT_EQ(preview->getMarkedRoads().front(), coming.front().point);

    GameWorldScene::g_isCanTouchBtn = false;
    EXPECT_FALSE(preview->callNow()) << "a lesson holds the call";
    GameWorldScene::g_isCanTouchBtn = true;
    EXPECT_EQ(world->getWaveIdx(), 1);

    const unsigned walking = world->getEnemyArray()->count();
    const int before = wallet();
    tap(eng::Point(372, 722));
    EXPECT_EQ(world->getWaveIdx(), 2);
    EXPECT_EQ(scene->getShownWave(), 2);
    EXPECT_EQ(world->getEnemyArray()->count(), walking + coming.size());
    EXPECT_EQ(wallet(), before + GameWorldLayer::kCallNowGoldPerEnemy * static_cast<int>(coming.size()));
    EXPECT_FALSE(preview->isVisible()) << "level 1-1 has two waves";
    EXPECT_FALSE(preview->callNow());
    EXPECT_EQ(world->getWaveIdx(), 2);
}

// The first tap on a kind freezes the level under its card with the table's numbers (a stroke
// across it shows nothing); once put away, the kind shows no card again.
TEST_F(PlayAidsTest, TheFirstTapOnAnEnemyKindShowsItsCardOnce) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    Enemy* enemy = showingEnemy(*scene->getWorldLayer(), 20);
    ASSERT_NE(enemy, nullptr);
    const EnemyDATA record = enemy->getEnemyDATA();
    // A stroke that starts on it (wiping an ink blot) is no tap.
    const eng::Point at = onScreen(*enemy);
    m_feed.deliver(InputEvent{0, InputEvent::Kind::Down, at.x, at.y});
    m_feed.deliver(InputEvent{0, InputEvent::Kind::Move, at.x + 30, at.y});
    m_feed.deliver(InputEvent{0, InputEvent::Kind::Up, at.x + 60, at.y});
    stepFrames(2);
    EXPECT_EQ(cardShown(), nullptr);

    tap(onScreen(*enemy));
    EnemyCard* card = cardShown();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getEnemyId(), record.id);
    EXPECT_EQ(card->getLines().at(1), "生命  " + std::to_string(record.maxHp));
    card->close();
    stepFrames(2);
    ASSERT_EQ(eng::Director::shared().getRunningScene()->getChildren().front(), scene);
    enemy = showingEnemy(*scene->getWorldLayer(), 1);
    ASSERT_NE(enemy, nullptr);
    tap(onScreen(*enemy));
    EXPECT_EQ(cardShown(), nullptr);
}

// A resumed run starts from its stored wave with the life, wallet, tools and slots it had; its
// win is booked and the point goes, so the next opening starts from the beginning.
TEST_F(PlayAidsTest, AResumedRunPlaysOnFromItsWaveStartAndItsWinIsBookedOnce) {
    ResumePoint point;
    point.chapter = 1;
    point.level = 1;
    point.wave = 1;
    point.vornLife = 9;
    point.wallet = 500;
    point.levelGold = 40;
    point.shakeItems = 5;
    point.heartItems = 4;
    point.iceItems = 3;
    point.mysteryItems = 1;
    point.leftSlot = 4;
    point.rightSlot = ProfileKeys::kNoStone;
    LevelResume::save(point);
    LevelResume::arm();
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    GameWorldLayer* world = scene->getWorldLayer();
    EXPECT_EQ(world->getWaveIdx(), 2);
    EXPECT_EQ(world->getVorn()->getCurrentBlood(), 9);
    EXPECT_EQ(wallet(), 500);
    EXPECT_EQ(GameWorldScene::g_totelGoldNum, 40);
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kShakeItems), 5);
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kLeftSlot), 4);
    ASSERT_TRUE(LevelResume::stored().has_value());
    EXPECT_EQ(*LevelResume::stored(), point) << "the same wave start, stored again";

    for (int frame = 0; frame < framesFor(90) && !world->isWin() && !scene->isLost(); ++frame) stepFrames(1);
    ASSERT_TRUE(world->isWin()) << "the last wave's enemies reach the Vorn, which keeps some life";
    EXPECT_EQ(profile().getIntByTag(ProfileKeys::kOpenLevelCount), 2);
    EXPECT_GT(profile().getIntByTag(ProfileKeys::kLevelStars.name(1)), 0);
    EXPECT_FALSE(LevelResume::stored().has_value());

    LevelResume::arm();
    EXPECT_FALSE(LevelResume::takeArmed(1, 1).has_value()) << "a won run is not offered again";
}

// Played from the keys, the slingshot pulls with its dots showing the aim, swings as the arrows
// say and fires one stone on space.
TEST_F(PlayAidsTest, TheKeysAimTheSlingshotAndSpaceShoots) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    SpringBase* slingshot = scene->getWorldLayer()->getSpringBase();
    ASSERT_NE(slingshot, nullptr);
    KeyboardAim aim;
    int frame = 0;
    auto press = [&](KeyboardAim::Keys keys) {
        for (const InputEvent& touch : aim.play(++frame, keys, KeyboardAim::padTakingAPull(), false))
            m_feed.deliver(touch);
        stepFrames(1);
    };
    ASSERT_TRUE(KeyboardAim::padTakingAPull().has_value());
    press({false, false, false, true, false});
    ASSERT_TRUE(slingshot->isPulling());
    EXPECT_TRUE(slingshot->getShotPointBatch()->isVisible());
    const eng::Point straight = slingshot->getLastAimPoint();
    for (int i = 0; i < 20; ++i) press({true, false, false, false, false});
    EXPECT_LT(slingshot->getLastAimPoint().x, straight.x) << "the left arrow aims further left";
    EXPECT_FALSE(KeyboardAim::padTakingAPull().has_value()) << "the pouch is held";
    press({false, false, false, false, true});
    EXPECT_EQ(slingshot->getShotCount(), 1);
    EXPECT_FALSE(aim.isAiming());
}

}  // namespace
}  // namespace vorn::test
