#include "Classes/shell/GameDirector.h"

#include "Classes/data/LevelManager.h"
#include "Classes/objects/Effects.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/audio/AudioBackend.h"  // AudioEngine.h needs it complete
#include "engine/audio/AudioEngine.h"

GameDirector* GameDirector::i = nullptr;

GameDirector* GameDirector::sharedDirector() {
    if (!i) {
        // Published before init so that services built by init may already reach the director.
        i = new GameDirector();
        i->init();
    }
    return i;
}

GameDirector::GameDirector() : m_effects(new Effects()) {}

void GameDirector::init() {
    m_levelManager = new LevelManager();
    m_profileConfig = new GameProfileConfig();
    m_soundConfig = new SoundConfig(eng::AudioEngine::shared());
    m_roleData = new RoleData();
}

GameDirector::~GameDirector() {
    if (m_effects) m_effects->release();
}

void GameDirector::purge() {
    if (!i) return;
    delete i->m_profileConfig;
    i->m_profileConfig = nullptr;
    delete i->m_levelManager;
    i->m_levelManager = nullptr;
    delete i->m_soundConfig;
    i->m_soundConfig = nullptr;
    delete i->m_roleData;
    i->m_roleData = nullptr;
    delete i;
    i = nullptr;
}
