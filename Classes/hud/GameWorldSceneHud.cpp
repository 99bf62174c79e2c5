// The level scene's heads-up display: the HUD menu, gold, waves, banners and clouds.
#include <cstdio>
#include <string>

#include "Classes/data/LevelManager.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/base/RandomStream.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Builds and updates what floats over the level: the pause menu, the gold counter, the wave plate,
// the banners and the clouds. init_menu has to run before tools are added, because the item bar
// puts its buttons into the menu made here. Gold lives in the wallet, and m_goldNum is the scene's
// copy of it; change_gold_num writes both and redraws the label. Wave messages go through
// msg_notify, which compares the number with the total that addWaveDisplay counted. Passing
// banners and clouds end their action sequence by removing themselves, while the last-wave banner
// is only hidden and used again.
constexpr float kScreenWidth = 480;
constexpr float kScreenHeight = 800;
// The wave plate ends this far from the right edge, left of the pause button.
constexpr float kWavePlateRightInset = 60;
constexpr float kCloudSeconds = 30;
// Clouds drift over the middle of the field, several at a time: see-through, so the roads and the
// enemies on them stay readable beneath, also where three clouds overlap.
constexpr unsigned char kCloudOpacity = 56;

// Pads with zeros to at least five digits: 42 gives "00042". A larger number keeps all its digits,
// so 123456 shows six, and the buffer has room for any int.
std::string fiveDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", value);
    return text;
}

// Messages carry numbers as text. A null object or another type counts as 0.
int numberIn(eng::Ref* object) {
    const auto* text = dynamic_cast<eng::String*>(object);
    return text ? text->intValue() : 0;
}

// The picture holds 16 by 20 glyphs starting at '0'. The result is null if the label can't be
// made, so callers check it.
eng::LabelAtlas* waveLabel(const std::string& text) {
    eng::LabelAtlas* label = eng::LabelAtlas::create(text, "fonts/wave_fonts.png", 16, 20, '0');
    if (label) label->setAnchorPoint(eng::Point(0.5f, 0.5f));
    return label;
}

RoleData& wallet() { return *GameDirector::sharedDirector()->getRoleData(); }

}  // namespace

// The pause button is anchored at its middle, so half its size is taken off each edge to fit it
// into the top right corner. The menu is stored and added first, as addItemBar fills the same menu
// afterwards.
void GameWorldScene::init_menu() {
    m_hudMenu = eng::Menu::create();
    addChild(m_hudMenu, kHudMenuZ, kHudMenuTag);
    eng::Sprite* normal = eng::Sprite::createWithSpriteFrameName("game_ui_pause.png");
    eng::Sprite* pressed = eng::Sprite::createWithSpriteFrameName("game_ui_pause.png");
    if (!normal) return;
    eng::MenuItemSprite* pause =
        eng::MenuItemSprite::create(normal, pressed, [this](eng::MenuItem* sender) { menu_callback(sender); });
    const eng::Size size = pause->getContentSize();
    pause->setAnchorPoint(eng::Point(0.5f, 0.5f));
    pause->setPosition(kScreenWidth - size.width / 2, kScreenHeight - size.height / 2);
    m_hudMenu->addChild(pause, 0, kPauseItemTag);
    addSpeedButton();
    addItemBar();
}

// One callback serves the whole menu and tells the buttons apart by tag. Everything but pause goes
// to tapTool, which ignores tags it doesn't know.
void GameWorldScene::menu_callback(eng::MenuItem* sender) {
    if (sender->getTag() == kPauseItemTag) showPause();
    else tapTool(sender->getTag());
}

void GameWorldScene::init_ui() {
    addGoldDisplay();
    addWaveDisplay();
    scheduleItemReveal();
}

void GameWorldScene::addGoldDisplay() {
    m_goldBox = eng::Sprite::create("ui/gold_box.png");
    // The box is anchored at its top left corner, so it hangs down from y 320 at the left edge.
    // The number is a child of the scene and not of the box, and its middle lies at (90, 295).
    const eng::Point boxPosition(0, 320);
    if (m_goldBox) {
        m_goldBox->setAnchorPoint(eng::Point(0, 1));
        m_goldBox->setPosition(boxPosition);
        addChild(m_goldBox, kGoldBoxZ);
        if (eng::Sprite* plus = eng::Sprite::create("ui/add.png")) {
            plus->setPosition(150, 26);
            m_goldBox->addChild(plus);
        }
    }
    m_goldNum = wallet().getRoleGoldNum();
    // A wallet below 1 is set to exactly 0 in the wallet too, so the screen and the stored amount
    // agree from the start.
    if (m_goldNum < 1) {
        m_goldNum = 0;
        wallet().setRoleGoldNum(0);
    }
    m_goldLabel = eng::LabelAtlas::create(fiveDigits(m_goldNum), "ui/number.png", 18, 22, '0');
    if (m_goldLabel) {
        m_goldLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_goldLabel->setPosition(boxPosition + eng::Point(90, -25));
        addChild(m_goldLabel, kHudLabelZ);
    }
    m_gGdPoint = boxPosition;
}

// Waves mean nothing in a gold run: its clock stands there instead.
void GameWorldScene::addWaveDisplay() {
    if (m_isGoldMode) return;
    eng::Sprite* background = eng::Sprite::createWithSpriteFrameName("wave_bg.png");
    const std::vector<std::vector<WaveEntry>> waves =
        GameDirector::sharedDirector()->getLevelManager()->readWaveScript(m_levelInfo.wavePath);
    // The total is stored before the check for missing pictures, so msg_notify can still recognise
    // the last wave when the plate isn't drawn.
    m_waveTotal = static_cast<int>(waves.size());
    m_waveLabel = waveLabel("0");
    m_waveTotalLabel = waveLabel(std::to_string(m_waveTotal));
    if (!background || !m_waveLabel || !m_waveTotalLabel) return;
    // Right of the middle, beside the pause button: the road tops at the middle and left of
    // the screen (where a level's star stands) keep in view.
    background->setAnchorPoint(eng::Point(1, 1));
    background->setPosition(kScreenWidth - kWavePlateRightInset, 795);
    addChild(background, kHudLabelZ);
    m_wavePlate = background;
    const eng::Rect box = background->getBoundingBox();
    const float width = m_waveLabel->getContentSize().width;
    // The current wave stands half a digit plus 20 in from the plate's left edge, the total two
    // and a half digits plus 10 further on. With a digit 16 wide that is 28 from the edge, then 50
    // more.
    const float x = box.minX() + width / 2 + 20;
    const float y = box.midY() + 5;
    m_waveLabel->setPosition(x, y);
    m_waveTotalLabel->setPosition(x + 2.5f * width + 10, y);
    addChild(m_waveLabel, kHudLabelZ + 1);
    addChild(m_waveTotalLabel, kHudLabelZ + 1);
}

void GameWorldScene::showWave(int wave) {
    m_shownWave = wave;
    if (m_waveLabel) m_waveLabel->setString(std::to_string(wave));
    if (m_waveTotalLabel) m_waveTotalLabel->setString(std::to_string(m_waveTotal));
}

// Handles one wave message outside gold runs: it updates the number, refreshes the preview and
// pulses the label from 1 to 2 and back twice, 0.8 seconds in all. The last-wave banner appears
// only when the number equals the total, so it depends on both being counted from 1.
void GameWorldScene::msg_notify(eng::Ref* object) {
    if (m_isGoldMode) return;
    const int wave = numberIn(object);
    showWave(wave);
    refreshWavePreview();
    if (m_waveLabel) {
        m_waveLabel->stopAllActions();  // two pulses at once would fight over the scale
        m_waveLabel->setScale(1);
        m_waveLabel->runAction(eng::Repeat::create(
            eng::Sequence::create({eng::ScaleTo::create(0.2f, 2), eng::ScaleTo::create(0.2f, 1)}), 2));
    }
    if (wave == m_waveTotal) showLastWaveBanner();
}

void GameWorldScene::showLastWaveBanner() {
    // The sound plays even when the banner sprite is missing.
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_FINAL_WAVE);
    if (!m_lastWaveSprite) return;
    const float height = m_lastWaveSprite->getContentSize().height;
    // The same sprite serves every showing, so a run still in progress is stopped and the start
    // position set again. The whole pass lasts 1.5 + 1 + 0.5 = 3 seconds.
    m_lastWaveSprite->stopAllActions();
    m_lastWaveSprite->setPosition(240, kScreenHeight + 2 * height);
    m_lastWaveSprite->setVisible(true);
    m_lastWaveSprite->runAction(eng::Sequence::create({
        eng::EaseBounceOut::create(eng::MoveTo::create(1.5f, eng::Point(240, 400))),
        eng::DelayTime::create(1.0f),
        eng::MoveTo::create(0.5f, eng::Point(240, kScreenHeight + height)),
        eng::CallFuncN::create([this](eng::Node* node) { kill_node2(node); }),
    }));
}

void GameWorldScene::change_gold_num(eng::Ref* object) {
    const int delta = numberIn(object);
    m_goldNum += delta;
    // The running total takes the signed change as it came, before the floor at 0, and leaves gold
    // runs out. With 30 gold and a change of -50, the total falls by 50 while the purse stops at
    // 0.
    if (!m_isGoldMode) g_totelGoldNum += delta;
    if (m_goldNum < 1) m_goldNum = 0;
    showGold();
    // Written after the floor, so the wallet gets the number on the label and never a negative
    // one.
    wallet().setRoleGoldNum(m_goldNum);
}

void GameWorldScene::showGold() {
    if (m_goldLabel) m_goldLabel->setString(fiveDigits(m_goldNum));
}

void GameWorldScene::disply_game_scene_num(eng::Ref*) {
    resumeLevel();
    char text[32];
    // The colon works because it directly follows '9' in the character order, which makes it the
    // eleventh glyph of a font starting at '0'.
    std::snprintf(text, sizeof text, "%i:%i", m_chapter, m_level);
    eng::LabelAtlas* banner = eng::LabelAtlas::create(text, "fonts/label_guanshu_fonts.png", 50, 64, '0');
    if (!banner) return;
    banner->setAnchorPoint(eng::Point(0.5f, 0.5f));
    banner->setPosition(600, 600);
    addChild(banner, kBannerZ);
    banner->runAction(eng::Sequence::create({
        eng::MoveTo::create(4.0f, eng::Point(-banner->getContentSize().width / 2, banner->getPositionY())),
        eng::CallFuncN::create([this](eng::Node* node) { remove_from_parent(node); }),
    }));
}

// Each call makes a new banner, which drops in for 1 second, stays for 0.5, fades for 1 and is
// then removed by kill_node.
void GameWorldScene::collactor_clear_up() {
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_CLEARALLGEARS);
    eng::Sprite* banner = eng::Sprite::create("gears/gear_clear_up.png");
    if (!banner) return;
    banner->setPosition(240, 1500);
    addChild(banner, kClearUpZ);
    banner->runAction(eng::Sequence::create({
        eng::EaseBounceOut::create(eng::MoveTo::create(1.0f, eng::Point(240, 400))),
        eng::DelayTime::create(0.5f),
        eng::FadeOut::create(1.0f),
        eng::CallFuncN::create([this](eng::Node* node) { kill_node(node); }),
    }));
}

// Clouds are looks: they roll the looks generator, so the game's own rolls never shift.
void GameWorldScene::fly_cloud() {
    if (!m_cloudBatch) return;
    eng::RandomStream& random = eng::random::looks();
    const eng::Size cloud = m_cloudBatch->getTexture()->getContentSize();
    const eng::Size screen = eng::Director::shared().getWinSize();
    // Cutting off the fraction gives two or three rows: a roll of 0.4 makes 2.8 and so 2, a roll
    // of 0.5 makes 3. The clouds per row come out as one to three in the same way.
    const int rows = static_cast<int>(random.fraction() * 2 + 2);
    for (int row = 0; row < rows; ++row) {
        const int count = static_cast<int>(random.fraction() * 3 + 1);
        for (int j = 1; j <= count; ++j) {
            const float x = screen.width + j * (cloud.width * static_cast<float>(random.fraction()));
            // The row number multiplies the roll, so row 0 lies exactly at the base height, about
            // 347 on a screen 800 high. Row 1 rises by 0.5 to 1.5 cloud heights and row 2 by 1 to
            // 3.
            const float y = screen.height * 1.3f / 3 + row * (static_cast<float>(random.fraction()) + 0.5f) * cloud.height;
            // Children of a batch node must use the batch's own texture.
            eng::Sprite* sprite = eng::Sprite::createWithTexture(m_cloudBatch->getTexture());
            sprite->setPosition(x, y);
            sprite->setOpacity(kCloudOpacity);
            m_cloudBatch->addChild(sprite);
            sprite->runAction(eng::Sequence::create({
                eng::MoveTo::create(kCloudSeconds, eng::Point((j - count - 1) * cloud.width, y)),
                eng::CallFuncN::create([this](eng::Node* node) { remove_from_parent(node); }),
            }));
        }
    }
}

void GameWorldScene::kill_node(eng::Node* node) { node->removeFromParentAndCleanup(true); }
void GameWorldScene::remove_from_parent(eng::Node* node) { node->removeFromParentAndCleanup(true); }
// Hides the node and keeps it in the scene, as m_lastWaveSprite is shown again later.
void GameWorldScene::kill_node2(eng::Node* node) { node->setVisible(false); }
