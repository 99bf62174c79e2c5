#include "Classes/shell/GameInfoManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"

namespace {

const char* const kTuningFile = "profiles/game_infos.plist";

const char* keyFor(GameInfoName name) {
    switch (name) {
        case GAME_INFO_BULLET_INTERVAL: return "bullet_interval";
        case GAME_INFO_ENEMY_INTERVAL: return "enemy_interval";
    }
    return nullptr;
}

}  // namespace

// A missing or broken file reads as an empty dictionary, so every value is 0. The reader reports
// each bad file only once per process; this line says what it means for the game.
GameInfoManager::GameInfoManager() : m_infos(eng::PropertyList::readDictionary(kTuningFile)) {
    if (m_infos->count() == 0) eng::log("GameInfoManager: no tuning values in %s, every value reads 0", kTuningFile);
}

GameInfoManager::~GameInfoManager() = default;

float GameInfoManager::getValueByName(GameInfoName name) const {
    const char* key = keyFor(name);
    return key ? m_infos->floatForKey(key) : 0.0f;
}
