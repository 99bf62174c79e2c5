#pragma once
#include "Classes/shell/Singleton.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Dictionary;
}

/// Which tuning value `GameInfoManager::getValueByName` reads.
enum GameInfoName {
    GAME_INFO_BULLET_INTERVAL = 0,  // "bullet_interval": seconds between two slingshot loads
    GAME_INFO_ENEMY_INTERVAL = 1,   // "enemy_interval"
};

/// The game's tuning values from "profiles/game_infos.plist", loaded once on first use (and
/// again on the first use after a purge).
class GameInfoManager : public Singleton<GameInfoManager> {
public:
    /// The value as a number; 0 when the file or the key is missing or unreadable, and for an
    /// enumerator that names no key.
    float getValueByName(GameInfoName name) const;

private:
    friend class Singleton<GameInfoManager>;
    GameInfoManager();
    ~GameInfoManager();
    GameInfoManager(const GameInfoManager&) = delete;
    GameInfoManager& operator=(const GameInfoManager&) = delete;

    eng::RefPtr<eng::Dictionary> m_infos;
};
