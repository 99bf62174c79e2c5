// Waves, timers and the end of a level (the bird and ink timers are with the hazards). Enemies
// and logs come with their own classes; until then each timer says once that it fired.

#include "Classes/objects/Gear4Vorn.h"
#include "Classes/data/LevelManager.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/io/FileUtils.h"
#include "engine/base/Log.h"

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

// Shots, stone switches and items used are the slingshot's and the scene's to add.
Gaming_Info GameWorldLayer::getGamingInfo() const {
    Gaming_Info info;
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

void GameWorldLayer::creatGunMu(float /*dt*/) { logOncePerLevel("level world: rolling-log timer (logs come later)"); }

bool GameWorldLayer::finish_game_event() { return m_chapterIdx == 1 && m_levelIdx == 16; }

void GameWorldLayer::game_over_pop() {}

void GameWorldLayer::delayShowWinLayerSchedule() {}

void GameWorldLayer::ShowWinlayer(eng::Ref* /*object*/) {}

void GameWorldLayer::ShowGameOverlayer(float /*dt*/) {}

void GameWorldLayer::gameOver(eng::Node* /*node*/) {}
