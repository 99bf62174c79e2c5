// Which tool the bot reaches for as a level goes: the heart for a low life, the shake for a
// crowded field that closes in, ice for enemies pressing on the Vorn, "?" when the tool wanted is
// not at hand, and nothing while the level goes well or there is no Vorn to look after. In a level
// it reads all that off the HUD and taps the tool, and tilts the phone for a shake.

#include "Classes/bot/ItemTactics.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Classes/bot/AutoPlayer.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

using Tool = ItemTactics::Tool;

const std::vector<Tool> kAllTools = {Tool::Heart, Tool::Ice, Tool::Shake, Tool::Mystery};

TEST(ItemTacticsTest, ChoosesTheToolTheSituationCallsFor) {
    struct Case {
        const char* situation;
        int life;
        int near;
        int onField;
        std::vector<Tool> ready;
        bool rolled;
        std::optional<Tool> tapped;
    };
    const Case cases[] = {
        {"all well", 10, 0, 2, kAllTools, false, std::nullopt},
        {"a hit or two, few about", 5, 2, 5, kAllTools, false, std::nullopt},
        {"low life", 4, 0, 1, kAllTools, false, Tool::Heart},
        {"low life and pressed: the heart first", 2, 4, 8, kAllTools, false, Tool::Heart},
        {"low life, no heart left: something else that helps", 3, 4, 4, {Tool::Ice, Tool::Shake}, false, Tool::Ice},
        {"a crowd still far off", 8, 1, 6, kAllTools, false, std::nullopt},
        {"a crowd coming near", 8, 2, 6, kAllTools, false, Tool::Shake},
        {"crowded and pressed: the shake clears them all", 8, 3, 7, kAllTools, false, Tool::Shake},
        {"enemies close on the Vorn", 9, 3, 4, kAllTools, false, Tool::Ice},
        {"pressed, the ice greyed while it runs", 9, 3, 4, {Tool::Heart, Tool::Shake}, false, std::nullopt},
        {"pressed, only the mystery tool at hand", 9, 3, 4, {Tool::Mystery}, false, Tool::Mystery},
        {"low life, only the mystery tool at hand", 1, 0, 1, {Tool::Mystery}, false, Tool::Mystery},
        {"nothing at hand", 1, 5, 9, {}, false, std::nullopt},
        {"a roll waits: it is used", 10, 0, 0, kAllTools, true, Tool::Mystery},
        {"a roll waits, its button greyed", 2, 4, 8, {Tool::Heart}, true, std::nullopt},
        {"no life number (the gold map)", -1, 5, 9, kAllTools, false, std::nullopt},
    };
    for (const Case& c : cases) {
        ItemTactics::Situation situation;
        situation.life = c.life;
        situation.enemiesNear = c.near;
        situation.enemiesOnField = c.onField;
        situation.ready = c.ready;
        situation.rolled = c.rolled;
        EXPECT_EQ(ItemTactics::choose(situation), c.tapped) << c.situation;
    }
}

// Level 13 on its first play: every tool on the bar, two of each.
class ItemTacticsInALevelTest : public vorn::test::LevelSceneFixture {
protected:
    void SetUp() override {
        LevelSceneFixture::SetUp();
        playing(1, 13);
        m_scene = openPlayingLevel();
        ASSERT_NE(m_scene, nullptr);
    }
    void playWithTheBot(double seconds) {
        for (const int last = m_frame + framesFor(seconds); m_frame < last;) playAFrame();
    }
    void playAFrame() {
        for (const InputEvent& event : m_bot.play(m_frame)) m_feed.deliver(event);
        stepFrames(1);
        ++m_frame;
    }
    static int count(const ProfileKeys::IntKey& key) {
        return GameDirector::sharedDirector()->getProfileConfig()->getIntByTag(key);
    }

    GameWorldScene* m_scene = nullptr;
    AutoPlayer m_bot{AutoPlayer::Options{}};
    int m_frame = 1;
};

TEST_F(ItemTacticsInALevelTest, ALowLifeNumberBringsOneHeart) {
    Gear4Vorn* vorn = m_scene->getWorldLayer()->getVorn();
    ASSERT_NE(vorn, nullptr);
    vorn->damage(7);
    playWithTheBot(4);
    EXPECT_EQ(count(ProfileKeys::kHeartItems), 1) << "one heart, and no second once the life is back up";
    EXPECT_EQ(vorn->getCurrentBlood(), 6);
}

// The shake tapped (here by another finger): the bot gives the phone its tilt while the prompt shows.
TEST_F(ItemTacticsInALevelTest, TheShakePromptGetsItsTilt) {
    playWithTheBot(8);
    GameWorldLayer* world = m_scene->getWorldLayer();
    const int killsBefore = world->getKillCount();
    const eng::Node* shake = m_scene->getHudMenu()->getChildByTag(GameWorldScene::kShakeTag);
    ASSERT_NE(shake, nullptr);
    while (m_feed.isTouchDown()) playAFrame();  // the one finger is free
    tap(shake->getParent()->convertToWorldSpace(shake->getPosition()));
    playWithTheBot(2);
    EXPECT_FALSE(world->isShakeArmed());
    EXPECT_EQ(m_scene->getChildByTag(GameWorldScene::kShakePromptTag), nullptr) << "fired well before its 5 s";
    EXPECT_GT(world->getKillCount(), killsBefore);
}

}  // namespace
