// The bot in a level scene, its touches handed to the game through InputFeed as the host hands
// them: after a win with a dropped card it picks a card and collects it, which brings the win
// popup, and with `stopAtResult` it is done once that popup shows; a fireball on its way to the
// Vorn is shot down before the enemies walking; the props go while the enemies are far; the
// gold-mode lesson's run is played and left.

#include "Classes/bot/AutoPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/enemy/Enemy.h"
#include "Classes/enemy/EnemyBullet.h"
#include "Classes/hud/Reward4Card.h"
#include "Classes/hud/UIPopWin.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "tests/game/hud/ResultsFixture.h"

namespace {

using vorn::test::ResultsFixture;

class AutoPlayerTest : public ResultsFixture {
protected:
    // Plays frames with the bot until `done` holds or `seconds` of game time have passed.
    template <class Done>
    bool playUntil(AutoPlayer& bot, double seconds, Done done) {
        for (const int last = m_frame + framesFor(seconds); m_frame < last; ++m_frame) {
            if (done()) return true;
            for (const InputEvent& event : bot.play(m_frame)) m_feed.deliver(event);
            stepFrames(1);
        }
        return done();
    }

    static std::vector<eng::RefPtr<Reward4Card>> cardsOf(GameWorldScene& scene) {
        std::vector<eng::RefPtr<Reward4Card>> cards;
        for (eng::Node* child : scene.getChildren())
            if (auto* card = dynamic_cast<Reward4Card*>(child)) cards.emplace_back(card);
        return cards;
    }

    int m_frame = 1;
};

TEST_F(AutoPlayerTest, AfterAWinWithACardTheBotPicksOneCollectsItAndStopsAtTheWinPopup) {
    harmlessEnemies();
    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    dropCard(eng::Point(200, 500));
    AutoPlayer::Options options;
    options.seed = 3;
    options.stopAtResult = true;
    AutoPlayer bot(options);

    ASSERT_TRUE(playUntil(bot, 90, [&] { return !cardsOf(*scene).empty(); })) << "the level was won and the cards dealt";
    const std::vector<eng::RefPtr<Reward4Card>> dealt = cardsOf(*scene);
    EXPECT_FALSE(bot.isDone());
    ASSERT_TRUE(playUntil(bot, 30, [&] { return bot.isDone(); }));
    EXPECT_NE(shown<UIPopWin>(), nullptr);
    int collected = 0;
    for (const auto& card : dealt) collected += card->isChosen() && !card->canCollect() ? 1 : 0;
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(m_feed.isTouchDown());
}

// Level 1's enemies do not shoot: the one fireball is the test's, sent from the side of the field
// while an enemy walks in reach.
TEST_F(AutoPlayerTest, TheBotShootsDownAFireballHeadingForTheVornBeforeTheEnemy) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    GameWorldLayer* world = scene->getWorldLayer();
    AutoPlayer bot(AutoPlayer::Options{});
    auto enemyOnShow = [&]() -> Enemy* {
        for (eng::Ref* object : world->getEnemyArray()->snapshot()) {
            auto* enemy = dynamic_cast<Enemy*>(object);
            if (enemy && enemy->getCanShoot() && enemy->getMySprite()->getOpacity() == 255) return enemy;
        }
        return nullptr;
    };
    ASSERT_TRUE(playUntil(bot, 20, [&] { return enemyOnShow() != nullptr; }));
    eng::RefPtr<Enemy> enemy(enemyOnShow());
    const int enemyLife = enemy->getCurrentBlood();
    const int shotsBefore = world->getSpringBase()->getShotCount();
    eng::RefPtr<EnemyBullet> fireball(
        EnemyBullet::fire(world, eng::Point(60, 600), world->getVorn()->getBindSprite()->getPosition()));

    ASSERT_TRUE(playUntil(bot, 4, [&] { return fireball->isDead(); }));
    EXPECT_EQ(world->getGamingInfo().killOneFlyBullet, 1) << "shot down";
    EXPECT_EQ(world->getFireballHits(), 0);
    EXPECT_EQ(world->getVorn()->getCurrentBlood(), 10);
    EXPECT_EQ(enemy->getCurrentBlood(), enemyLife) << "no stone went to the enemy meanwhile";
    EXPECT_LE(world->getSpringBase()->getShotCount() - shotsBefore, 2);
}

// Level 1's two props break at one stone each: both go while the first enemy walks in at the top,
// before any stone touches it.
TEST_F(AutoPlayerTest, WhileTheEnemiesAreFarTheBotBreaksTheProps) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    GameWorldLayer* world = scene->getWorldLayer();
    ASSERT_GT(world->getCollactorLeft(), 0);
    AutoPlayer bot(AutoPlayer::Options{});
    auto firstEnemy = [&]() -> Enemy* {
        const std::vector<eng::Ref*> walking = world->getEnemyArray()->snapshot();
        return walking.empty() ? nullptr : dynamic_cast<Enemy*>(walking.front());
    };
    ASSERT_TRUE(playUntil(bot, 20, [&] { return firstEnemy() != nullptr; }));
    eng::RefPtr<Enemy> enemy(firstEnemy());
    const int enemyLife = enemy->getCurrentBlood();

    ASSERT_TRUE(playUntil(bot, 20, [&] {
        return world->getCollactorLeft() == 0 || enemy->getCurrentBlood() < enemyLife;
    }));
    EXPECT_EQ(world->getCollactorLeft(), 0);
    EXPECT_EQ(enemy->getCurrentBlood(), enemyLife);
}

// A stray tap on an enemy (the player's other hand) brings its card over the frozen level: the
// bot puts it away and plays on. Left there, the card held the level for good.
TEST_F(AutoPlayerTest, TheBotPutsAwayAnEnemyCardAndPlaysOn) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    GameWorldLayer* world = scene->getWorldLayer();
    AutoPlayer bot(AutoPlayer::Options{});
    ASSERT_TRUE(playUntil(bot, 20, [&] { return world->getSpringBase()->getShotCount() > 0; }));
    ASSERT_TRUE(scene->showEnemyCardOnce(1));
    stepFrames(1);
    ASSERT_NE(eng::Director::shared().getRunningScene()->getChildren().front(), scene) << "the card is up";

    const int shots = world->getSpringBase()->getShotCount();
    EXPECT_TRUE(playUntil(bot, 10, [&] { return world->getSpringBase()->getShotCount() > shots; }));
    EXPECT_EQ(eng::Director::shared().getRunningScene()->getChildren().front(), scene);
}

// Level 3's gold-mode lesson lights the gold-mode button: the bot taps it and the explanation's
// OK, plays the gold-mode run and collects its result, which is not the level's result: with
// `stopAtResult` it goes back to the level and plays on.
TEST_F(AutoPlayerTest, TheBotFollowsTheGoldModeLessonThroughItsRunBackToTheLevel) {
    playing(1, 3);
    GameDirector::sharedDirector()->getProfileConfig()->setBoolByTag(ProfileKeys::kIsFirstInThe3GK3Bo.name, true);
    GameWorldScene* level = openPlayingLevel();
    ASSERT_NE(level, nullptr);
    GameWorldLayer* world = level->getWorldLayer();
    while (world->getWaveIdx() < 3 && world->callComingWave()) {
    }
    ASSERT_TRUE(world->isGuideWave());
    AutoPlayer::Options options;
    options.stopAtResult = true;
    AutoPlayer bot(options);

    ASSERT_TRUE(playUntil(bot, 10, [] { return GameWorldScene::m_isGoldMode; })) << "the run started";
    EXPECT_FALSE(world->isGuideWave());
    const int shots = world->getSpringBase()->getShotCount();
    ASSERT_TRUE(playUntil(bot, 30, [&] { return GameWorldScene::g_GameWorldScene == level; })) << "back in the level";
    EXPECT_FALSE(bot.isDone());
    EXPECT_TRUE(playUntil(bot, 10, [&] { return world->getSpringBase()->getShotCount() > shots; }));
}

}  // namespace
