/*
 * Runs the weapon-upgrade screen: it shows one role's values, sells it levels for gold and leads
 * the player through a two-step lesson. Levels and gold are worked on as copies, `m_LV_ID` and
 * `m_walletGold`, which are loaded in `init` and written back with each purchase. A release of the
 * level-up button checks the price and ends in either `buyLevel` or `refuseForGold`. Leaving only
 * sets static flags shared with the other menu classes. The fill order matters: `updataCellMeg`
 * caps the level that `updateNoMoney` then prices, and `updateManJi` has the last word on the
 * button.
 */
#include "Classes/menus/UI4LevelUpDone.h"

#include <cmath>
#include <cstdio>

#include "Classes/hud/GuideLayer.h"
#include "Classes/hud/LayoutButtons.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/menus/StoneRoles.h"
#include "Classes/menus/UIMapSeclet.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/RoleData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"

int UI4LevelUpDone::m_LV_ID[UI4LevelUpDone::kSlotCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int UI4LevelUpDone::wuQiid = 0;
int UI4LevelUpDone::m_gChange = 0;

namespace {

constexpr char kLayout[] = "ui/UI_shengji_1.json";
constexpr char kLevelUpPicture[] = "ui/UI/UI_shengji.png";
constexpr char kTopLevelPicture[] = "ui/UI/UI_manji.png";
constexpr char kNoGoldButtonPicture[] = "noLvUp.png";
constexpr char kNoGoldNotice[] = "ui/noGold.png";
constexpr int kArrowCount = 10;
const eng::Color3B kPanelTint{166, 166, 166};
const eng::Point kNoticePoint(240, 400);
constexpr float kNoticeFadeSeconds = 0.2f;
constexpr float kNoticeStaySeconds = 1.5f;
// The lesson points at the level-up button, then at the back button.
const eng::Point kLevelUpLessonCentre(350, 210);
const eng::Point kBackLessonCentre(80, 620);

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }
RoleData& wallet() { return *GameDirector::sharedDirector()->getRoleData(); }

// Steps of the lesson chain after the first win: the role select leaves the first for this
// screen; the second runs while the lesson points at the level-up button.
constexpr int kLevelUpLesson = 1;
constexpr int kLevelUpLessonRunning = 2;
bool lessonStep(int step) { return profile().getBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(step)); }
void setLessonStep(int step, bool on) { profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(step), on); }

// The shown role, kept inside the table of roles.
int shownRole() {
    // `wuQiid` is a public static that other code may set to anything, while the model files exist
    // for seven roles only. A value of 7 is logged and shows role 0.
    if (UI4LevelUpDone::wuQiid >= 0 && UI4LevelUpDone::wuQiid < StoneRoles::kRoleCount) return UI4LevelUpDone::wuQiid;
    eng::logOnce("upgrade screen: there is no role " + std::to_string(UI4LevelUpDone::wuQiid) + "; showing the first");
    return 0;
}

void showText(eng::Widget* root, const char* label, const std::string& text) {
    if (auto* atlas = eng::findWidgetAs<eng::LabelAtlasWidget>(root, label)) {
        atlas->setStringValue(text);
        atlas->setVisible(true);
    } else {
        eng::logOnce(std::string("layout ") + kLayout + " has no number " + label);
    }
}

void showNumber(eng::Widget* root, const char* label, int value) { showText(root, label, std::to_string(value)); }

// How far `value` is along the way to `top`, in whole percent; an empty top shows an empty bar.
void showBar(eng::Widget* root, const char* bar, float value, float top) {
    // The percent is cut, not rounded: 30 of 90 gives 33. The test for a positive top keeps a
    // missing model entry, whose values are zero, from causing a division by zero.
    auto* loading = eng::findWidgetAs<eng::LoadingBar>(root, bar);
    if (!loading) {
        eng::logOnce(std::string("layout ") + kLayout + " has no bar " + bar);
        return;
    }
    loading->setPercent(top > 0 ? static_cast<int>(value / top * 100) : 0);
}

int wholeSeconds(float seconds) { return static_cast<int>(seconds); }

}  // namespace

// The levels are static and outlive the screen, so a new screen starts them at 1 before `init`
// loads the stored ones. `wuQiid` is left alone, because the role is chosen before the screen is
// shown.
UI4LevelUpDone::UI4LevelUpDone() {
    m_gChange = 0;
    for (int& level : m_LV_ID) level = 1;
}

bool UI4LevelUpDone::init() {
    if (!eng::Layer::init()) return false;
    m_backLessonPending = false;
    // A negative balance is raised to zero in the wallet itself, before the screen takes its copy.
    if (wallet().getRoleGoldNum() < 1) wallet().setRoleGoldNum(0);
    m_walletGold = wallet().getRoleGoldNum();
    loadStoredLevels();

    m_rootWidget = MenuScreens::addLayout(this, kLayout, kUiZ);
    if (!m_rootWidget) return false;  // logged by the reader; a screen without its back button could never be left
    if (eng::Widget* panel = eng::findWidget(m_rootWidget, "Panel_shengjibg")) panel->setColor(kPanelTint);
    bindWidgets();

    if (m_gold.place(this, m_rootWidget, kLayout, "Button_jinbianniu")) m_gold.show(m_walletGold);
    if (wallet().getRoleDiamondNum() < 1) wallet().setRoleDiamondNum(0);
    showRoleIcon();

    // This sprite gets no picture: it serves as a clock whose actions start the level-up show and
    // hide it again a second later.
    m_effectTimer = eng::Sprite::create();
    m_noGoldSprite = eng::Sprite::create(kNoGoldNotice);
    for (eng::Sprite* overlay : {m_effectTimer, m_noGoldSprite}) {
        overlay->setPosition(kNoticePoint);
        overlay->setVisible(false);
        addChild(overlay, kNoticeZ);
    }
    schedule(&UI4LevelUpDone::updateJianTou, kArrowSeconds);
    scheduleUpdate();
    return true;
}

void UI4LevelUpDone::loadStoredLevels() {
    for (int slot = 0; slot < kSlotCount; ++slot) m_LV_ID[slot] = StoneRoles::storedLevel(slot);
}

void UI4LevelUpDone::bindWidgets() {
    m_backButton = LayoutButtons::bind(m_rootWidget, kLayout, "Button_fanhuianniu", kBackTag,
                                       [this](eng::Widget* sender) { doUIButtonDown(sender); });
    m_levelUpButton = eng::findWidgetAs<eng::Button>(m_rootWidget, "Button_shengjianniu");
    if (m_levelUpButton) {
        m_levelUpButton->onPressed([this](eng::Widget*) { doLvUpButtonDown(); });
        m_levelUpButton->onReleased([this](eng::Widget*) { doLvUpButtonUp(); });
    } else {
        eng::logOnce(std::string("layout ") + kLayout + " has no button Button_shengjianniu");
    }
    // Arrow names count from 1 to 10. One the layout lacks is skipped, so `m_arrows` holds only
    // real widgets and `updateJianTou` needs no null check.
    for (int i = 1; i <= kArrowCount; ++i)
        if (eng::Widget* arrow = eng::findWidget(m_rootWidget, "ImageView_shengjijiantou" + std::to_string(i)))
            m_arrows.emplace_back(arrow);
    m_costIcon = eng::findWidget(m_rootWidget, "ImageView_xiaohaoleixing");
}

void UI4LevelUpDone::showRoleIcon() {
    auto* icon = eng::findWidgetAs<eng::ImageView>(m_rootWidget, "ImageView_shengjiicon");
    if (!icon) return;
    char picture[32];
    // Role 2 gives "ui/zidan2_1.png".
    std::snprintf(picture, sizeof picture, "ui/zidan%d_%d.png", shownRole(), 1);
    icon->loadTexture(picture);
    icon->setAnchorPoint(eng::Point(0, 0));
}

int UI4LevelUpDone::getShownLevel() const { return m_LV_ID[shownRole()]; }

int UI4LevelUpDone::shownLevelAtMost15() {
    // Taken by reference, so the cap is kept in `m_LV_ID` as well as returned: a stored 16 becomes
    // 15 for every later price lookup and purchase.
    int& level = m_LV_ID[shownRole()];
    if (level > StoneRoles::kTopLevel) level = StoneRoles::kTopLevel;
    return level;
}

void UI4LevelUpDone::updataCellMeg() {
    showRoleIcon();
    showValues(shownLevelAtMost15());
    if (m_costIcon) m_costIcon->setVisible(true);
    startLevelUpLesson();
    // During the lesson a purchase comes through here with the flag already set, which is what
    // moves the overlay from the level-up button to the back button.
    if (m_backLessonPending) addLessonOverlay(kBackLessonCentre);
}

void UI4LevelUpDone::showValues(int level) {
    const int role = shownRole();
    const StoneRoles::Values now = StoneRoles::valuesAt(role, level);
    const StoneRoles::Values top = StoneRoles::valuesAt(role, StoneRoles::kTopLevel);
    // At level 15 there is no next entry to read, so the next-level numbers repeat the current
    // ones.
    const StoneRoles::Values next = StoneRoles::valuesAt(role, level < StoneRoles::kTopLevel ? level + 1 : StoneRoles::kTopLevel);
    char twoDigits[16];
    std::snprintf(twoDigits, sizeof twoDigits, "%02d", level);
    showText(m_rootWidget, "LabelAtlas_lv_shuzi_0", twoDigits);
    showNumber(m_rootWidget, "LabelAtlas_xiaohaoshu2", now.price);
    showNumber(m_rootWidget, "LabelAtlas_gongjishuzi_0", now.damage);
    showNumber(m_rootWidget, "LabelAtlas_shijianshuzi_1", wholeSeconds(now.effectSeconds));
    showNumber(m_rootWidget, "LabelAtlas_fanweishuzi", now.range);
    showBar(m_rootWidget, "LoadingBar_gongjijindu_1_1", now.damage, top.damage);
    // Seconds are cut to whole numbers before the division, so the bar agrees with the number
    // beside it: 2.5 s of 5 s fills 40 percent, not 50.
    showBar(m_rootWidget, "LoadingBar_fanweijindu_1", wholeSeconds(now.effectSeconds), wholeSeconds(top.effectSeconds));
    showBar(m_rootWidget, "LoadingBar_fanweijindu_1_2", now.range, top.range);
    showNumber(m_rootWidget, "LabelAtlas_gongjixiajishu_0_0", next.damage);
    showNumber(m_rootWidget, "LabelAtlas_shijianxiajishu_0_1", wholeSeconds(next.effectSeconds));
    showNumber(m_rootWidget, "LabelAtlas_fanweixiajishu_0", next.range);
}

void UI4LevelUpDone::startLevelUpLesson() {
    // The step is written back as read, then switched off once it is due. That makes the lesson
    // start a single time, although this runs on every refresh of the screen.
    const bool due = lessonStep(kLevelUpLesson);
    setLessonStep(kLevelUpLesson, due);
    if (!due) return;
    setLessonStep(kLevelUpLesson, false);
    setLessonStep(kLevelUpLessonRunning, true);
    addLessonOverlay(kLevelUpLessonCentre);
}

void UI4LevelUpDone::addLessonOverlay(eng::Point centre) {
    // Clearing first keeps at most one child under `kLessonTag`, so a single removal by tag is
    // enough to end the lesson picture.
    removeLessonOverlay();
    GuideLayer* guide = GuideLayer::createLayer(GuideInfo{centre, 2, kLessonRadius});
    if (!guide) return;
    guide->setScaleX(kLessonScaleX);
    addChild(guide, GuideLayer::kZ, kLessonTag);
}

void UI4LevelUpDone::removeLessonOverlay() {
    if (getChildByTag(kLessonTag)) removeChildByTag(kLessonTag, true);
}

void UI4LevelUpDone::updateNoMoney() {
    // Uses the level as it stands in `m_LV_ID`, so `updataCellMeg` has to cap it first: a level
    // above 15 may have no entry and would then cost 0. Gold equal to the price is enough.
    m_upgradeCost = StoneRoles::valuesAt(shownRole(), getShownLevel()).price;
    showLevelUpPictures(m_walletGold - m_upgradeCost >= 0);
}

void UI4LevelUpDone::showLevelUpPictures(bool affordable) {
    if (!m_levelUpButton) return;
    // The third picture is the one a disabled button shows, so the top-level picture stays unseen
    // until `updateManJi` or `buyLevel` disables the button.
    if (affordable) m_levelUpButton->loadTextures(kLevelUpPicture, kLevelUpPicture, kTopLevelPicture);
    else m_levelUpButton->loadTextures(kNoGoldButtonPicture, kNoGoldButtonPicture, kNoGoldButtonPicture);
}

void UI4LevelUpDone::updateManJi() {
    if (!m_levelUpButton) return;
    const bool atTop = StoneRoles::storedLevel(shownRole()) >= StoneRoles::kTopLevel;
    // Needed because `updateNoMoney` may just have loaded the no-gold pictures. A player at level
    // 15 with little gold would otherwise see those on the resting button instead of the top-level
    // one.
    if (atTop) showLevelUpPictures(true);
    m_levelUpButton->setEnabled(!atTop);
}

void UI4LevelUpDone::doLvUpButtonDown() {
    if (m_levelUpButton) LayoutButtons::pulse(m_levelUpButton);
}

void UI4LevelUpDone::doLvUpButtonUp() {
    // Once the lesson's release has been used, further ones are ignored until the back button
    // clears the flag.
    if (m_backLessonPending) return;
    if (lessonStep(kLevelUpLessonRunning) && GameUIManager::showWhich == GameUIManager::kUpgradeScreen) {
        // Set before the purchase below, because `buyLevel` refreshes the screen and that refresh
        // reads the flag to place the back lesson.
        m_backLessonPending = true;
        removeLessonOverlay();
        setLessonStep(kLevelUpLessonRunning, false);
    }
    const int level = getShownLevel();
    // This is the price at the current level, taken before the level rises; `buyLevel` charges
    // exactly this amount.
    m_upgradeCost = StoneRoles::valuesAt(shownRole(), level).price;
    if (m_walletGold < m_upgradeCost) {
        refuseForGold();
        return;
    }
    buyLevel(level + 1);
}

void UI4LevelUpDone::refuseForGold() {
    showLevelUpPictures(false);
    hideAct();
    // A second refusal while the notice is still up starts it over from transparent. One full run
    // takes 0.2 + 1.5 + 0.2 = 1.9 seconds.
    m_noGoldSprite->stopAllActions();
    m_noGoldSprite->setVisible(true);
    m_noGoldSprite->setOpacity(0);
    m_noGoldSprite->runAction(eng::Sequence::create({eng::FadeIn::create(kNoticeFadeSeconds),
                                                     eng::DelayTime::create(kNoticeStaySeconds),
                                                     eng::FadeOut::create(kNoticeFadeSeconds)}));
}

void UI4LevelUpDone::buyLevel(int level) {
    const int role = shownRole();
    showLevelUpPictures(true);
    // Must precede `updataCellMeg`, which reads the level to show from this array.
    m_LV_ID[role] = level;
    if (level <= StoneRoles::kTopLevel) {
        // Drops the pending hide of an earlier purchase, which would otherwise cut the new show
        // short.
        m_effectTimer->stopAllActions();
        m_effectTimer->setVisible(true);
        m_effectTimer->runAction(eng::Sequence::create({eng::CallFunc::create([this] { upGrade(); }),
                                                        eng::DelayTime::create(kShowSeconds),
                                                        eng::CallFunc::create([this] { hideAct(); })}));
    }
    updataCellMeg();
    if (m_LV_ID[role] >= StoneRoles::kTopLevel && m_levelUpButton) m_levelUpButton->setEnabled(false);
    // `m_upgradeCost` still holds the old level's price, since the refresh above does not touch
    // it. Going from level 3 to 4 at a price of 200 with 500 gold leaves 300.
    m_walletGold -= m_upgradeCost;
    m_gold.show(m_walletGold);
    // The level bought and the gold paid for it reach the profile in one write, never one alone.
    const eng::UserDefault::FlushGroup together;
    StoneRoles::storeLevel(role, m_LV_ID[role]);
    wallet().setRoleGoldNum(m_walletGold);
}

void UI4LevelUpDone::hideAct() { m_effectTimer->setVisible(false); }

void UI4LevelUpDone::doUIButtonDown(eng::Widget*) {
    // The lesson holds the player here: back does nothing until a release of the level-up button
    // has ended the running step.
    if (lessonStep(kLevelUpLessonRunning)) return;
    if (m_backLessonPending) {
        removeLessonOverlay();
        m_backLessonPending = false;
    }
    // No screen is switched here. The flags ask for the map with the role select over it, and
    // `m_gChange` makes this screen's next `update` read the wallet again.
    UIMapSeclet::m_gChange = 1;
    m_gChange = 1;
    GameUIManager::showWhich = GameUIManager::kMapScreen;
    GameUIManager::eManger = GameUIManager::kReopenRoleSelect;
    SelectRoleLayer::SelectView = SelectRoleLayer::kFromMap;
}

void UI4LevelUpDone::update(float) {
    if (m_gChange != 1) return;
    // Cleared at once, so one request causes one refresh. The wallet is read before
    // `updateNoMoney`, which compares the price with that copy.
    m_gChange = 0;
    m_walletGold = wallet().getRoleGoldNum();
    m_gold.show(m_walletGold);
    updateNoMoney();
}

void UI4LevelUpDone::updateJianTou(float) {
    for (const eng::RefPtr<eng::Widget>& arrow : m_arrows) {
        // Cutting the fraction keeps the arrows on whole points. One at 695 moves to 700 and jumps
        // to -95 on the next tick; from there a full climb is 159 steps, so the cycle repeats
        // every 160 ticks, a little over five seconds.
        const float y = std::trunc(arrow->getPositionY());
        arrow->setPositionY(y < kArrowTop ? y + kArrowStep : kArrowBottom);
    }
}
