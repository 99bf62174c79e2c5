/*
 * Runs the win popup in three phases: a decorated opening, the stars one at a time, then the
 * buttons. init builds the layout and queues the first showStar; showStar queues itself again
 * until the stars are out and then calls starsDone, which may lay a lesson over the popup before
 * it shows the buttons. Taps are checked by accepts, which reads the ready, leaving and guide
 * flags, and are carried out by onButton. update drops the guide flag when the overlay is gone and
 * hides the widgets during the back question.
 */
#include "Classes/hud/UIPopWin.h"

#include <algorithm>
#include <string>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/GuideLayer.h"
#include "Classes/hud/PopupLayout.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kStarGrowSeconds = 0.2f;
constexpr float kStarPauseSeconds = 0.2f;
constexpr int kMaxStars = 3;
constexpr int kRestartLevel = 0;
constexpr int kStoredLevel = 1;
// The chapter's fourth level is where the upgrade button is taught, after the first win there.
constexpr int kUpgradeLessonLevel = 4;
constexpr int kGuideTag = GuideLayer::kTag;
const eng::Point kUpgradeLessonCentre(304, 161);
constexpr float kUpgradeLessonRadius = 50;

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

int stoneLevel(int stone) {
    // Kept in a local so that the pointer handed to IntKey stays valid during the read.
    const std::string key = ProfileKeys::kStoneLevel.name(stone);
    return profile().getIntByTag(ProfileKeys::IntKey{key.c_str(), ProfileKeys::kStoneLevel.defaultValue});
}

// Negative values are shown as 0, and a layout without the label is passed over.
void showNumber(eng::Widget* root, const char* name, int value) {
    if (auto* label = eng::findWidgetAs<eng::LabelAtlasWidget>(root, name))
        label->setStringValue(std::to_string(std::max(0, value)));
}

}  // namespace

bool UIPopWin::init() {
    if (!eng::Layer::init()) return false;
    m_rootWidget = PopupLayout::load(this, kLayout, m_uiLayer);
    if (!m_rootWidget) return false;  // logged by the reader; a popup without its buttons could never be left
    m_panel = eng::findWidget(m_rootWidget, "Panel_20");

    startLooks();
    // Just the first tag, 101, is handed over while onButton expects 101 to 104, so the names must
    // stay in the order next, replay, upgrade, menus.
    m_buttons = PopupLayout::bindButtons(
        m_rootWidget, kLayout, {"Button_xiayiguan", "Button_chongwan", "Button_shengji", "Button_shangdian"}, kNextTag,
        [this](int tag) { onButton(tag); }, [this](int tag) { return accepts(tag); });
    // The buttons stay hidden until starsDone shows them; accepts refuses taps until then as well.
    setButton(false);
    showTaskRewards();
    profile().setBoolByTag(ProfileKeys::kIsOpenLevel.name, true);
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kFirstStarDelay), eng::CallFunc::create([this] { showStar(); })}));
    scheduleUpdate();
    return true;
}

// The ribbons and the star holders swell in, the sunburst turns, the fruit drops into place and
// the stars wait small and hidden for their turn.
void UIPopWin::startLooks() {
    for (const char* name : {"ImageView_bg_xingL", "ImageView_bg_xingR", "ImageView_shenglibg"}) {
        if (eng::Widget* image = eng::findWidget(m_rootWidget, name)) {
            image->setScale(0.1f);
            image->runAction(eng::ScaleTo::create(0.5f, 1.0f));
        }
    }
    // The turn is relative, so each round of 300 degrees in 8 s carries on from where the last one
    // stopped, without a jump.
    if (eng::Widget* sun = eng::findWidget(m_rootWidget, "ImageView_yangguang"))
        sun->runAction(eng::RepeatForever::create(eng::RotateBy::create(8.0f, 300)));
    if (eng::Widget* fruit = eng::findWidget(m_rootWidget, "ImageView_huolongguo")) {
        // Read before the fruit is lifted by 550, so that the move brings it back to its layout
        // position.
        const eng::Point home = fruit->getPosition();
        fruit->setPosition(home + eng::Point(0, 550));
        fruit->runAction(eng::MoveTo::create(1.0f, home));
    }
    for (int star = 1; star <= kMaxStars; ++star) {
        if (eng::Widget* image = eng::findWidget(m_rootWidget, "ImageView_xing" + std::to_string(star))) {
            image->setVisible(false);
            image->setScale(0.1f);
        }
    }
}

void UIPopWin::showTaskRewards() {
    showNumber(m_rootWidget, "LabelAtlas_jinbizi", GameWorldScene::g_taskGoldNum);
    showNumber(m_rootWidget, "LabelAtlas_zuanshizi", GameWorldScene::g_taskDiaNum);
}

// With m_lv at 2, the stars come at 1.0 s and 1.4 s, and the call at 1.8 s finds none left and
// ends the chain. With m_lv at 0 the first call ends it at once; values above 3 count as 3.
void UIPopWin::showStar() {
    if (m_starShown >= std::min(GameWorldLayer::m_lv, kMaxStars)) {
        starsDone();
        return;
    }
    // Counted before the picture is looked up, so a star missing from the layout cannot stall the
    // chain.
    ++m_starShown;
    if (eng::Widget* star = eng::findWidget(m_rootWidget, "ImageView_xing" + std::to_string(m_starShown))) {
        star->setVisible(true);
        star->runAction(eng::ScaleTo::create(kStarGrowSeconds, 1.0f));
    }
    runAction(eng::Sequence::create({eng::DelayTime::create(kStarGrowSeconds + kStarPauseSeconds),
                                     eng::CallFunc::create([this] { showStar(); })}));
}

void UIPopWin::starsDone() {
    m_isReady = true;
    if (profile().getIntByTag(ProfileKeys::kGameNumber) == kUpgradeLessonLevel) showFirstWinLesson();
    setButton(true);
}

// A player who has upgraded nothing yet, winning the fourth level for the first time, is shown
// the upgrade button.
void UIPopWin::showFirstWinLesson() {
    // Stone 0 alone decides whether the player has upgraded. From level 2 on the lesson is skipped
    // and flag 1 of the in-win guide is cleared.
    if (stoneLevel(0) >= 2) {
        profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(1), false);
        return;
    }
    if (!profile().getBoolByTag(ProfileKeys::kIsFirstWinGuide)) return;
    // Spent before the overlay is made, so the lesson is tried once and later wins of this level
    // pass it by.
    profile().setBoolByTag(ProfileKeys::kIsFirstWinGuide.name, false);
    profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(0), true);
    // While the overlay is up only the upgrade button acts.
    if (GuideLayer* guide = GuideLayer::createLayer(GuideInfo{kUpgradeLessonCentre, 2, kUpgradeLessonRadius}))
        addChild(guide, GuideLayer::kZ, kGuideTag);
    // Read back from the children, so if no overlay could be made the flag stays false and the
    // other buttons are not locked.
    m_isGuideShowing = getChildByTag(kGuideTag) != nullptr;
}

void UIPopWin::setButton(bool visible) {
    for (eng::Widget* button : m_buttons)
        if (button) button->setVisible(visible);
}

void UIPopWin::update(float) {
    // However the overlay went away, the remaining buttons work again from this frame on.
    if (m_isGuideShowing && !getChildByTag(kGuideTag)) m_isGuideShowing = false;
    if (m_uiLayer) m_uiLayer->setVisible(!PopupLayout::isAsking(this));
}

// While the lesson is up, tag 103 passes and 101, 102 and 104 are refused; before the stars are
// done or once the popup is leaving, all four are.
bool UIPopWin::accepts(int tag) const {
    if (!m_isReady || m_isLeaving || PopupLayout::isAsking(this)) return false;
    return !m_isGuideShowing || tag == kUpgradeTag;
}

void UIPopWin::onButton(int tag) {
    switch (tag) {
        case kNextTag: {
            // Level 5 leads to 6, and the last level leads to itself. The number is stored before
            // leaving, so it is in place when the level scene switches.
            const int next = std::min(profile().getIntByTag(ProfileKeys::kGameNumber) + 1, ProfileKeys::kLastLevel);
            profile().setIntByTag(ProfileKeys::kGameNumber.name, next);
            // Without this a second tap during the change would advance the level number twice,
            // from 5 to 7.
            m_isLeaving = true;
            PopupLayout::leaveFor(kStoredLevel);
            break;
        }
        case kReplayTag:
            m_isLeaving = true;
            PopupLayout::leaveFor(kRestartLevel);
            break;
        // Upgrade and menus do not mark the popup as leaving, so its buttons can still be used
        // afterwards.
        case kUpgradeTag:
            // Only the first win's lesson lays its overlay over the popup.
            if (getChildByTag(kGuideTag)) removeChildByTag(kGuideTag, true);
            PopupLayout::openRoleSelect();
            break;
        case kMenuTag:
            PopupLayout::askBackToMenus(this);
            break;
        default:
            break;
    }
}
