// The bot on the screens before a level, driven through InputFeed from the loading screen: it
// follows the map's first-time hint to level 1, finds the next level to play on the chapter map,
// dragging the map along when that level lies off the screen, and starts it from the role select
// (through its lesson, where the role select has one).

#include "Classes/bot/AutoPlayer.h"

#include <gtest/gtest.h>

#include "Classes/bot/InputFeed.h"
#include "tests/game/menus/MenusFixture.h"

namespace {

using vorn::test::MenusFixture;

class AutoPlayerMenusTest : public MenusFixture {};

TEST_F(AutoPlayerMenusTest, TheDemoOpensTheNextLevelToPlayWhereverItLiesOnTheMap) {
    for (const int passed : {0, 3, 9, 15}) {
        profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, passed + 1);
        // A level won at all: the map's first-time hint over level 1 is past.
        profile().setBoolByTag(ProfileKeys::kIsOpenLevel.name, passed > 0);
        // A new start of the game, as the fixture makes one.
        GameUIManager::showWhich = GameUIManager::kMapScreen;
        SelectRoleLayer::SelectView = -1;
        launch();
        AutoPlayer::Options options;
        options.walkMenus = true;
        AutoPlayer bot(options);
        InputFeed feed;
        for (int frame = 1; frame <= framesFor(30) && !shown<GameWorldScene>(); ++frame) {
            for (const InputEvent& event : bot.play(frame)) feed.deliver(event);
            stepFrames(1);
        }
        ASSERT_NE(shown<GameWorldScene>(), nullptr) << "after " << passed << " levels passed";
        EXPECT_EQ(profile().getIntByTag(ProfileKeys::kGameNumber), passed + 1);
        EXPECT_FALSE(feed.isTouchDown());
    }
}

}  // namespace
