// The level scene's lessons: the first play of each of chapter 1's first levels halts the
// enemies, lights up the one control to use and lets it alone work until the player has used it.
#include <algorithm>
#include <string>

#include "Classes/hud/CardIntroLayer.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/GuideLayer.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/Tools4GameControl.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Lessons run in steps. setUpLessons picks the level's lesson, locks the controls and starts a
// timer; the timer's method posts a step name, shows a stone card or has the world layer bring on
// its bird or blot. userGuiderMsgNotity turns a step name such as "pull" into a GuideInfo, and
// showGuide puts it up as the one tagged overlay. The end...Lesson methods check a pending flag
// and the level, then take the overlay away, free the enemies and return whether a lesson ended.
// Whatever a lesson locks, its end method or userGuideControlChange has to unlock, so change the
// two sides together.
constexpr int kLessonChapter = 1;
constexpr float kPullLessonDelay = 5.0f;
constexpr float kHoldLessonDelay = 6.0f;
constexpr float kCardDelay = 3.0f;
constexpr float kToolLessonDelay = 3.0f;
constexpr float kWatchDelay = 2.0f;
// Far shorter than a usual frame, so the polling adds no noticeable delay to the hold lesson.
constexpr float kWaveWatchInterval = 0.001f;
constexpr float kSlotRadius = 80;
constexpr float kToolRadius = 50;
constexpr float kGoldModeRadius = 40;
constexpr int kTapToolType = 2;
constexpr int kGoldTipZ = 1000000000;
const eng::Point kScreenMiddle(240, 400);
// The pull lessons' caption keeps this far above the Vorn and the gold box beside it.
constexpr float kCaptionGap = 12;

// Every lesson of chapter 1's first six levels: the pull and charge (1), dapang's card and the
// left slot (2), the shake button (3), the birds (4), the ink (5), tuhao's card and the right
// slot (6).
bool lessonSubjectInGame(int level) { return level >= 1 && level <= 6; }

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

// The default text is a single space, so an observer still receives a string object; as a step
// name it matches nothing.
void post(const char* name, const char* text = " ") {
    eng::NotificationCenter::shared().postNotification(name, eng::String::create(text));
}

// A null object, or one that is not an eng::String, gives an empty text, so callers need no check
// of their own.
std::string textOf(eng::Ref* object) {
    const auto* text = dynamic_cast<eng::String*>(object);
    return text ? text->value() : std::string();
}

void freezeOrThaw(eng::Node* node, OperateFlag flag) {
    Tools4GameControl::sharedTools4GameControl()->operateAllSchedulerAndActions(node, flag);
}

}  // namespace

bool GameWorldScene::isLessonLevel(int level) const { return m_chapter == kLessonChapter && m_level == level; }

void GameWorldScene::setUpLessons() {
    if (m_isGoldMode || m_chapter != kLessonChapter || !lessonSubjectInGame(m_level)) return;
    // The flag is kept per level number, and the guard above has already ruled out other chapters
    // and gold runs.
    const std::string key = ProfileKeys::kFirstGuide.name(m_level);
    if (!profile().getBoolByTag(ProfileKeys::BoolKey{key.c_str(), ProfileKeys::kFirstGuide.defaultValue})) return;
    profile().setBoolByTag(key, false);  // an interrupted lesson is not shown again either
    switch (m_level) {
        case 1:
            g_isCanTouchBtn = false;
            post(msg::notouch);
            scheduleOnce(&GameWorldScene::guidEvent1, kPullLessonDelay);
            // Runs beside the five-second timer: the hold lesson waits for the wave index and not
            // for the end of the pull lesson.
            schedule(&GameWorldScene::guidEvent10, kWaveWatchInterval);
            break;
        case 2:
            // The stone is written to the profile when the lesson starts, although the slot on
            // screen still waits for its card. The flag cleared above keeps this from happening
            // again on a replay.
            profile().setIntByTag(ProfileKeys::kLeftSlot.name, SelectRoleLayer::kDapangInSlot);
            lockForLesson();
            scheduleOnce(&GameWorldScene::event_1_2, kCardDelay);
            break;
        case 3:
            lockForLesson();
            scheduleOnce(&GameWorldScene::guidEvent3, kToolLessonDelay);
            break;
        case 4:
            lockForLesson();
            scheduleOnce(&GameWorldScene::guidEvent4, kWatchDelay);
            break;
        case 5:
            lockForLesson();
            // The shake button is switched separately, because the item messages only switch the
            // two slots; giveControlsBack turns it on again.
            setShakeButtonEnabled(false);
            scheduleOnce(&GameWorldScene::guidEvent5, kWatchDelay);
            break;
        case 6:
            profile().setIntByTag(ProfileKeys::kRightSlot.name, SelectRoleLayer::kTuhaoInSlot);
            lockForLesson();
            // Stays off until endStoneLesson sets it back for the right slot.
            isCanInk = false;
            scheduleOnce(&GameWorldScene::event_1_6, kCardDelay);
            break;
        default: break;
    }
}

void GameWorldScene::lockForLesson() {
    g_isCanTouchBtn = false;
    post(msg::notouch);
    post(msg::ItemEnableFalse);
}

void GameWorldScene::guidEvent1(float) {
    if (m_worldLayer) GuideLayer::haltEnemies(m_worldLayer.get());
    post(msg::userguide, "pull");
}

void GameWorldScene::guidEvent10(float) {
    // Keeps polling while the world layer is absent or the wave index is anything but 2. Once it
    // is 2 the watch removes itself first, or every further tick in that wave would schedule the
    // hold lesson again.
    if (!m_worldLayer || m_worldLayer->getWaveIdx() != 2) return;
    unschedule(&GameWorldScene::guidEvent10);
    scheduleOnce(&GameWorldScene::guidEvent11, kHoldLessonDelay);
}

void GameWorldScene::guidEvent11(float) { post(msg::userguide, "pullandhold"); }
void GameWorldScene::guidEvent3(float) { post(msg::userguide, "click_tools"); }

// The first bird flies to the middle and posts the bird lesson itself.
void GameWorldScene::guidEvent4(float) {
    if (m_worldLayer) m_worldLayer->introduce_bird();
}

// The first blot posts the ink lesson once it has spread.
void GameWorldScene::guidEvent5(float) {
    if (m_worldLayer) m_worldLayer->firstShowInk();
}

void GameWorldScene::event_1_2(float) { showStoneCard("card/card_renwu_dapang.png", CardIntroLayer::kDapangStone); }
void GameWorldScene::event_1_6(float) { showStoneCard("card/card_renwu_tuhao.png", CardIntroLayer::kTuhaoStone); }

// When the card leaves, the card layer reveals the slot and posts the slot's lesson step.
void GameWorldScene::showStoneCard(const char* picture, int valueTag) {
    if (m_worldLayer) GuideLayer::haltEnemies(m_worldLayer.get());
    set_menu_enable_false();
    CardIntro intro;
    intro.pictures[0] = picture;
    intro.caption = GameText::text("stone_card_caption");
    CardIntroLayer* card = CardIntroLayer::createCardIntroLayer(intro);
    if (!card) return;
    card->setValueTag(static_cast<CardIntroLayer::ExValueTag>(valueTag));
    card->setPosition(eng::Point(0, 0));
    card->setAnchorPoint(eng::Point(0, 0));
    addChild(card, GuideLayer::kZ);
}

// Converts the slingshot's base from window units to the 480 by 800 design the overlays use. In a
// 960 by 1600 window a base at (480, 300) becomes (240, 150). Without a slingshot the middle of
// the screen stands in.
eng::Point GameWorldScene::slingshotPoint() const {
    const SpringBase* spring = m_worldLayer ? m_worldLayer->getSpringBase() : nullptr;
    if (!spring) return kScreenMiddle;
    const eng::Size window = eng::Director::shared().getWinSize();
    const eng::Point base = spring->getBasePoint();
    return eng::Point(base.x / (window.width / 480), base.y / (window.height / 800));
}

// The top of the Vorn's picture in design points (0 without a Vorn).
float GameWorldScene::vornTop() const {
    Gear4Vorn* vorn = m_worldLayer ? m_worldLayer->getVorn() : nullptr;
    const eng::Sprite* body = vorn ? vorn->getBindSprite() : nullptr;
    if (!body || !body->getParent()) return 0;
    const eng::Rect box = body->getBoundingBox();
    return body->getParent()->convertToWorldSpace(eng::Point(box.midX(), box.maxY())).y;
}

eng::Point GameWorldScene::slotPoint(int slot) const { return slot == 0 ? m_slot1Pos : m_slot2Pos; }
eng::Point GameWorldScene::shakeCountPoint() const { return m_shakeItem ? m_shakeItem->getPosition() : m_firstSlotPos; }

// The button's position is relative to its parent, so the parent converts it to the world point
// the overlay needs. Without a button, or before it has a parent, the result is a default point.
eng::Point GameWorldScene::goldModeButtonPoint() const {
    return m_goldModeItem && m_goldModeItem->getParent()
               ? m_goldModeItem->getParent()->convertToWorldSpace(m_goldModeItem->getPosition())
               : eng::Point();
}

GuideLayer* GameWorldScene::getGuideLayer() const { return dynamic_cast<GuideLayer*>(getChildByTag(GuideLayer::kTag)); }

void GameWorldScene::showGuide(const GuideInfo& info) {
    removeGuide();  // one overlay at a time
    GuideLayer* guide = GuideLayer::createLayer(info);
    if (!guide) return;
    if (info.type == 3) {
        if (eng::Sprite* gold = eng::Sprite::create("pop/gold.png")) {
            // Type 3 is the left slot's lesson, so the gold picture hangs 80 points above that
            // slot. It is a child of the overlay and leaves together with it.
            gold->setPosition(info.centre + eng::Point(0, 80));
            guide->addChild(gold, kGoldTipZ);
        }
    }
    // The tag is how getGuideLayer and removeGuide find the overlay again.
    addChild(guide, GuideLayer::kZ, GuideLayer::kTag);
    g_isCanTouchBtn = false;
    set_menu_enable_true();
}

void GameWorldScene::removeGuide() {
    if (getChildByTag(GuideLayer::kTag)) removeChildByTag(GuideLayer::kTag, true);
}

void GameWorldScene::userGuiderMsgNotity(eng::Ref* object) {
    GameWorldLayer* world = m_worldLayer.get();
    if (world) {
        // Touches are opened first because the two pull steps need the slingshot; the slot, bird
        // and ink steps close them again further down.
        world->setCanTouch(true);
        GuideLayer::haltEnemies(world);
    }
    const std::string step = textOf(object);
    GuideInfo info;
    SpringBase* spring = world ? world->getSpringBase() : nullptr;
    if (step == "pull" || step == "pullandhold") {
        const bool hold = step == "pullandhold";
        info.type = hold ? 1 : 0;
        info.centre = slingshotPoint();
        // The caption has to clear whichever stands higher. The gold box hangs from y 320, so with
        // a Vorn top at 290 the floor is 320 + 12 = 332, and with a top at 350 it is 362.
        info.captionFloor = std::max(vornTop(), m_goldBox ? m_goldBox->getBoundingBox().maxY() : 0.0f) + kCaptionGap;
        // Tells the slingshot which of the two pulls this step is about.
        if (spring) spring->setMissionEvent(hold ? SPRINGBASE_MISSION_PULL_AND_HOLD : SPRINGBASE_MISSION_PULL);
    } else if (step == "click_tools") {
        info = GuideInfo{shakeCountPoint(), kTapToolType, kToolRadius};
    } else if (step == "show_dapang" || step == "showtuhao") {
        const bool left = step == "show_dapang";
        // The left slot gets overlay type 3 and the right slot type 6; showGuide adds its gold
        // picture for type 3 alone.
        info = GuideInfo{slotPoint(left ? 0 : 1), left ? 3 : 6, kSlotRadius};
        if (world) world->setCanTouch(false);
    } else if (step == "show_bird" || step == "show_ink") {
        // Only the ink step pauses the scene's own timers and actions; userGuideControlChange
        // resumes them.
        if (step == "show_ink") freezeOrThaw(this, OPERATE_PAUSE);
        info = GuideInfo{kScreenMiddle, step == "show_bird" ? 4 : 5, 120};
        if (world) world->setCanTouch(false);
    } else {
        // An unknown step builds no overlay and leaves a present one alone.
        set_menu_enable_true();
        return;
    }
    showGuide(info);
}

void GameWorldScene::userGuideControlChange(eng::Ref* object) {
    // Resumes the scene whether or not it was paused, since only the ink step pauses it.
    freezeOrThaw(this, OPERATE_RESUME);
    set_menu_enable_true();
    if (m_worldLayer) m_worldLayer->setCanTouch(true);
    g_isCanTouchBtn = true;
    removeGuide();
    // The enemies are let go one by one only when the message carries an object; a call with null
    // gives back the controls and leaves the enemies to the caller.
    if (object && m_worldLayer) GuideLayer::releaseEnemiesOneByOne(m_worldLayer.get());
}

// The gold-mode lesson shares the tool lesson's overlay, whose follow-up this is: the shake
// stays locked under it.
void GameWorldScene::guid3(eng::Ref*) {
    if (!isGoldModeLessonPending()) setShakeButtonEnabled(true);
}

// Takes the flag by reference and clears it before the release, so a second tap on the same
// control finds nothing pending and counts as an ordinary tap.
void GameWorldScene::endTappedLesson(bool& pending) {
    pending = false;
    releaseFromLesson();
}

void GameWorldScene::releaseFromLesson() {
    g_isCanTouchBtn = true;
    removeGuide();
    if (m_worldLayer) {
        // The stone slots' lessons took the field's touches; the slingshot is free again.
        m_worldLayer->setCanTouch(true);
        GuideLayer::releaseEnemies(m_worldLayer.get());
    }
}

// Needs both the pending flag and level 3 of chapter 1, so a shake tap elsewhere leaves the flag
// untouched and returns false.
bool GameWorldScene::endShakeLesson() {
    if (!m_guideShakePending || !isLessonLevel(3)) return false;
    endTappedLesson(m_guideShakePending);
    return true;
}

// Slot 0 is the left one, taught on level 2; any other value means the right one, taught on level
// 6. The right slot's end also undoes the ink switch set in setUpLessons and turns the shake
// button on.
bool GameWorldScene::endStoneLesson(int slot) {
    if (slot == 0) {
        if (!m_guideStone1Pending || !isLessonLevel(2)) return false;
        endTappedLesson(m_guideStone1Pending);
        return true;
    }
    if (!m_guideStone2Pending || !isLessonLevel(6)) return false;
    isCanInk = true;
    endTappedLesson(m_guideStone2Pending);
    setShakeButtonEnabled(true);
    return true;
}

bool GameWorldScene::endInkLesson() {
    if (!m_guideInkPending || !isLessonLevel(5)) return false;
    endTappedLesson(m_guideInkPending);
    giveControlsBack();
    return true;
}

// The counterpart of lockForLesson for touches and items, plus the shake button, which
// lockForLesson does not switch itself.
void GameWorldScene::giveControlsBack() {
    post(msg::cantouch);
    post(msg::ItemEnableOK);
    setShakeButtonEnabled(true);
}

bool GameWorldScene::isGoldModeLessonPending() const { return m_worldLayer && m_worldLayer->isGuideWave(); }

// The world layer has halted the wave already; the slingshot, the pause button, the wave call,
// the slots and the shake wait with it.
void GameWorldScene::showGoldModeLesson() {
    lockForLesson();
    setShakeButtonEnabled(false);
    showGuide(GuideInfo{goldModeButtonPoint(), kTapToolType, kGoldModeRadius});
}

bool GameWorldScene::endGoldModeLesson() {
    if (!isGoldModeLessonPending()) return false;
    // The guide wave is the pending state itself: guid3 keeps the shake locked as long as it is
    // set, so it is cleared before the controls come back.
    m_worldLayer->setGuideWave(false);
    releaseFromLesson();
    giveControlsBack();
    return true;
}
