// Waves, timers and the end of a level: the wave script spawns its enemies wave by wave, a
// cleared wave brings the next, the last one wins the level, and the gold map runs on a clock.
// The bird and ink timers are with the hazards.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "Classes/data/EnemyDATA.h"
#include "Classes/data/LevelManager.h"
#include "Classes/data/MissionFilter.h"
#include "Classes/data/MissionManager.h"
#include "Classes/data/WaveEntry.h"
#include "Classes/enemy/Enemy.h"
#include "Classes/hud/DialogLayer.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/GuideLayer.h"
#include "Classes/hud/OutlinedLabel.h"
#include "Classes/hud/UIPopWin.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/objects/Gear4Wall.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/SnapshotTools.h"
#include "Classes/shell/Tools4GameControl.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/LevelResume.h"
#include "Classes/world/Waypoint.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr int kShellKind = 4;
constexpr int kBareKind = 6;
constexpr int kFullLife = 10;
constexpr int kGoodLife = 7;
constexpr float kWinPopupDelay = 5.0f;
constexpr float kGameOverDelay = 2.0f;
constexpr float kCardGameDelay = 3.0f;
constexpr int kMenusScene = 3;
constexpr int kGoldModeLessonLevel = 3;
constexpr int kGoldModeLessonWave = 3;  // counted once the wave has come out

// The one-time bonus goals of a level: every clearable object broken, the Vorn kept above 9,
// more than 9 kills.
struct BonusGoal {
    int gold;
    bool (*reached)(int propsLeft, int life, int kills);
};
const BonusGoal kBonusGoals[] = {
    {300, [](int propsLeft, int, int) { return propsLeft == 0; }},
    {100, [](int, int life, int) { return life > 9; }},
    {60, [](int, int, int kills) { return kills > 9; }},
};

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

std::string decimal(int number) { return std::to_string(number); }

void post(const char* name, const std::string& text) {
    eng::NotificationCenter::shared().postNotification(name, eng::String::create(text));
}

}  // namespace

std::vector<std::vector<WaveEntry>> GameWorldLayer::readWaves() const {
    LevelManager& levels = *GameDirector::sharedDirector()->getLevelManager();
    const int chapter = profile().getIntByTag(ProfileKeys::kSceneNumber);
    const int level = profile().getIntByTag(ProfileKeys::kGameNumber);
    const std::string script = levels.getWavePathById(chapter, level);
    // The level scene reads the same script for its wave count and reports a missing one.
    if (!eng::FileUtils::shared().isFileExist(script)) return {};
    return levels.readWaveScript(script);
}

bool GameWorldLayer::loadEnemy() {
    if (isGoldMode()) return true;
    const std::vector<std::vector<WaveEntry>> waves = readWaves();
    if (m_waveIdx >= static_cast<int>(waves.size())) return false;

    // A called wave joins enemies still walking; its own first one is the first of the wave.
    const unsigned walking = m_enemyArray->count();
    float delay = 0;
    for (const WaveEntry& entry : waves[m_waveIdx]) {
        spawnEnemy(entry, delay);
        delay += entry.speed;
    }
    if (m_enemyArray->count() > walking) m_enemyArray->objectAtIndexAs<Enemy>(walking)->setFirstOfWave(true);
    ++m_waveIdx;
    if (isGoldModeLessonDue()) startGoldModeLesson();

    // Spawns only fail on bad level data (a road without waypoints, an id without a look), each
    // already logged; such a wave has nobody to clear and holds the level where it is.
    if (m_enemyArray->count() == walking) logOncePerLevel("wave " + decimal(m_waveIdx) + " of the level spawns nobody");
    return true;
}

bool GameWorldLayer::isGoldModeLessonDue() const {
    return m_levelIdx == kGoldModeLessonLevel && m_waveIdx == kGoldModeLessonWave &&
           profile().getBoolByTag(ProfileKeys::kIsFirstInThe3GK3Bo) && profile().getBoolByTag(ProfileKeys::kIsGoldModeGuide);
}

// The flag goes first, so a level left during the lesson never shows it again.
void GameWorldLayer::startGoldModeLesson() {
    m_isGuideWave = true;
    profile().setBoolByTag(ProfileKeys::kIsFirstInThe3GK3Bo.name, false);
    GuideLayer::haltEnemies(this);
    if (m_gameWorldScene) m_gameWorldScene->showGoldModeLesson();
}

std::vector<WaveEntry> GameWorldLayer::getComingWave() const {
    if (isGoldMode() || m_isGoldMap || m_isWin) return {};
    const std::vector<std::vector<WaveEntry>> waves = readWaves();
    if (m_waveIdx >= static_cast<int>(waves.size())) return {};
    return waves[m_waveIdx];
}

bool GameWorldLayer::callComingWave() {
    if (isVornGone() || !m_isCanTouch) return false;
    const std::vector<WaveEntry> coming = getComingWave();
    if (coming.empty() || !loadEnemy()) return false;
    const int bonus = kCallNowGoldPerEnemy * static_cast<int>(coming.size());
    eng::logInfo("wave %d called early for %d gold", m_waveIdx, bonus);
    post(msg::gold_num_tag, decimal(bonus));
    post(msg::change_waves, decimal(m_waveIdx));
    return true;
}

void GameWorldLayer::saveResumePoint(int wave) const {
    if (isGoldMode() || m_isGoldMap || !m_vorn) return;
    ResumePoint point;
    point.chapter = m_chapterIdx;
    point.level = m_levelIdx;
    point.wave = wave;
    point.vornLife = m_vorn->getCurrentBlood();
    point.wallet = profile().getIntByTag(ProfileKeys::kUserGold);
    point.levelGold = GameWorldScene::g_totelGoldNum;
    point.shakeItems = profile().getIntByTag(ProfileKeys::kShakeItems);
    point.heartItems = profile().getIntByTag(ProfileKeys::kHeartItems);
    point.iceItems = profile().getIntByTag(ProfileKeys::kIceItems);
    point.mysteryItems = profile().getIntByTag(ProfileKeys::kMysteryItems);
    point.leftSlot = profile().getIntByTag(ProfileKeys::kLeftSlot);
    point.rightSlot = profile().getIntByTag(ProfileKeys::kRightSlot);
    LevelResume::save(point);
}

void GameWorldLayer::restoreResumedLife() {
    if (!m_gameWorldScene || !m_vorn) return;
    const std::optional<ResumePoint>& from = m_gameWorldScene->getResumePoint();
    if (from) m_vorn->restoreLife(from->vornLife);
}

void GameWorldLayer::spawnEnemy(const WaveEntry& entry, float delay) {
    eng::Array* road = getRoad(entry.point);
    if (!road || road->count() == 0) {
        logOncePerLevel("wave script: road " + decimal(entry.point) + " has no waypoints, its enemies stay away");
        return;
    }
    EnemyDATA record = GameDirector::sharedDirector()->getLevelManager()->getEnemyData(entry.id, entry.point);
    extend_enemy_data(&record);
    if (m_isGoldMap) record.type = ENEMY_TYPE_GOLD;
    Enemy* enemy = Enemy::createWithEnemy(m_tiledMap.get(), record, road->objectAtIndexAs<Waypoint>(0),
                                          m_world.get(), m_enemyBatch.get());
    if (!enemy) {
        logOncePerLevel("wave script: enemy " + decimal(entry.id) + " has no look, it stays away");
        return;
    }
    enemy->setDoors(m_doorArray.get());
    enemy->setStarNodes(m_starArray.get());
    enemy->setWorldLayer(this);
    enemy->setGoldLabelPoint(GameWorldScene::m_gGdPoint);
    m_enemyArray->addObject(enemy);
    enemy->setEnemyArray(m_enemyArray.get());
    GameUserInfo identity;
    identity.kind = m_isGoldMap || record.type == ENEMY_TYPE_GOLD ? USERINFO_ENEMY_GOLD
                    : record.type == ENEMY_TYPE_BOSS             ? USERINFO_ENEMY_BOSS
                                                                 : USERINFO_ENEMY_NORMAL;
    enemy->setUserInfo(identity);
    enemy->scheduleOnce(&Enemy::activie, delay);
}

void GameWorldLayer::extend_enemy_data(EnemyDATA* data) {
    const int kind = data->id % 12;
    if (kind == kShellKind) {
        data->extraImage = "juXie_D0.png";
        data->extraAnimationName = "";
        data->shellBreakFrame = "juXie0.png";
        data->shellBreakAnimation = "e2DS_juXie";
        data->extraBlood = 1;
    } else if (kind == kBareKind) {
        data->extraImage = data->extraAnimationName = data->shellBreakFrame = data->shellBreakAnimation = "";
        data->extraBlood = 0;
    }
}

bool GameWorldLayer::isVornGone() const { return m_vorn && m_vorn->getCurrentBlood() <= 0; }

void GameWorldLayer::enemyKilled() {
    if (m_enemyArray->count() > 0) return;
    // The last enemy may have taken the Vorn's last life: that level is lost, not won.
    if (isVornGone()) return;
    const int starting = m_waveIdx;
    if (loadEnemy() || m_isWin) {
        if (!m_isWin) saveResumePoint(starting);
        post(msg::change_waves, decimal(m_waveIdx));
        return;
    }
    bookWin();
}

int GameWorldLayer::starsFor(int life, int propsLeft) {
    if (life >= kFullLife) return propsLeft == 0 ? 3 : 2;
    return life >= kGoodLife ? 2 : 1;
}

void GameWorldLayer::bookWin() {
    m_isWin = true;
    LevelResume::clear();
    // The slingshot goes quiet: the level is over.
    setCanTouch(false);
    const int level = m_levelIdx;
    const int life = m_vorn ? m_vorn->getCurrentBlood() : 0;
    const int stars = starsFor(life, m_collactorLeft);
    m_blood = life;
    m_lv = stars;
    {
        // The stars, the level they open and the bonus gold land in the profile in one write: a
        // game killed in between would keep a won level whose next level stays shut.
        const eng::UserDefault::FlushGroup together;
        const std::string starsKey = ProfileKeys::kLevelStars.name(level);
        if (stars > profile().getIntByTag(starsKey)) profile().setIntByTag(starsKey, stars);
        const int opened = std::min(ProfileKeys::kLastLevel,
                                    std::max(profile().getIntByTag(ProfileKeys::kOpenLevelCount), level + 1));
        profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, opened);
        payBonusGoals();
    }
    judgeMissions();
    eng::logInfo("level %d-%d won with %d star(s)", m_chapterIdx, level, stars);

    if (m_gameWorldScene && m_gameWorldScene->getChildByTag(GameWorldScene::kDroppedCardTag)) {
        // The card game comes first; its end posts "vorn_end", which brings the win popup.
        m_isWinShown = true;
        m_gameWorldScene->scheduleOnce(&GameWorldScene::card_move_2_center, kCardGameDelay);
    } else if (finish_game_event()) {
        game_over_pop();
    } else if (m_isWinPopupPending) {
        m_isWinShown = true;
        delayShowWinLayerSchedule();
        m_isWinPopupPending = false;
    }
}

// A fulfilled mission is recorded as done, so the mission list of the level shows it.
void GameWorldLayer::judgeMissions() {
    std::vector<Mission_Data> missions = MissionManager::sharedManager()->getMissionDatasByIds(m_chapterIdx, m_levelIdx);
    const Gaming_Info info = getGamingInfo();
    bool anyDone = false;
    for (Mission_Data& mission : missions) {
        if (mission.isAlreadyFinished || !MissionFilter::sharedFilter()->filterMission(info, mission)) continue;
        mission.isDone = true;
        anyDone = true;
    }
    if (anyDone) MissionManager::sharedManager()->finish_missions(missions, MISSION_UPDATE_DONE);
}

void GameWorldLayer::payBonusGoals() {
    const int life = m_vorn ? m_vorn->getCurrentBlood() : 0;
    for (int i = 0; i < static_cast<int>(std::size(kBonusGoals)); ++i) {
        const std::string key = ProfileKeys::kLevelBonusGoal.name(m_levelIdx, i);
        if (profile().getBoolByTag(key) || !kBonusGoals[i].reached(m_collactorLeft, life, m_killCount)) continue;
        const int gold = kBonusGoals[i].gold;
        // The scene adds the posted gold to the level's total as well: booked net, it is task gold.
        GameWorldScene::g_totelGoldNum -= gold;
        GameWorldScene::g_taskGoldNum += gold;
        post(msg::gold_num_tag, decimal(gold));
        profile().setBoolByTag(key, true);
    }
}

int GameWorldLayer::bonusGoalGold(int goal) {
    if (goal < 0 || goal >= static_cast<int>(std::size(kBonusGoals))) return 0;
    return kBonusGoals[goal].gold;
}

// Items used are the scene's to add.
Gaming_Info GameWorldLayer::getGamingInfo() const {
    Gaming_Info info;
    if (m_springBase) {
        info.bullet = m_springBase->getShotCount();
        info.useDapang = m_springBase->getDapangCount();
    }
    info.killEnemy = m_killCount;
    info.killGift = m_liwuBroken;
    info.destoryWall = m_wallBroken;
    info.isClearAllGear = m_collactorLeft == 0;
    info.killGear = m_collactorTotal - m_collactorLeft;
    info.killBird = m_birdKilled;
    info.getDiamond = m_diamondsPicked;
    info.killModi = m_inkWiped;
    info.vornFullBlood = m_vorn && m_vorn->isVornFullBlood();
    info.killPlane = m_feijiBroken;
    info.killOneFlyBullet = m_bulletKilled;
    if (m_gameWorldScene) info.useTool = m_gameWorldScene->getUseToolCount();
    return info;
}

std::string GameWorldLayer::goldClockText() const {
    return GameText::text("gold_clock") + std::to_string(m_goldElapsed) + " / " + std::to_string(m_goldTotalTime);
}

void GameWorldLayer::time_cout_down(float /*dt*/) {
    ++m_goldElapsed;
    if (auto* label = dynamic_cast<OutlinedLabel*>(getChildByTag(kTimeLabelTag))) {
        label->setString(goldClockText());
    }
    if (m_goldElapsed < m_goldTotalTime) return;
    unschedule(&GameWorldLayer::time_cout_down);
    setCanTouch(false);
    eng::logInfo("gold map: the time is up after %i s", m_goldElapsed);
    if (!m_gameWorldScene) return;
    DialogLayer* result = DialogLayer::createWithTag(DIALOGTAG_TIME_UP, eng::Point(0, 0), m_tiledMap.get());
    Tools4GameControl::sharedTools4GameControl()->operateAllSchedulerAndActions(m_gameWorldScene, OPERATE_PAUSE);
    m_gameWorldScene->set_menu_enable_false();
    if (result) m_gameWorldScene->addChild(result, kTimedResultZ);
}

// The log starts at the map's top edge, somewhere over the left three quarters of its width.
void GameWorldLayer::creatGunMu(float /*dt*/) {
    const int chance = static_cast<int>(m_gunmuTime * 100);
    if (chance <= 0 || eng::random::next() % 100 >= chance) return;
    ENTIY_DATA log;
    log.imageName = "gunmuanim";
    log.kind = USERINFO_ROLLING_LOG;
    log.awardType = 1;
    log.dropId = -1;
    log.hp = 0;
    log.awardNum = static_cast<int>(eng::random::fraction() * 9999) % 4 != 0 ? 200 : 100;
    const eng::Size frame = eng::Sprite::createWithSpriteFrameName("gunmu01.png")->getContentSize();
    const float across = static_cast<float>(eng::random::fraction() * 7 + 1);
    log.position = eng::Point(across * frame.width / 2, m_tiledMap->getContentSize().height - frame.height / 2);
    if (Gear4Wall* wall = Gear4Wall::createWithTiledMap(log, m_tiledMap.get(), m_world.get())) {
        GameUserInfo identity;
        identity.kind = USERINFO_ROLLING_LOG;
        identity.name = "gunshi";
        wall->setUserInfo(identity);
    }
}

bool GameWorldLayer::finish_game_event() {
    m_chapterIdx = profile().getIntByTag(ProfileKeys::kSceneNumber);
    m_levelIdx = profile().getIntByTag(ProfileKeys::kGameNumber);
    return m_chapterIdx == 1 && m_levelIdx == ProfileKeys::kLastLevel;
}

void GameWorldLayer::game_over_pop() {
    if (!m_isWinPopupPending) return;
    m_isWinPopupPending = false;
    scheduleOnce(&GameWorldLayer::ShowGameOverlayer, kGameOverDelay);
}

void GameWorldLayer::delayShowWinLayerSchedule() {
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kWinPopupDelay), eng::CallFunc::create([this] { ShowWinlayer(nullptr); })}));
}

void GameWorldLayer::ShowWinlayer(eng::Ref* /*object*/) {
    if (!m_isWinShown) return;
    if (finish_game_event()) {
        game_over_pop();
        return;
    }
    if (UIPopWin* popup = UIPopWin::create()) GameWorldScene::pushOverSnapshot(popup);
}

// The end of the game's last level: the frozen field with the all-clear banner, which swells,
// settles and leads back to the menus.
void GameWorldLayer::ShowGameOverlayer(float /*dt*/) {
    const eng::Size window = eng::Director::shared().getWinSize();
    eng::Layer* holder = eng::Layer::create();
    holder->setContentSize(eng::Size(480, 800));
    holder->setAnchorPoint(eng::Point(0, 0));
    holder->setPosition(eng::Point(0, 0));
    holder->setScaleX(window.width / 480);
    holder->setScaleY(window.height / 800);
    if (eng::Sprite* shot = SnapshotTools::getInstance()->getSpriteFromShoot()) holder->addChild(shot, 1);
    eng::Sprite* banner = eng::Sprite::create("pop/tongguan.png");
    if (banner) {
        banner->setPosition(window.width / 2, window.height / 2);
        holder->addChild(banner, 10);
        banner->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.3f, 1.0f),
                                                 eng::DelayTime::create(1.2f),
                                                 eng::CallFuncN::create([this](eng::Node* node) { gameOver(node); })}));
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(holder);
    eng::Director::shared().pushScene(scene);
}

void GameWorldLayer::gameOver(eng::Node* /*node*/) {
    if (GameWorldScene::g_replaceWhichScene == kMenusScene) return;
    eng::Director::shared().popScene();
    // The menus open on the chapter map once they are in the game.
    GameWorldScene::g_replaceWhichScene = kMenusScene;
}
