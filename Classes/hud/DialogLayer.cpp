#include "Classes/hud/DialogLayer.h"

#include <algorithm>
#include <vector>

#include "Classes/data/MissionManager.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/UIMyLayer.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"

namespace {

constexpr char kFont[] = "Thonburi";
constexpr float kFontSize = 40;
constexpr float kCrystalPadding = 40;
constexpr float kResultPadding = 50;
// Four buttons and their gaps fit across the screen at this size.
constexpr float kResultFontSize = 22;
constexpr float kSlideSeconds = 0.5f;

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

void post(const char* name) { eng::NotificationCenter::shared().postNotification(name, eng::String::create(" ")); }

void playButton() { GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_BUTTON); }

eng::Label* text(const char* words, float size = kFontSize) { return eng::Label::create(words, kFont, size); }

eng::Point visibleTopLeft() {
    const eng::Director& director = eng::Director::shared();
    return director.getVisibleOrigin() + eng::Point(0, director.getVisibleSize().height);
}

void replaceWithFade(eng::Scene* next) {
    if (next) eng::Director::shared().replaceScene(eng::TransitionFade::create(GameWorldScene::kSwitchFadeSeconds, next));
}

}  // namespace

DialogLayer* DialogLayer::createWithTag(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map) {
    if (tag != DIALOG_TIMED_MAP_RESULT && tag != DIALOG_CRYSTAL_OFFER) return nullptr;
    return eng::createAutoreleased<DialogLayer>(tag, point, map);
}

bool DialogLayer::init(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map) {
    m_dialogTag = tag;
    return init(point, map);
}

bool DialogLayer::init(eng::Point point, eng::TMXTiledMap* map) {
    if (!eng::ColorLayer::init(eng::Color4B{0, 0, 0, kVeilOpacity}, 480, 800)) return false;
    m_position = point;
    m_gameMap = map;
    setOpacity(kVeilOpacity);
    if (m_dialogTag == DIALOG_CRYSTAL_OFFER) addCrystalOffer();
    else add_ui_to_layer();
    if (m_menu) m_menu->setTouchPriority(kMenuTouchPriority);
    setTouchPriority(kTouchPriority);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}

// Every touch ends here while the dialog shows; its buttons come first by their priority.
bool DialogLayer::onTouchBegan(eng::Touch*) { return true; }

void DialogLayer::addCrystalOffer() {
    const eng::Director& director = eng::Director::shared();
    const eng::Point middle = director.getVisibleOrigin() + eng::Point(director.getVisibleSize().width / 2,
                                                                        director.getVisibleSize().height / 2);
    eng::Label* cost = text("要消耗1000金币和1块钻石");
    eng::Label* question = text("砸碎水晶获得物品吗？");
    if (!cost || !question) return;
    const float line = cost->getContentSize().height;
    cost->setPosition(middle);
    question->setPosition(middle - eng::Point(0, line));
    addChild(cost);
    addChild(question);
    m_menu = eng::Menu::create({
        eng::MenuItemLabel::create(text("必须砸"), [this](eng::MenuItem*) { btn_get_crystal(); }),
        eng::MenuItemLabel::create(text("再想想"), [this](eng::MenuItem*) { btn_contimue_game(); }),
    });
    m_menu->alignItemsHorizontallyWithPadding(kCrystalPadding);
    m_menu->setPosition(question->getPosition() - eng::Point(0, 2 * line));
    addChild(m_menu);
}

void DialogLayer::btn_get_crystal() {
    leaveAfterAnswer();
    post(msg::remuse_game);
    post(msg::reward_from_crystal);
}

void DialogLayer::btn_contimue_game() {
    leaveAfterAnswer();
    post(msg::remuse_game);
}

void DialogLayer::leaveAfterAnswer() {
    playButton();
    if (m_menu) m_menu->setEnabled(false);
    dialogRemoveFromParent();
}

void DialogLayer::dialogRemoveFromParent() {
    runAction(eng::Sequence::create({
        eng::EaseBounceOut::create(eng::MoveTo::create(kSlideSeconds, visibleTopLeft())),
        eng::CallFunc::create([this] { removeFromParentAndCleanup(true); }),
    }));
}

// The level's missions are settled for good when its time is up: the done ones are acknowledged.
void DialogLayer::add_ui_to_layer() {
    m_menu = eng::Menu::create({
        eng::MenuItemLabel::create(text("重新开始", kResultFontSize), [this](eng::MenuItem*) { btn_restart_game(); }),
        eng::MenuItemLabel::create(text("主菜单", kResultFontSize), [this](eng::MenuItem*) { btn_main_menu(); }),
        eng::MenuItemLabel::create(text("弹药升级", kResultFontSize), [this](eng::MenuItem*) { btn_armno_update(); }),
        eng::MenuItemLabel::create(text("下一关", kResultFontSize), [this](eng::MenuItem*) { btn_next_game(); }),
    });
    m_menu->alignItemsHorizontallyWithPadding(kResultPadding);
    const eng::Director& director = eng::Director::shared();
    const float buttonHeight = m_menu->getChildren().empty() ? 0 : m_menu->getChildren().front()->getContentSize().height;
    m_menu->setPosition(director.getVisibleOrigin() +
                        eng::Point(director.getVisibleSize().width / 2, buttonHeight));
    addChild(m_menu);
    const int chapter = profile().getIntByTag(ProfileKeys::kSceneNumber);
    const int level = profile().getIntByTag(ProfileKeys::kGameNumber);
    MissionManager* missions = MissionManager::sharedManager();
    missions->finish_missions(missions->getMissionDatasByIds(chapter, level), MISSION_UPDATE_FINISHED);
}

void DialogLayer::btn_restart_game() {
    playButton();
    replaceWithFade(ClassSingleton<GameWorldScene>::scene());
}

void DialogLayer::btn_next_game() {
    playButton();
    const int next = std::min(profile().getIntByTag(ProfileKeys::kGameNumber) + 1, ProfileKeys::kLastLevel);
    profile().setIntByTag(ProfileKeys::kGameNumber.name, next);
    GameWorldScene::m_isGoldMode = false;  // the next level is a level of the chapter
    replaceWithFade(ClassSingleton<GameWorldScene>::scene());
}

void DialogLayer::btn_main_menu() {
    playButton();
    GameWorldScene::m_isGoldMode = false;
    replaceWithFade(UIMyLayer::scene());
}

// The stone upgrade lives in the menu scene; while its screen is not in the game the map stands
// in for it, so the player is never left on an empty screen.
void DialogLayer::btn_armno_update() {
    playButton();
    GameWorldScene::m_isGoldMode = false;
    GameUIManager::showWhich = GameUIManager::kMapScreen;
    replaceWithFade(GameUIManager::scene());
}
