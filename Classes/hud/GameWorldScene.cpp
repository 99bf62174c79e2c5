#include "Classes/hud/GameWorldScene.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "Classes/data/LevelManager.h"
#include "Classes/hud/PauseGameLayer.h"
#include "Classes/hud/UIPopFaild.h"
#include "Classes/hud/UIPopGoldWin.h"
#include "Classes/hud/UIPopMission.h"
#include "Classes/hud/UIPopWin.h"
#include "Classes/hud/WavePreview.h"
#include "Classes/menus/GameUIManager.h"
#include "Classes/menus/LoadLayer.h"
#include "Classes/objects/Effects.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/SnapshotTools.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/shell/Tools4GameControl.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/FontLibrary.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/UILayoutReader.h"

GameWorldScene* GameWorldScene::g_GameWorldScene = nullptr;
int GameWorldScene::g_replaceWhichScene = -1;
int GameWorldScene::g_totelGoldNum = 0;
int GameWorldScene::g_totelDiaNum = 0;
int GameWorldScene::g_taskGoldNum = 0;
int GameWorldScene::g_taskDiaNum = 0;
int GameWorldScene::g_totelGoldModeNum = 0;
bool GameWorldScene::m_isGoldMode = false;
bool GameWorldScene::m_isdouble = false;
bool GameWorldScene::m_isdoubleGold = false;
bool GameWorldScene::g_isCanTouchBtn = true;
bool GameWorldScene::isCanInk = true;
eng::Point GameWorldScene::m_gGdPoint;
eng::Point GameWorldScene::m_gDmPoint;
GameWorldScene::SceneFactory GameWorldScene::s_menuScene = &GameUIManager::scene;

namespace {

// The layouts and positions of the level are in points of this screen.
constexpr eng::Size kDesign(480, 800);
constexpr float kCloudFirstDelay = 2.0f;
constexpr unsigned kCloudRepeats = 99999;
constexpr char kNoteFont[] = "sans";
constexpr float kNoteSize = 28;

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }
SoundConfig& sound() { return *GameDirector::sharedDirector()->getSoundConfig(); }

// The tune has just been (re)started; a player who switched sound off hears nothing of it.
void followSoundSetting() {
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    if (profile().getBoolByTag(ProfileKeys::kSoundOff)) audio.pauseBackgroundMusic();
    else audio.resumeBackgroundMusic();
}

void freezeOrThaw(eng::Node* node, OperateFlag flag) {
    Tools4GameControl::sharedTools4GameControl()->operateAllSchedulerAndActions(node, flag);
}

using Handler = void (GameWorldScene::*)(eng::Ref*);
struct Observed {
    const char* name;
    Handler handler;
};

constexpr Observed kObserved[] = {
    {msg::change_waves, &GameWorldScene::msg_notify},
    {msg::gold_num_tag, &GameWorldScene::change_gold_num},
    {msg::remuse_game, &GameWorldScene::remuse_game},
    {msg::lost_in_game, &GameWorldScene::lost_in_game},
    {msg::timeup, &GameWorldScene::msgNotify4TimeUp},
    {msg::show_game_scene_num, &GameWorldScene::disply_game_scene_num},
    {msg::card_reward, &GameWorldScene::addcard},
    {msg::userguide, &GameWorldScene::userGuiderMsgNotity},
    {msg::userguidechange, &GameWorldScene::userGuideControlChange},
    {msg::guid3, &GameWorldScene::guid3},
    {msg::skill_yao_1_yao, &GameWorldScene::skill_huangdong},
    {msg::ItemEnableOK, &GameWorldScene::setItemEnableOK},
    {msg::ItemEnableFalse, &GameWorldScene::setItemEnableFalse},
};

// The pictures the HUD and the sling are built from, and the red veil of the Vorn's first hurt
// (a 480×800 picture). The loading screen's frames decode them one a frame, so the frames that
// need them find them in the cache; undrawn runs never do.
constexpr const char* kHudPictures[] = {
    "ui/speed_x1.png", "ui/speed_x2.png", "bdBtn.png", "fonts/game_ui_fonts.png", "fonts/get_gold_bg.png",
    "fonts/gold_diamod_num.png", "free.png", "ui/gold_box.png", "ui/add.png", "ui/number.png",
    "fonts/wave_fonts.png", "start0.png", "bdBuff.png", "fonts/vorn_heart_font.png",
    "spring_shoot/spring_base.png", "spring_shoot/spring_shotter.png", "spring_shoot/shot_point_img.png",
    "lianji.png", "ui/wave_preview.png", "ui/call_now.png", "ui/call_now_p.png", "ui/call_now_d.png",
    "ui/road_mark.png", "cloud.png", "last_wave.png", "ui/diaphane_box.png", "ui/gold_double.png",
    "ui/gold_mode.png", "damage.png",
};

void preloadHud() {
    if (eng::RenderTexture::arePicturesUnseen()) return;
    for (const char* picture : kHudPictures) eng::TextureCache::shared().addImageLater(picture);
}

// Decoding a popup's pictures in the frame it opens would take several frames' time; the first
// drawn frames of the level decode them instead, one a frame, the missions' (a second in) first.
// Undrawn runs never show them and decode them only if a popup opens.
void preloadPopups(bool goldMode) {
    if (eng::RenderTexture::arePicturesUnseen()) return;
    if (goldMode) {
        eng::UILayoutReader::preloadPictures(UIPopGoldWin::kLayout);
        return;
    }
    eng::UILayoutReader::preloadPictures(UIPopMission::kLayout);
    eng::UILayoutReader::preloadPictures(UIPopWin::kLayout);
    eng::UILayoutReader::preloadPictures(UIPopFaild::kLayout);
}

}  // namespace

GameWorldScene::GameWorldScene() {
    g_GameWorldScene = this;
    m_isdouble = false;
    m_isdoubleGold = false;
    g_totelGoldNum = 0;
    g_totelDiaNum = 0;
    g_taskGoldNum = 0;
    g_taskDiaNum = 0;
    g_totelGoldModeNum = 0;
    g_replaceWhichScene = -1;
    // A level left in the middle of a lesson leaves no lock behind.
    g_isCanTouchBtn = true;
    isCanInk = true;
}

GameWorldScene::~GameWorldScene() {
    sound().play_music(MUSIC_UI_BG, true);
    followSoundSetting();
    unregister_messages();
    if (g_GameWorldScene == this) g_GameWorldScene = nullptr;
}

bool GameWorldScene::init() {
    if (!eng::Layer::init()) return false;
    Effects::install();
    addChild(LoadLayer::create(), kLoadLayerZ, kLoadLayerTag);
    preloadHud();
    scheduleOnce(&GameWorldScene::updateLoadOne, kLoadDelay);
    scheduleOnce(&GameWorldScene::startTextsAhead, kLoadDelay / 3);
    scheduleOnce(&GameWorldScene::layOutHudTextsAhead, kLoadDelay * 2 / 3);
    if (profile().getIntByTag(ProfileKeys::kDapangItems) < 1) profile().setIntByTag(ProfileKeys::kDapangItems.name, 1);

    const eng::Size screen = eng::Director::shared().getWinSize();
    setContentSize(screen);
    setAnchorPoint(eng::Point(0, 0));
    setPosition(eng::Point(0, 0));
    setScaleX(screen.width / kDesign.width);
    setScaleY(screen.height / kDesign.height);
    return true;
}

// The first label of a process starts the font search and loads its fonts' glyphs (10 ms and
// more); the loading screen's frames have the time for it, one part each.
void GameWorldScene::startTextsAhead(float) { eng::FontLibrary::shared().fontFor(GameText::kFont, 16, 'A'); }

void GameWorldScene::layOutHudTextsAhead(float) {
    if (m_isGoldMode)
        GameWorldLayer::layOutGoldClockAhead();
    else
        WavePreview::layOutTextsAhead();
}

void GameWorldScene::updateLoadOne(float) {
    m_loadStep = 0;
    schedule(&GameWorldScene::updateLoad);
}

void GameWorldScene::updateLoad(float) {
    switch (m_loadStep) {
        case 0:
            initLoad();
            m_loadStep = 1;
            break;
        case 1:
            removeChildByTag(kLoadLayerTag, true);
            // The popups' pictures queue from the frame after the loading one, which decodes plenty.
            preloadPopups(m_isGoldMode);
            m_loadStep = 2;
            break;
        default:
            unschedule(&GameWorldScene::updateLoad);
            break;
    }
}

void GameWorldScene::initLoad() {
    // The HUD, the world and the lessons each save what they set up; one write at the end does
    // for all of them instead of a synced file each (several milliseconds of the loading frame).
    const eng::UserDefault::FlushGroup together;
    m_chapter = profile().getIntByTag(ProfileKeys::kSceneNumber);
    m_level = profile().getIntByTag(ProfileKeys::kGameNumber);
    setCurrentLevelInfo(GameDirector::sharedDirector()->getLevelManager()->getLevelInfoById(m_chapter, m_level));
    takeResumePoint();
    init_menu();
    init_ui();
    sound().play_music(MUSIC_GAME_BG, true);
    followSoundSetting();
    buildWorld();
    addWavePreview();
    register_messages();
    startClouds();
    schedule(&GameWorldScene::updateSpringBase, 1.0f / 60);
    setAnchorPoint(eng::Point(0, 0));
    setPosition(eng::Point(0, 0));
    m_lastWaveSprite = eng::Sprite::create("last_wave.png");
    if (m_lastWaveSprite) {
        m_lastWaveSprite->setVisible(false);
        addChild(m_lastWaveSprite, kBannerZ);
    }
    // A level without its world has nothing to teach or to win: its first play, its lesson
    // and its missions stay for the level once it can be built.
    if (m_worldLayer) {
        setUpLessons();
        scheduleOnce(&GameWorldScene::showMission, kMissionDelay);
        scheduleOnce(&GameWorldScene::buildMissionAhead, kMissionDelay / 2);
    } else {
        showUnbuiltLevelNote();
    }
    scheduleUpdate();
    init_BuyBtnMenu();
}

void GameWorldScene::buildWorld() {
    m_worldLayer = GameWorldLayer::createWithGame(this, m_levelInfo);
    if (!m_worldLayer) {
        eng::log("level %s: its world could not be built", getLevelName().c_str());
        return;
    }
    m_worldLayer->setPosition(eng::Point(0, 0));
    m_worldLayer->setAnchorPoint(eng::Point(0, 0));
    addChild(m_worldLayer.get(), kWorldZ);
    // The first wave is loaded with the world and announced by no message: it is wave 1.
    if (!m_isGoldMode) showWave(m_worldLayer->getWaveIdx());
}

// In the field's place, so the player knows why nothing comes; the pause button leads away.
void GameWorldScene::showUnbuiltLevelNote() {
    eng::Label* note = eng::Label::create("关卡无法载入", kNoteFont, kNoteSize);
    if (!note) return;
    note->setPosition(kDesign.width / 2, kDesign.height / 2);
    addChild(note, kBannerZ);
}

std::string GameWorldScene::getLevelName() const {
    if (m_isGoldMode || m_isGoldRunOver) return "gold";
    if (m_levelInfo.chapterIdx == 0 && m_levelInfo.levelIdx == 0) return std::string();
    return std::to_string(m_levelInfo.chapterIdx) + "-" + std::to_string(m_levelInfo.levelIdx);
}

void GameWorldScene::update(float) {
    showCounts();
    if (m_isdouble) beginDoubleGoldPeriod();
    switchScene();
}

// A level under a gold-mode run, a popup or a pause is the level again when it is back on top.
void GameWorldScene::onEnter() {
    eng::Layer::onEnter();
    g_GameWorldScene = this;
}

void GameWorldScene::switchScene() {
    const int request = g_replaceWhichScene;
    if (request < 0 || request > 3) return;
    g_replaceWhichScene = -1;
    eng::Scene* next = nullptr;
    if (request <= 1) {
        next = ClassSingleton<GameWorldScene>::scene();
    } else if (s_menuScene) {
        next = s_menuScene();
    } else {
        eng::logOnce("level scene: no menu scene to go back to");
    }
    if (next) eng::Director::shared().replaceScene(eng::TransitionFade::create(kSwitchFadeSeconds, next));
}

void GameWorldScene::register_messages() {
    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    for (const Observed& observed : kObserved) {
        const Handler handler = observed.handler;
        center.addObserver(this, [this, handler](eng::Ref* object) { (this->*handler)(object); }, observed.name);
    }
    m_messagesRegistered = true;
}

void GameWorldScene::unregister_messages() {
    if (!m_messagesRegistered) return;
    for (const Observed& observed : kObserved) eng::NotificationCenter::shared().removeObserver(this, observed.name);
    m_messagesRegistered = false;
}

void GameWorldScene::lost_in_game(eng::Ref*) {
    if (m_isLost) return;  // the time running out and the Vorn falling show one popup
    m_isLost = true;
    // A gold-mode run's end leaves the level it was started from resumable.
    if (!m_isGoldMode) LevelResume::clear();
    if (UIPopFaild* popup = UIPopFaild::create()) pushOverSnapshot(popup);
}

void GameWorldScene::msgNotify4TimeUp(eng::Ref* object) { lost_in_game(object); }

void GameWorldScene::resumeLevel() {
    freezeOrThaw(this, OPERATE_RESUME);
    set_menu_enable_true();
}

void GameWorldScene::remuse_game(eng::Ref*) {
    endInkLesson();
    resumeLevel();
    if (m_worldLayer) m_worldLayer->setCanTouch(true);
}

void GameWorldScene::set_menu_enable_true() {
    if (m_hudMenu) m_hudMenu->setEnabled(true);
}

void GameWorldScene::set_menu_enable_false() {
    if (m_hudMenu) m_hudMenu->setEnabled(false);
}

void GameWorldScene::showPause() {
    if (!g_isCanTouchBtn) return;
    sound().play_effect(EFFECT_BUTTON);
    if (PauseGameLayer* pause = PauseGameLayer::create()) pushOverSnapshot(pause);
}

void GameWorldScene::buildMissionAhead(float) {
    if (!m_isGoldMode) m_missionAhead = UIPopMission::create();
}

void GameWorldScene::showMission(float) {
    if (m_isGoldMode) return;
    const eng::RefPtr<UIPopMission> missions = m_missionAhead ? m_missionAhead : eng::RefPtr<UIPopMission>(UIPopMission::create());
    m_missionAhead = nullptr;
    if (missions) pushOverSnapshot(missions.get());
}

void GameWorldScene::pushOverSnapshot(eng::Node* popup) { SnapshotTools::getInstance()->pushScene(popup); }

void GameWorldScene::getPath(int kind, char* out) {
    static constexpr const char* kModels[] = {
        "model/stone_baobao.plist",  "model/stone_afei.plist",    "model/stone_baolong.plist",
        "model/stone_bingbing.plist", "model/stone_dapang.plist", "model/stone_jingjing.plist",
        "model/stone_tuhao.plist",
    };
    if (kind < 0 || kind >= static_cast<int>(std::size(kModels))) return;
    std::strcpy(out, kModels[kind]);
}

void GameWorldScene::startClouds() {
    schedule(&GameWorldScene::fly_cloud_often, 6.0f, kCloudRepeats, kCloudFirstDelay);
    schedule(&GameWorldScene::fly_cloud_seldom, 20.0f, kCloudRepeats, kCloudFirstDelay);
    m_cloudBatch = eng::SpriteBatchNode::create("cloud.png", 29);
    if (m_cloudBatch) addChild(m_cloudBatch.get(), kCloudZ);
}

void GameWorldScene::fly_cloud_often(float) { fly_cloud(); }
void GameWorldScene::fly_cloud_seldom(float) { fly_cloud(); }
