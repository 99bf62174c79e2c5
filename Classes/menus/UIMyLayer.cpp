/*
 * Runs the start menu: it takes the buttons of a layout, adds pictures and menu items of its own,
 * and connects them to the game's start, sound, help, language and exit. setUpButtons() has to
 * come first in init(), because the sound display and the fan work on the button pointers it
 * collects. The sound setting lives in the profile and is read again whenever it is needed, so
 * music and button picture follow the same value. Starting the game is split in two: pressing
 * changes how the button looks, and releasing it changes the scene.
 */
#include "Classes/menus/UIMyLayer.h"

#include "Classes/hud/LayoutButtons.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/HelpLayer.h"
#include "Classes/menus/LoadingToCover.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/shell/ActionTools.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/JavaServices.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/SnapshotTools.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Widget.h"

namespace {

constexpr char kLayout[] = "ui/fengmian.json";
constexpr char kStartPicture[] = "ui/start1.png";
constexpr char kSoundOffPicture[] = "ui/game_sound_close.png";
constexpr char kSoundOnPicture[] = "ui/game_sound_open.png";
constexpr char kSoundDisabledPicture[] = "ui/UI/UI_manji.png";
constexpr char kExitPicture[] = "ui/exit_button.png";
// Names the language in force; its English twin in the overlay reads "English".
constexpr char kLanguagePicture[] = "ui/UI/btn_language.png";
const eng::Point kLanguagePoint(425, 765);
constexpr char kSendBoxPicture[] = "information/check_box_send.png";
constexpr char kSendCaption[] = "information/text_send.png";
constexpr char kSendMark[] = "information/g_send.png";

constexpr int kStartPictureZ = 1;
constexpr int kExitMenuZ = 99999;
constexpr int kSendZ = 100000;
const eng::Point kStartPoint(240, 420);
const eng::Point kExitPoint(100, 150);
const eng::Point kSendBoxPoint(140, 300);
const eng::Point kSendCaptionPoint(240, 300);

struct LayoutButton {
    const char* name;
    int z;
    int tag;
};

// The fan's five buttons in fan order, after them the fan switch.
constexpr LayoutButton kFan[UIMyLayer::kFanButtonCount] = {
    {"Button_shengyin", 20, UIMyLayer::kSoundTag}, {"Button_chengjiu", 21, UIMyLayer::kAchievementsTag},
    {"Button_more", 22, UIMyLayer::kMoreTag},      {"Button_help", 23, UIMyLayer::kHelpTag},
    {"Button_about", 24, UIMyLayer::kAboutTag},
};
constexpr LayoutButton kStart{"Button_start", 10, UIMyLayer::kStartTag};
// The higher z lets the switch cover the five fan buttons (20 to 24) when they are drawn in behind
// it.
constexpr LayoutButton kFanSwitch{"Button_set", 30, UIMyLayer::kFanTag};

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

// The z order and tag from the table replace those of the layout. A missing button is logged and
// gives null; the callers check for that, so the rest of the menu still works.
eng::Widget* findButton(eng::Widget* root, const LayoutButton& button) {
    eng::Widget* widget = eng::findWidget(root, button.name);
    if (!widget) {
        eng::logOnce(std::string("layout ") + kLayout + " has no button " + button.name);
        return nullptr;
    }
    widget->setZOrder(button.z);
    widget->setTag(button.tag);
    return widget;
}

}  // namespace

bool UIMyLayer::init() {
    if (!eng::Layer::init()) return false;
    eng::Widget* root = MenuScreens::addLayout(this, kLayout);
    MenuScreens::fitToWindow(this);
    if (!root) return false;  // logged by the reader; a menu without its start button leads nowhere
    setUpButtons(root);
    addStartPicture();
    setKeypadEnabled(true);
    startMusic();
    // Needs m_soundButton, which setUpButtons() fills in.
    showSoundState();
    addExitButton();
    addLanguageButton();
    addSendBox();
    return true;
}

void UIMyLayer::setUpButtons(eng::Widget* root) {
    if (eng::Widget* start = findButton(root, kStart)) {
        // The button starts invisible because the separate start picture stands in for it;
        // pressStart() swaps the two.
        start->setOpacity(0);
        start->onPressed([this](eng::Widget* button) { pressStart(button); });
        start->onReleased([this](eng::Widget*) { startGame(); });
    }
    for (int i = 0; i < kFanButtonCount; ++i) {
        m_fanButtons[i] = findButton(root, kFan[i]);
        if (m_fanButtons[i]) m_fanButtons[i]->setVisible(false);
    }
    // The sound button has to stay first in kFan, since it is picked by position.
    m_soundButton = m_fanButtons[0];
    // The actions are matched to the buttons by index alone. Reordering kFan means reordering this
    // list and the heights in kFanOpenY as well.
    const std::function<void(eng::Widget*)> fanActions[kFanButtonCount] = {
        [this](eng::Widget*) { setVoice(); },
        [](eng::Widget*) {},  // achievements: the game has none to show
        [](eng::Widget*) { moreGame(); },
        [this](eng::Widget*) { openHelp(); },
        [](eng::Widget*) { aboutGame(); },
    };
    for (int i = 0; i < kFanButtonCount; ++i)
        if (m_fanButtons[i]) m_fanButtons[i]->onReleased(fanActions[i]);
    if (eng::Widget* fan = findButton(root, kFanSwitch)) fan->onReleased([this](eng::Widget*) { switchFan(); });
}

void UIMyLayer::addStartPicture() {
    m_startPicture = eng::Sprite::create(kStartPicture);
    // Without the picture the pointer stays null, which pressStart() allows for.
    if (!m_startPicture) return;
    m_startPicture->setPosition(kStartPoint);
    addChild(m_startPicture, kStartPictureZ);
    m_startPicture->runAction(ActionTools::getInstance()->jumpStart());
}

void UIMyLayer::startMusic() {
    // The music is started even when sound is off and then paused at once, so that setVoice()
    // later has a track to resume.
    GameDirector::sharedDirector()->getSoundConfig()->play_music(MUSIC_UI_BG, true);
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    if (profile().getBoolByTag(ProfileKeys::kSoundOff)) audio.pauseBackgroundMusic();
    else audio.resumeBackgroundMusic();
}

void UIMyLayer::showSoundState() {
    // The cast gives null both for a missing widget and for one that is not a button, and then
    // there is no picture to change.
    auto* button = dynamic_cast<eng::Button*>(m_soundButton);
    if (!button) return;
    const char* picture = profile().getBoolByTag(ProfileKeys::kSoundOff) ? kSoundOffPicture : kSoundOnPicture;
    button->loadTextures(picture, picture, kSoundDisabledPicture);
}

void UIMyLayer::setVoice() {
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    const bool wasOff = profile().getBoolByTag(ProfileKeys::kSoundOff);
    if (wasOff) audio.resumeBackgroundMusic();
    else audio.pauseBackgroundMusic();
    // The setting is stored inverted, as "off": if it was true, the music resumes and false is
    // saved. The save has to precede showSoundState(), which reads the profile again.
    profile().setBoolByTag(ProfileKeys::kSoundOff.name, !wasOff);
    showSoundState();
}

void UIMyLayer::addExitButton() {
    eng::MenuItemImage* exit = eng::MenuItemImage::create(kExitPicture, kExitPicture, [](eng::MenuItem*) { exitGame(); });
    exit->setPosition(kExitPoint);
    addChild(eng::Menu::create({exit}), kExitMenuZ);
}

void UIMyLayer::addLanguageButton() {
    eng::MenuItemImage* language =
        eng::MenuItemImage::create(kLanguagePicture, kLanguagePicture, [](eng::MenuItem*) { switchLanguage(); });
    language->setPosition(kLanguagePoint);
    addChild(eng::Menu::create({language}), kExitMenuZ);
}

// Every picture and frame is loaded again, as at start, so that no screen mixes the languages.
void UIMyLayer::switchLanguage() {
    const GameLanguage next =
        GameText::language() == GameLanguage::Chinese ? GameLanguage::English : GameLanguage::Chinese;
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_BUTTON);
    // The language changes before the caches are emptied and the loading scene is created, so that
    // what is loaded next is already in the new language. Saving it separately keeps the choice
    // for the next start.
    GameText::setLanguage(next);
    GameText::save(next);
    // Sprite frames refer to textures, so they are dropped before the textures are.
    eng::SpriteFrameCache::shared().removeAllSpriteFrames();
    eng::TextureCache::shared().removeAllTextures();
    MenuScreens::replaceWithFade(LoadingToCover::scene());
}

void UIMyLayer::addSendBox() {
    eng::UserDefault& store = eng::UserDefault::shared();
    // A stored answer wins; IsOpenSend() only supplies the default when nothing is stored yet. The
    // result is written back, so later starts find a stored value.
    const bool offered = store.getBoolForKey(ProfileKeys::kIsInfo.name, IsOpenSend());
    profile().setBoolByTag(ProfileKeys::kIsInfo.name, offered);
    if (!offered) return;
    eng::MenuItemImage* toggle = eng::MenuItemImage::create(kExitPicture, kExitPicture, [this](eng::MenuItem*) { flipSendBox(); });
    // This item is only a tap area, and its picture is never meant to be seen. Cascading passes
    // the zero opacity on to the item's own images; the visible box, caption and mark are the
    // separate sprites added below.
    toggle->setCascadeOpacityEnabled(true);
    toggle->setOpacity(0);
    toggle->setPosition(kSendBoxPoint);
    addChild(eng::Menu::create({toggle}), kSendZ);
    for (const auto& [picture, point] : {std::pair{kSendBoxPicture, kSendBoxPoint}, std::pair{kSendCaption, kSendCaptionPoint}}) {
        if (eng::Sprite* sprite = eng::Sprite::create(picture)) {
            sprite->setPosition(point);
            addChild(sprite, kSendZ);
        }
    }
    m_sendMark = eng::Sprite::create(kSendMark);
    if (!m_sendMark) return;
    m_sendMark->setPosition(kSendBoxPoint);
    addChild(m_sendMark, kSendZ);
    // The box starts out checked, matching the mark that has just been added.
    m_isSendChecked = true;
}

void UIMyLayer::flipSendBox() {
    // The flag and the mark change together, as startGame() goes by the flag and the player by the
    // mark.
    m_isSendChecked = !m_isSendChecked;
    if (m_sendMark) m_sendMark->setVisible(m_isSendChecked);
}

void UIMyLayer::pressStart(eng::Widget* button) {
    button->setOpacity(255);
    if (m_startPicture) m_startPicture->setVisible(false);
    LayoutButtons::pulse(button);
}

void UIMyLayer::startGame() {
    // The flag is checked before the scene is replaced, while this layer is still the running
    // screen.
    if (m_isSendChecked) sendText();
    MenuScreens::replaceWithFade(GameUIManager::scene());
}

void UIMyLayer::openHelp() {
    if (HelpLayer* help = HelpLayer::create()) SnapshotTools::getInstance()->pushScene(help);
}

void UIMyLayer::switchFan() {
    const bool opening = !m_isFanOpen;
    for (int i = 0; i < kFanButtonCount; ++i) {
        eng::Widget* button = m_fanButtons[i];
        if (!button) continue;
        // A tap may come while the buttons are still moving. Without the stop, two moves would
        // compete, and the Hide of an unfinished closing would make a button vanish that has just
        // been opened.
        button->stopAllActions();
        const float x = button->getPositionX();
        if (opening) {
            // Opening shows the button before it moves; closing hides it only after the move, so
            // both ways are visible. x is kept, and only the height changes.
            button->setVisible(true);
            button->runAction(eng::MoveTo::create(kFanSeconds, eng::Point(x, kFanOpenY[i])));
        } else {
            button->runAction(eng::Sequence::create({eng::MoveTo::create(kFanSeconds, eng::Point(x, kFanClosedY)),
                                                     eng::Hide::create()}));
        }
    }
    // The state flips at once, not when the buttons arrive, so a tap in mid-move turns them back
    // from where they are.
    m_isFanOpen = opening;
}

// The back key does the same as the exit button; it arrives because init() enables the keypad.
void UIMyLayer::keyBackClicked() { exitGame(); }
