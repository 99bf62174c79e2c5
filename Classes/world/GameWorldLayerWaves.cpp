// Waves, timers and the end of a level. Enemies, birds and ink come with their own
// classes; until then each timer says once that it fired.

#include "Classes/objects/Gear4Vorn.h"
#include "Classes/objects/Gear4Wall.h"
#include "Classes/data/LevelManager.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/io/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

bool GameWorldLayer::loadEnemy() {
    if (isGoldMode()) return true;
    if (m_waveIdx >= waveCount()) return false;
    logOncePerLevel("level world: enemies are not in this build yet; their waves pass unspawned");
    ++m_waveIdx;
    return true;
}

int GameWorldLayer::waveCount() {
    if (m_waveCount < 0) {
        const LevelManager& levels = *GameDirector::sharedDirector()->getLevelManager();
        const std::string script = levels.getWavePathById(m_chapterIdx, m_levelIdx);
        // The level scene reads the same script for its wave count and reports a missing one.
        m_waveCount = eng::FileUtils::shared().isFileExist(script)
                          ? static_cast<int>(levels.readWaveScript(script).size())
                          : 0;
    }
    return m_waveCount;
}

void GameWorldLayer::enemyKilled() {}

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
    return info;
}

void GameWorldLayer::time_cout_down(float /*dt*/) { logOncePerLevel("level world: gold-map clock (the gold run comes later)"); }

void GameWorldLayer::creatFlyBirds(float /*dt*/) { logOncePerLevel("level world: bird timer (birds come later)"); }

void GameWorldLayer::introduce_bird() { logOncePerLevel("level world: the bird lesson comes with the birds"); }

void GameWorldLayer::creatFlyBirdsMode(int /*direction*/) { logOncePerLevel("level world: gold-mode birds come later"); }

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

void GameWorldLayer::showInkSchedule(float /*dt*/) { logOncePerLevel("level world: ink timer (ink comes later)"); }

void GameWorldLayer::firstShowInk() { logOncePerLevel("level world: the ink lesson comes with the ink"); }

bool GameWorldLayer::finish_game_event() { return m_chapterIdx == 1 && m_levelIdx == 16; }

void GameWorldLayer::game_over_pop() {}

void GameWorldLayer::delayShowWinLayerSchedule() {}

void GameWorldLayer::ShowWinlayer(eng::Ref* /*object*/) {}

void GameWorldLayer::ShowGameOverlayer(float /*dt*/) {}

void GameWorldLayer::gameOver(eng::Node* /*node*/) {}
