// The level scene's two boosters at the top left: double gold for 30 s, and a 20-s gold-mode
// run in a level scene pushed over this one.
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/GuidePopLayer.h"
#include "Classes/hud/UIPopGoldWin.h"
#include "Classes/menus/PopLayer.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/Director.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Base of the draw order: boxes and glows sit at 100000, the booster menu at 100001 and the
// countdown labels at 101000, so the figures stay in front of the button and glow of the same
// frame.
constexpr int kBoosterZ = 100000;
constexpr int kBoosterLabelZ = 1000;
constexpr char kSecondsFont[] = "fonts/game_ui_fonts.png";
constexpr int kDoubleGoldSeconds = 30;
constexpr int kGoldModeSeconds = 20;
constexpr float kGlowFrameSeconds = 0.2f;
const eng::Point kUpperFrame(50, 750);
const eng::Point kLowerFrame(50, 670);

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

// Builds a hidden countdown label centred on its position. It returns null when the label cannot
// be made, and the code using these labels copes with that through setShown, secondsShown and its
// own checks.
eng::LabelAtlas* secondsLabel(int seconds, eng::Point position) {
    eng::LabelAtlas* label = eng::LabelAtlas::create(std::to_string(seconds), kSecondsFont, 16, 23, '0');
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Point(0.5f, 0.5f));
    label->setPosition(position);
    label->setVisible(false);
    return label;
}

// Frames 1 and 2 of `format`, 0.2 s each, forever.
eng::Action* glowing(const char* format) {
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 1; i <= 2; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, format, i);
        // A missing frame is skipped, so one frame still gives a cycle; with neither found the
        // result is null and addBooster leaves the glow out.
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::shared().spriteFrameByName(name)) frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    return eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, kGlowFrameSeconds)));
}

// The label text is the only store of the seconds left, so both countdowns read it back on each
// tick. A null label counts as 0, which makes either countdown end on its first tick.
int secondsShown(const eng::LabelAtlas* label) { return label ? std::atoi(label->getString().c_str()) : 0; }

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

void GameWorldScene::init_BuyBtnMenu() {
    for (eng::Point frame : {kUpperFrame, kLowerFrame}) {
        if (eng::Sprite* box = eng::Sprite::create("ui/diaphane_box.png")) {
            box->setPosition(frame);
            addChild(box, kBoosterZ);
        }
    }
    // The menu has to exist before the addBooster calls below, because they add their items to it.
    m_boosterMenu = eng::Menu::create();
    addChild(m_boosterMenu, kBoosterZ + 1);
    m_doubleGoldItem = addBooster("ui/gold_double.png", kLowerFrame, "ui/gold_double_bt_%d.png",
                                  kLowerFrame - eng::Point(0, 20), &m_doubleGoldGlow, &GameWorldScene::menu_callbackD);
    m_goldModeItem = addBooster("ui/gold_mode.png", kUpperFrame + eng::Point(0, 10), "ui/gold_bt_%d.png",
                                kUpperFrame - eng::Point(0, 20), &m_goldModeGlow, &GameWorldScene::menu_callbackgold);
    m_doubleGoldLabel = secondsLabel(kDoubleGoldSeconds, kLowerFrame - eng::Point(20, 0));
    m_goldModeLabel = secondsLabel(kGoldModeSeconds, kUpperFrame);
    for (eng::LabelAtlas* label : {m_doubleGoldLabel, m_goldModeLabel})
        if (label) addChild(label, kBoosterZ + kBoosterLabelZ);

    // The rest is for a gold-mode run only: the button and glow give way to the countdown, which
    // already reads 20.
    if (!m_isGoldMode) return;
    setShown(m_goldModeItem, false);
    setShown(m_goldModeGlow, false);
    setShown(m_goldModeLabel, true);
    // Taken before the first tick, so it holds the role's gold as it stood when the run began.
    g_totelGoldModeNum = GameDirector::sharedDirector()->getRoleData()->getRoleGoldNum();
    schedule(&GameWorldScene::timeCountDownGoldMode, 1.0f);
}

// Makes a booster's glow and button separately: a glow that cannot be made leaves *glow untouched,
// and a missing picture returns null though the glow may already be on the scene.
eng::MenuItemSprite* GameWorldScene::addBooster(const char* picture, eng::Point position, const char* glowFormat,
                                                eng::Point glowPosition, eng::Sprite** glow,
                                                void (GameWorldScene::*tap)(eng::MenuItem*)) {
    if (eng::Action* cycle = glowing(glowFormat)) {
        char first[64];
        std::snprintf(first, sizeof first, glowFormat, 1);
        *glow = eng::Sprite::createWithSpriteFrameName(first);
        if (*glow) {
            (*glow)->setPosition(glowPosition);
            addChild(*glow, kBoosterZ);
            (*glow)->runAction(cycle);
        }
    }
    eng::Sprite* normal = eng::Sprite::create(picture);
    eng::Sprite* pressed = eng::Sprite::create(picture);
    if (!normal || !pressed) return nullptr;
    eng::MenuItemSprite* item =
        eng::MenuItemSprite::create(normal, pressed, [this, tap](eng::MenuItem* sender) { (this->*tap)(sender); });
    item->setPosition(position);
    m_boosterMenu->addChild(item);
    return item;
}

void GameWorldScene::menu_callbackD(eng::MenuItem*) {
    tapBooster(ProfileKeys::kIsDoubleGoldGuide, GuidePopLayer::kDoubleGold, &GameWorldScene::startDoubleGold);
}

void GameWorldScene::menu_callbackgold(eng::MenuItem*) {
    endGoldModeLesson();
    tapBooster(ProfileKeys::kIsGoldModeGuide, GuidePopLayer::kGoldMode, &GameWorldScene::startGoldMode);
}

// A booster's first tap opens its explanation, whose OK button starts it; later taps start it.
void GameWorldScene::tapBooster(const ProfileKeys::BoolKey& explainKey, int guideId, void (GameWorldScene::*start)()) {
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_BUTTON);
    // True means the explanation is still due; once it is false, a tap goes straight to start.
    if (!profile().getBoolByTag(explainKey)) {
        (this->*start)();
        return;
    }
    // Cleared as the explanation opens, not when it is confirmed, so closing it without OK does
    // not bring it back on the next tap.
    profile().setBoolByTag(explainKey.name, false);
    // Set before popScene, which is told only the kind of pop-up and not which booster it is for.
    GuidePopLayer::guideId = guideId;
    PopLayer::getInstance()->popScene(PopLayer::kBoosterHelp);
}

// Only raises the request; beginDoubleGoldPeriod takes it down and does the actual start.
void GameWorldScene::startDoubleGold() { m_isdouble = true; }

void GameWorldScene::startGoldMode() {
    // Raised before the new scene is built, since init_BuyBtnMenu decides by this flag whether to
    // start the run's countdown.
    m_isGoldMode = true;
    eng::Director::shared().pushScene(ClassSingleton<GameWorldScene>::scene());
}

// Seen by the frame after the tap: the period runs from here.
void GameWorldScene::beginDoubleGoldPeriod() {
    // The request is used up here, so one tap starts one period.
    m_isdouble = false;
    setShown(m_doubleGoldItem, false);
    setShown(m_doubleGoldGlow, false);
    // The label still reads 0 from an earlier period, so it is set back to 30 each time.
    if (m_doubleGoldLabel) m_doubleGoldLabel->setString(std::to_string(kDoubleGoldSeconds));
    setShown(m_doubleGoldLabel, true);
    m_isdoubleGold = true;
    schedule(&GameWorldScene::timeCountDown, 1.0f);
}

void GameWorldScene::timeCountDown(float) {
    // From 30, the first tick shows 29 and the thirtieth shows 0; the thirty-first gets -1 and
    // ends the period. A null label also gives -1, so the branch below never touches it.
    const int left = secondsShown(m_doubleGoldLabel) - 1;
    if (left >= 0) {
        m_doubleGoldLabel->setString(std::to_string(left));
        return;
    }
    // Ending puts the button and glow back, so the booster can be started again.
    unschedule(&GameWorldScene::timeCountDown);
    setShown(m_doubleGoldLabel, false);
    setShown(m_doubleGoldItem, true);
    setShown(m_doubleGoldGlow, true);
    m_isdoubleGold = false;
}

// Each second of the run brings two flocks of gold birds; at the end the run's scene goes and
// the result shows over the level it was started from.
void GameWorldScene::timeCountDownGoldMode(float) {
    const int shown = secondsShown(m_goldModeLabel);
    // From 20, nineteen ticks count down to 1 and send birds; the twentieth finds 1 and ends the
    // run, so 0 is never shown. A null label reads as 0 and cannot enter this branch.
    if (shown >= 2) {
        m_goldModeLabel->setString(std::to_string(shown - 1));
        if (m_worldLayer) {
            m_worldLayer->creatFlyBirdsMode(0);
            m_worldLayer->creatFlyBirdsMode(1);
        }
        return;
    }
    unschedule(&GameWorldScene::timeCountDownGoldMode);
    // Lowered before the scene goes, so that a level scene built later does not start as a
    // gold-mode run.
    m_isGoldMode = false;
    m_isGoldRunOver = true;
    setShown(m_goldModeLabel, false);
    setShown(m_goldModeItem, true);
    setShown(m_goldModeGlow, true);
    // A run opened straight from the command line has no level beneath it to go back to.
    if (eng::Director::shared().getSceneCount() > 1) eng::Director::shared().popScene();
    // Called after popScene, so that the run's scene, not the result, is the one taken off the
    // stack.
    popGlod();
}

void GameWorldScene::popGlod() {
    if (UIPopGoldWin* result = UIPopGoldWin::create()) pushOverSnapshot(result);
}
