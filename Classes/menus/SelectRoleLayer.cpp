#include "Classes/menus/SelectRoleLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/GuideLayer.h"
#include "Classes/hud/LayoutButtons.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/menus/StoneRoles.h"
#include "Classes/menus/UI4LevelUp.h"
#include "Classes/menus/UI4LevelUpDone.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/LabelAtlasWidget.h"
#include "engine/ui/Widget.h"

int SelectRoleLayer::SelectView = SelectRoleLayer::kNowhere;

namespace {

constexpr char kLayout[] = "ui/UI_NEW_XuanRen_1.json";
// What the level scene is asked to switch to when the upgrade button leaves a level.
constexpr int kNewMenuScene = 3;

// How the layout numbers a family of widgets from role 0 on: "_0", "_1", ...; the bare name,
// then "_1", "_2", ...; or, for the level and attack labels, the bare name, "_0", "_1", "_3", ...
enum class Numbering { FromZero, FirstBare, LabelGap };

std::string roleWidget(const char* base, int i, Numbering numbering) {
    if (numbering == Numbering::FromZero) return std::string(base) + "_" + std::to_string(i);
    if (i == 0) return base;
    const int suffix = numbering == Numbering::LabelGap && i <= 2 ? i - 1 : i;
    return std::string(base) + "_" + std::to_string(suffix);
}

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

std::string tickKey(int i) { return ProfileKeys::kIsSelectBullet.name(i); }

bool isTicked(int i, bool byDefault) { return eng::UserDefault::shared().getBoolForKey(tickKey(i), byDefault); }

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

void showText(eng::Widget* label, const std::string& text) {
    if (auto* atlas = dynamic_cast<eng::LabelAtlasWidget*>(label)) atlas->setStringValue(text);
}

eng::Widget* widgetOf(eng::Widget* root, const std::string& name, int tag) {
    eng::Widget* widget = eng::findWidget(root, name);
    if (!widget) {
        eng::logOnce(std::string("layout ") + kLayout + " has no widget " + name);
        return nullptr;
    }
    widget->setTag(tag);
    return widget;
}

std::string pictureName(int i, bool open) {
    char name[40];
    std::snprintf(name, sizeof name, open ? "ImageView_zhujue%02d_0" : "ImageView_zhujue%02d", i + 1);
    return name;
}

// Puts `stone` in the left or right special-stone slot, or kNoStone to empty it; the level HUD
// reads the slots from UI4LevelUp, later runs from the profile.
void fillLeftSlot(int stone) {
    UI4LevelUp::Lid = stone;
    profile().setIntByTag(ProfileKeys::kLeftSlot.name, stone);
}

void fillRightSlot(int stone) {
    UI4LevelUp::Rid = stone;
    profile().setIntByTag(ProfileKeys::kRightSlot.name, stone);
}

}  // namespace

int SelectRoleLayer::damageAt(int i, int level) { return StoneRoles::valuesAt(i, level).damage; }

bool SelectRoleLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Widget* root = MenuScreens::addLayout(this, kLayout);
    if (!root) return false;  // logged by the reader; a popup without its buttons could never be left
    bindWidgets(root);
    for (int i = 0; i < kRoleCount; ++i) openRole(i, false);
    openRole(0, true);
    unlockSpecialRoles();
    showTicks();
    allAct();
    showFirstWinLesson();
    return true;
}

// After the first win the popup points at the first role's upgrade button, and only that
// button answers until it is tapped.
void SelectRoleLayer::showFirstWinLesson() {
    const std::string due = ProfileKeys::kIsFirstInTheWinGuide.name(0);
    if (!profile().getBoolByTag(due)) return;
    profile().setBoolByTag(due, false);
    profile().setBoolByTag(ProfileKeys::kIsFirstInTheWinGuide.name(1), true);
    m_isReady = false;
    GuideLayer* guide = GuideLayer::createLayer(GuideInfo{kLessonCentre, 2, kLessonRadius});
    if (!guide) return;
    guide->setScaleX(kLessonScaleX);
    addChild(guide, GuideLayer::kZ, GuideLayer::kTag);
}

void SelectRoleLayer::bindWidgets(eng::Widget* root) {
    // While a lesson holds the popup only the first role's upgrade button answers.
    const auto readyOr = [this](int tag) { return [this, tag] { return m_isReady || tag == kFirstUpgradeTag; }; };
    LayoutButtons::bind(root, kLayout, "Button_fanhui", kBackTag,
                        [](eng::Widget*) {
                            GameUIManager::showWhich = GameUIManager::kMapScreen;
                            eng::Director::shared().popScene();
                        },
                        readyOr(kBackTag));
    LayoutButtons::bind(root, kLayout, "Button_kaishi", kStartTag, [this](eng::Widget*) { startGame(); }, readyOr(kStartTag));
    for (int i = 0; i < kRoleCount; ++i) {
        RoleWidgets& role = m_roles[i];
        role.tick = LayoutButtons::bind(root, kLayout, roleWidget("Button_zidan01", i, Numbering::FromZero), kFirstTickTag + i,
                                        [this, i](eng::Widget*) { selectBullect(i); }, readyOr(kFirstTickTag + i));
        role.upgrade = LayoutButtons::bind(root, kLayout, roleWidget("Button_shengji01", i, Numbering::FirstBare),
                                           kFirstUpgradeTag + i,
                                           [this, i](eng::Widget*) { upLv(i); }, readyOr(kFirstUpgradeTag + i));
        role.level = widgetOf(root, roleWidget("LabelAtlas_lvshuzi01", i, Numbering::LabelGap), kFirstLevelLabelTag + i);
        role.attack = widgetOf(root, roleWidget("LabelAtlas_shuzi01", i, Numbering::LabelGap), kFirstAttackLabelTag + i);
        role.tickMark = widgetOf(root, roleWidget("ImageView_xuanzhong01", i, Numbering::FirstBare), kFirstTickMarkTag + i);
        role.openPicture = widgetOf(root, pictureName(i, true), kFirstOpenPictureTag + i);
        role.lockedPicture = widgetOf(root, pictureName(i, false), kFirstLockedPictureTag + i);
    }
    m_total = widgetOf(root, "LabelAtlas_zongguoji", kTotalAttackTag);
}

void SelectRoleLayer::openRole(int i, bool open) {
    RoleWidgets& role = m_roles[i];
    for (eng::Widget* button : {role.tick, role.upgrade})
        if (button) button->setEnabled(open);
    if (role.openPicture) role.openPicture->setVisible(open);
    if (role.lockedPicture) role.lockedPicture->setVisible(!open);
    const int level = StoneRoles::storedLevel(i);
    showText(role.level, open ? twoDigits(level) : "0");
    showText(role.attack, open ? twoDigits(damageAt(i, level)) : "0");
}

// The lessons of levels 2 and 6 put dapang and tuhao into their slots; from then on they stay open.
void SelectRoleLayer::unlockSpecialRoles() {
    const int left = profile().getIntByTag(ProfileKeys::kLeftSlot);
    const int right = profile().getIntByTag(ProfileKeys::kRightSlot);
    if (left == kDapangInSlot) profile().setBoolByTag(tickKey(kDapang), true);
    if (right == kTuhaoInSlot) profile().setBoolByTag(tickKey(kTuhao), true);
    if (left != ProfileKeys::kNoStone) profile().setBoolByTag(ProfileKeys::kOpenRole1.name, true);
    if (right != ProfileKeys::kNoStone) profile().setBoolByTag(ProfileKeys::kOpenRole2.name, true);
    UI4LevelUp::Lid = left;
    UI4LevelUp::Rid = right;
    if (profile().getBoolByTag(ProfileKeys::kOpenRole1)) openRole(kDapang, true);
    if (profile().getBoolByTag(ProfileKeys::kOpenRole2)) openRole(kTuhao, true);
}

void SelectRoleLayer::showTicks() {
    for (int i = 0; i < kRoleCount; ++i) {
        const bool ticked = i == 0 || isTicked(i, false);
        profile().setBoolByTag(tickKey(i), ticked);
        if (m_roles[i].tickMark) m_roles[i].tickMark->setVisible(ticked);
    }
}

void SelectRoleLayer::allAct() {
    m_totalAttack = 0;
    for (int i = 0; i < kRoleCount; ++i)
        if (isTicked(i, true)) m_totalAttack += damageAt(i, StoneRoles::storedLevel(i));
    showText(m_total, std::to_string(m_totalAttack));
}

void SelectRoleLayer::selectBullect(int i) {
    const bool tick = !isTicked(i, true);
    if (m_roles[i].tickMark) m_roles[i].tickMark->setVisible(tick);
    profile().setBoolByTag(tickKey(i), tick);
    if (i == kDapang) fillLeftSlot(tick ? kDapangInSlot : ProfileKeys::kNoStone);
    if (i == kTuhao) fillRightSlot(tick ? kTuhaoInSlot : ProfileKeys::kNoStone);
    allAct();
}

// The menu scene shows the upgrade screen once `showWhich` names it: at once under a popup from
// the map, in a new menu scene when the level below switches to one.
void SelectRoleLayer::upLv(int i) {
    UI4LevelUpDone::wuQiid = i;
    eng::Director& director = eng::Director::shared();
    director.popScene();
    if (SelectView == kFromLevel) {
        GameWorldScene::g_replaceWhichScene = kNewMenuScene;
        director.popScene();  // the level's end popup
    }
    GameUIManager::showWhich = GameUIManager::kUpgradeScreen;
}

void SelectRoleLayer::startGame() {
    if (SelectView == kFromLevel) startNextLevel();
    else startFromMap();
}

void SelectRoleLayer::startFromMap() {
    SelectView = kNowhere;
    eng::Director::shared().popScene();
    MenuScreens::replaceWithFade(ClassSingleton<GameWorldScene>::scene());
}

void SelectRoleLayer::startNextLevel() {
    eng::Director& director = eng::Director::shared();
    director.popScene();
    const int next = std::min(profile().getIntByTag(ProfileKeys::kGameNumber) + 1, ProfileKeys::kLastLevel);
    profile().setIntByTag(ProfileKeys::kGameNumber.name, next);
    GameWorldScene::g_replaceWhichScene = 1;
    director.popScene();  // the level's end popup
    SelectView = kNowhere;
}
