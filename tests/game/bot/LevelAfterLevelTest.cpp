// Levels played one after another in one process leave nothing of themselves behind: when the
// next level's scene has just come up (its world not built yet), the nodes, the textures held
// outside the texture cache (pictures and their grey copies) and the physics bodies are what they were at the previous level's
// start. The bot walks the menus and plays, as `vorn --demo` does.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/bot/AutoPlayer.h"
#include "Classes/bot/InputFeed.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/PhysicsWorld.h"
#include "engine/core/Node.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "tests/game/menus/MenusFixture.h"

namespace {

using vorn::test::MenusFixture;

struct Census {
    int level = 0;
    long nodes = 0;
    long uncachedTextures = 0;
    long bodies = 0;
};

Census censusAt(int level) {
    return Census{level, eng::Node::liveCount(),
                  eng::Texture2D::liveCount() - static_cast<long>(eng::TextureCache::shared().count() +
                                                                   eng::TextureCache::shared().greyCopyCount()),
                  PhysicsWorld::liveBodyCount()};
}

class LevelAfterLevelTest : public MenusFixture {};

TEST_F(LevelAfterLevelTest, EachNextLevelStartsFromWhatThePreviousOneStartedFrom) {
    launch();
    AutoPlayer::Options options;
    options.walkMenus = true;
    options.seed = 1;
    AutoPlayer bot(options);
    InputFeed feed;
    // A level's scene shows its loading layer for three seconds before its world is built; a
    // second into them the previous scene and its fade are gone.
    const int settle = framesFor(1);
    std::vector<Census> starts;
    int loadingFrames = 0;
    for (int frame = 1; frame <= framesFor(600) && starts.size() < 4; ++frame) {
        feed.frameStarted(frame);
        for (const InputEvent& event : bot.play(frame)) feed.deliver(event);
        stepFrames(1);
        // A gold-mode run (level 3's lesson leads to one) is a level scene over its level, not a next level.
        GameWorldScene* level = GameWorldScene::m_isGoldMode ? nullptr : shown<GameWorldScene>();
        loadingFrames = level && !findIn<GameWorldLayer>(level) ? loadingFrames + 1 : 0;
        if (loadingFrames == settle) starts.push_back(censusAt(profile().getIntByTag(ProfileKeys::kGameNumber)));
    }
    ASSERT_EQ(starts.size(), 4u) << "the bot did not play three levels";
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].level, starts[i - 1].level + 1);
        EXPECT_EQ(starts[i].nodes, starts[i - 1].nodes) << "at level " << starts[i].level;
        EXPECT_EQ(starts[i].uncachedTextures, starts[i - 1].uncachedTextures) << "at level " << starts[i].level;
        EXPECT_EQ(starts[i].bodies, 0) << "at level " << starts[i].level;
    }
}

}  // namespace
