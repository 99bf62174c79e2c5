#include <gtest/gtest.h>

#include "Classes/menus/HelpLayer.h"
#include "Classes/menus/UIMyLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "tests/game/menus/MenusFixture.h"

namespace vorn::test {
namespace {

const eng::Point kFanSwitch(410, 62);

class UIMyLayerTest : public MenusFixture {
protected:
    UIMyLayer* openMenu() {
        launch();
        return shown<UIMyLayer>();
    }
    void openFan() {
        tap(kFanSwitch);
        stepSeconds(UIMyLayer::kFanSeconds + 0.05);
    }
    static bool soundButtonShows(UIMyLayer* menu, const char* picture) {
        const auto* button = eng::findWidgetAs<eng::Button>(menu, "Button_shengyin");
        return button && button->getPictureSprite()->getTexture() == eng::TextureCache::shared().addImage(picture);
    }
};

// With the sound switched off the menu starts with the music paused and the closed-sound
// picture; one tap on the sound button turns it back on.
TEST_F(UIMyLayerTest, TheSoundButtonSwitchesTheMusicOn) {
    profile().setBoolByTag(ProfileKeys::kSoundOff.name, true);
    UIMyLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(eng::AudioEngine::shared().isBackgroundMusicPlaying());
    EXPECT_TRUE(soundButtonShows(menu, "ui/game_sound_close.png"));

    openFan();
    tapWidget<UIMyLayer>("Button_shengyin");
    EXPECT_TRUE(eng::AudioEngine::shared().isBackgroundMusicPlaying());
    EXPECT_FALSE(profile().getBoolByTag(ProfileKeys::kSoundOff));
    EXPECT_TRUE(soundButtonShows(menu, "ui/game_sound_open.png"));
}

// The fan opens its five buttons; a second tap before they arrive folds them away again.
TEST_F(UIMyLayerTest, TheFanOpensAndASecondQuickTapClosesIt) {
    UIMyLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const char* const fan[] = {"Button_shengyin", "Button_chengjiu", "Button_more", "Button_help", "Button_about"};
    openFan();
    ASSERT_TRUE(menu->isFanOpen());
    for (int i = 0; i < UIMyLayer::kFanButtonCount; ++i) {
        const eng::Widget* button = eng::findWidget(menu, fan[i]);
        EXPECT_TRUE(button->isVisible()) << fan[i];
        EXPECT_FLOAT_EQ(button->getPositionY(), UIMyLayer::kFanOpenY[i]) << fan[i];
    }
    tapWidget<UIMyLayer>("Button_more");
    EXPECT_EQ(m_javaCalls, std::vector<std::string>{"moreGame"});

    tap(kFanSwitch);
    stepSeconds(UIMyLayer::kFanSeconds + 0.05);
    tap(kFanSwitch);
    tap(kFanSwitch);  // the buttons are still on their way out
    stepSeconds(UIMyLayer::kFanSeconds + 0.05);
    EXPECT_FALSE(menu->isFanOpen());
    for (const char* name : fan) EXPECT_FALSE(eng::findWidget(menu, name)->isVisible()) << name;
}

// The send box is there only when the Java side offers it; it starts ticked, and start sends
// exactly while it is ticked.
TEST_F(UIMyLayerTest, StartSendsOnlyWhileTheSendBoxIsTicked) {
    for (const bool untick : {false, true}) {
        m_javaCalls.clear();
        eng::UserDefault::shared().setBoolForKey(ProfileKeys::kIsInfo.name, true);
        UIMyLayer* menu = openMenu();
        ASSERT_TRUE(menu->hasSendBox());
        EXPECT_TRUE(menu->isSendChecked());
        if (untick) tap(eng::Point(140, 300));
        EXPECT_EQ(menu->isSendChecked(), !untick);
        tap(eng::Point(240, 420));
        EXPECT_EQ(m_javaCalls, untick ? std::vector<std::string>{} : std::vector<std::string>{"sendText"});
    }
    eng::UserDefault::shared().setBoolForKey(ProfileKeys::kIsInfo.name, false);
    EXPECT_FALSE(openMenu()->hasSendBox());
}

// Help opens over the menu and its OK button closes it on the first release.
TEST_F(UIMyLayerTest, HelpClosesOnItsFirstRelease) {
    UIMyLayer* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    openFan();
    tapWidget<UIMyLayer>("Button_help");
    HelpLayer* help = shown<HelpLayer>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 2);
    tapWidget<HelpLayer>("Button_queding");
    EXPECT_EQ(eng::Director::shared().getSceneCount(), 1);
    EXPECT_EQ(shown<UIMyLayer>(), menu);
}

}  // namespace
}  // namespace vorn::test
