/*
 * Loads the pause layout and binds its three buttons to closing the popup scene, switching the
 * music and opening the leave question. The three share one gate, which is shut while the question
 * is a child of the layer. The sound-off mark is drawn from the stored profile flag, at opening
 * and after each switch.
 */
#include "Classes/hud/PauseGameLayer.h"

#include "Classes/hud/BackSelect.h"
#include "Classes/hud/LayoutButtons.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {

constexpr char kLayout[] = "ui/UI_NEW_ZanTing_1.json";

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

}  // namespace

bool PauseGameLayer::init() {
    if (!eng::Layer::init()) return false;
    setContentSize(eng::Size(480, 800));
    setAnchorPoint(eng::Point(0, 0));
    setPosition(eng::Point(0, 0));
    eng::UILayer* ui = eng::UILayer::create();
    addChild(ui);
    eng::Widget* root = ui->addWidgetFromJsonFile(kLayout);
    if (!root) return false;  // logged by the reader; a popup without its buttons could never be left

    // Evaluated at each press and release, so there is no flag to reset: once the question is gone
    // from the layer, the buttons answer again.
    const LayoutButtons::Gate resting = [this] { return !isAskingToLeave(); };
    LayoutButtons::bind(root, kLayout, "Button_jixu", kContinueTag, [](eng::Widget*) { eng::Director::shared().popScene(); },
                        resting);
    LayoutButtons::bind(root, kLayout, "Button_shengyin_kai", kSoundTag, [this](eng::Widget*) { switchSound(); }, resting);
    LayoutButtons::bind(root, kLayout, "Button_caidan", kMenuTag,
                        [this](eng::Widget*) {
                            if (BackSelect* question = BackSelect::create())
                                addChild(question, kBackSelectZ, kBackSelectTag);
                        },
                        resting);
    m_soundOffMark = eng::findWidget(root, "ImageView_shengyin_guan");
    showSoundState();
    return true;
}

bool PauseGameLayer::isAskingToLeave() const { return getChildByTag(kBackSelectTag) != nullptr; }

void PauseGameLayer::switchSound() {
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    // The direction comes from whether music is playing now, not from the stored flag. That flag
    // means off: playing music is paused and stores true, otherwise music is resumed and stores
    // false.
    const bool turnOff = audio.isBackgroundMusicPlaying();
    if (turnOff) audio.pauseBackgroundMusic();
    else audio.resumeBackgroundMusic();
    profile().setBoolByTag(ProfileKeys::kSoundOff.name, turnOff);
    showSoundState();
}

void PauseGameLayer::showSoundState() {
    // A layout without the mark still works, it just shows no state.
    if (m_soundOffMark) m_soundOffMark->setVisible(profile().getBoolByTag(ProfileKeys::kSoundOff));
}
