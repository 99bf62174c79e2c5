/*
 * Checks that the game director starts with a plain reward effect, accepts a replacement and holds
 * on to it until the director is purged. A flag set by the replacement's destructor shows when it
 * is released.
 */
#include "Classes/shell/GameDirector.h"

#include <gtest/gtest.h>

#include "tests/game/shell/ShellFixture.h"

namespace {

// Stands in for the level library's effect, which draws the pay-out.
class DrawnEffects : public RewardEffects {
public:
    explicit DrawnEffects(bool& gone) : m_gone(gone) {}
    ~DrawnEffects() override { m_gone = true; }

private:
    bool& m_gone;
};

class GameDirectorTest : public ShellFixture {};

TEST_F(GameDirectorTest, TheLevelLibraryInstallsItsOwnRewardEffectAndTheDirectorKeepsIt) {
    GameDirector* game = GameDirector::sharedDirector();
    ASSERT_NE(game->getEffects(), nullptr) << "a plain effect from the start";
    EXPECT_EQ(game->getEffects()->getAmount(), 0);
    EXPECT_EQ(game->getEffects()->getKind(), 0);

    // Declared outside the effect, which keeps a reference to it, so it must outlive the purge
    // below.
    bool gone = false;
    auto* drawn = new DrawnEffects(gone);
    drawn->autorelease();
    game->setEffects(drawn);
    game->setEffects(nullptr);
    // Gives up the autoreleased reference, so from here on only the director's own keeps the
    // effect alive.
    drainPool();
    EXPECT_EQ(game->getEffects(), drawn) << "installed, and a null one is ignored";
    EXPECT_FALSE(gone) << "the director holds a reference";

    GameDirector::purge();
    EXPECT_TRUE(gone) << "the purge releases it";
}

}  // namespace
