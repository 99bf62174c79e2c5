/*
 * Builds one of two popups by tag: the crystal offer, or for other tags a row of four buttons for
 * the end of a timed map. The offer's buttons go through leave, which slides the layer away and
 * removes it, while notifications tell the level to go on. The row's buttons replace the whole
 * scene with a fade, after setting the profile and the statics the next screen depends on.
 * Building the row also settles the level's missions, whichever button is pressed later.
 */
#include "Classes/hud/DialogLayer.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "Classes/data/MissionManager.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/UIMyLayer.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/ProfileKeys.h"

#include "Classes/shell/GameDirector.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"

namespace {

constexpr std::uint8_t kShade = 200;
const char* const kFont = "Thonburi";
constexpr float kFontSize = 40;
constexpr float kButtonGap = 40;
constexpr float kResultButtonGap = 50;
// The timed map's four buttons and their gaps fit across the screen at this size.
constexpr float kResultFontSize = 22;

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

void playButtonSound() { GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_BUTTON); }

// Wraps an action without arguments as a menu callback, dropping the item that the menu passes in.
eng::MenuItem* textButton(const std::string& text, std::function<void()> action) {
    return eng::MenuItemLabel::create(eng::Label::create(text, kFont, kResultFontSize),
                                      [action](eng::MenuItem*) { action(); });
}

void replaceWithFade(eng::Scene* next) {
    // With no next scene the current one simply stays.
    if (next) eng::Director::shared().replaceScene(eng::TransitionFade::create(GameWorldScene::kSwitchFadeSeconds, next));
}

eng::Point visibleCentre() {
    const eng::Rect visible = eng::Director::shared().getVisibleRect();
    return eng::Point(visible.midX(), visible.midY());
}

// At 40 points the offer's longer line is wider than the screen (and English longer still):
// such a line is scaled down to the screen's width less a margin, so nothing of it is cut.
constexpr float kTextMargin = 16;

eng::Label* offerLine(const std::string& text) {
    eng::Label* line = eng::Label::create(text, kFont, kFontSize);
    if (!line) return nullptr;
    const float room = eng::Director::shared().getVisibleRect().size.width - 2 * kTextMargin;
    const float width = line->getContentSize().width;
    // Lines are only shrunk, never enlarged: on a screen 480 wide the room is 448, so a line of
    // 560 gets scale 0.8 and one of 300 stays as it is.
    if (width > room) line->setScale(room / width);
    return line;
}

eng::Point visibleTopLeft() {
    const eng::Rect visible = eng::Director::shared().getVisibleRect();
    return eng::Point(visible.minX(), visible.maxY());
}

}  // namespace

DialogLayer* DialogLayer::createWithTag(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map) {
    return eng::createAutoreleased<DialogLayer>(tag, point, map);
}

bool DialogLayer::init(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map) {
    if (!ColorLayer::init(eng::Color4B{0, 0, 0, kShade}, eng::Director::shared().getWinSize().width,
                          eng::Director::shared().getWinSize().height))
        return false;
    m_dialogTag = tag;
    m_position = point;
    m_gameMap = map;
    if (tag == DIALOGTAG_CRYSTAL)
        addCrystalOffer();
    else
        add_ui_to_layer();
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void DialogLayer::addCrystalOffer() {
    const eng::Point centre = visibleCentre();
    eng::Label* cost = offerLine(GameText::text("crystal_cost"));
    eng::Label* question = offerLine(GameText::text("crystal_question"));
    if (!cost || !question) return;  // the font library has said why
    // This height ignores the scale set by offerLine, so the rows keep their spacing even when a
    // line was shrunk. With the centre at y 400 and a height of 50, cost sits at 400, question at
    // 350 and the buttons at 250.
    const float lineHeight = cost->getContentSize().height;
    cost->setPosition(centre);
    question->setPosition(centre.x, centre.y - lineHeight);
    addChild(cost);
    addChild(question);

    eng::Label* smash = eng::Label::create(GameText::text("crystal_smash"), kFont, kFontSize);
    eng::Label* wait = eng::Label::create(GameText::text("crystal_wait"), kFont, kFontSize);
    m_menu = eng::Menu::create({eng::MenuItemLabel::create(smash, [this](eng::MenuItem*) { btn_get_crystal(); }),
                                eng::MenuItemLabel::create(wait, [this](eng::MenuItem*) { btn_contimue_game(); })});
    m_menu->alignItemsHorizontallyWithPadding(kButtonGap);
    m_menu->setPosition(question->getPositionX(), question->getPositionY() - 2 * lineHeight);
    m_menu->setTouchPriority(kMenuTouchPriority);
    addChild(m_menu);
}

// Claims every touch it is offered, though the layer itself does nothing with it.
bool DialogLayer::onTouchBegan(eng::Touch* /*touch*/) { return true; }

void DialogLayer::leave() {
    playButtonSound();
    // Disabled before the slide starts, so a second tap during it cannot post the messages again.
    if (m_menu) m_menu->setEnabled(false);
    runAction(eng::Sequence::create({eng::EaseBounceOut::create(eng::MoveTo::create(kSlideSeconds, visibleTopLeft())),
                                     eng::CallFunc::create([this] { dialogRemoveFromParent(); })}));
}

void DialogLayer::btn_get_crystal() {
    leave();
    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    // The resume goes out before the reward, and neither waits for the slide to end.
    center.postNotification(msg::remuse_game);
    center.postNotification(msg::reward_from_crystal);
}

void DialogLayer::btn_contimue_game() {
    leave();
    eng::NotificationCenter::shared().postNotification(msg::remuse_game);
}

// The level's missions are settled for good when its time is up: the done ones are acknowledged.
void DialogLayer::add_ui_to_layer() {
    m_menu = eng::Menu::create({
        textButton(GameText::text("timeup_restart"), [this] { btn_restart_game(); }),
        textButton(GameText::text("timeup_menu"), [this] { btn_main_menu(); }),
        textButton(GameText::text("timeup_upgrade"), [this] { btn_armno_update(); }),
        textButton(GameText::text("timeup_next"), [this] { btn_next_game(); }),
    });
    m_menu->alignItemsHorizontallyWithPadding(kResultButtonGap);
    const eng::Rect visible = eng::Director::shared().getVisibleRect();
    // The labels share one font and size, so the first button's height serves for the row. The
    // row's position is one such height above the lower edge: 30 high on an edge at 0, it sits at
    // y 30.
    const float buttonHeight = m_menu->getChildren().front()->getContentSize().height;
    m_menu->setPosition(visible.midX(), visible.minY() + buttonHeight);
    m_menu->setTouchPriority(kMenuTouchPriority);
    addChild(m_menu);
    // Chapter and level are read while they still name the level just played; btn_next_game
    // changes the level number later.
    const int chapter = profile().getIntByTag(ProfileKeys::kSceneNumber);
    const int level = profile().getIntByTag(ProfileKeys::kGameNumber);
    MissionManager* missions = MissionManager::sharedManager();
    missions->finish_missions(missions->getMissionDatasByIds(chapter, level), MISSION_UPDATE_FINISHED);
}

void DialogLayer::btn_restart_game() {
    playButtonSound();
    // m_isGoldMode is left alone here, unlike in the other three buttons, so a restart keeps the
    // current mode.
    replaceWithFade(ClassSingleton<GameWorldScene>::scene());
}

void DialogLayer::btn_next_game() {
    playButtonSound();
    // On kLastLevel the sum is cut back to kLastLevel, so the button starts that same level again.
    const int next = std::min(profile().getIntByTag(ProfileKeys::kGameNumber) + 1, ProfileKeys::kLastLevel);
    // Stored before scene() builds the new level, so whatever reads the number from then on gets
    // the new one.
    profile().setIntByTag(ProfileKeys::kGameNumber.name, next);
    GameWorldScene::m_isGoldMode = false;  // the next level is a level of the chapter
    replaceWithFade(ClassSingleton<GameWorldScene>::scene());
}

void DialogLayer::btn_main_menu() {
    playButtonSound();
    // The flag is static and outlives the scene, so it has to be cleared on the way out.
    GameWorldScene::m_isGoldMode = false;
    replaceWithFade(UIMyLayer::scene());
}

void DialogLayer::btn_armno_update() {
    playButtonSound();
    GameWorldScene::m_isGoldMode = false;
    // Set before GameUIManager::scene() is called, so the choice is already there while the menus
    // are built.
    GameUIManager::showWhich = GameUIManager::kUpgradeScreen;
    replaceWithFade(GameUIManager::scene());
}

// Runs as the last step of the slide in leave; the layer may be freed here, so nothing may use it
// afterwards.
void DialogLayer::dialogRemoveFromParent() { removeFromParentAndCleanup(true); }
