#pragma once
#include <memory>

#include "Classes/shell/RewardEffects.h"
#include "Classes/shell/Singleton.h"
#include "engine/base/RefPtr.h"

class GameProfileConfig;
class LevelManager;
class RoleData;
class SoundConfig;

/// The game-wide services: level catalogue, profile store, sound configuration, wallet and the
/// reward effect. Created on first use and kept until the process ends (only tests purge it);
/// main thread only.
class GameDirector : public Singleton<GameDirector> {
public:
    /// The instance, created (with all its services) on the first call.
    static GameDirector* sharedDirector() { return getInstance(); }

    // Never null once `sharedDirector()` has returned; owned by the director.
    LevelManager* getLevelManager() const { return m_levelManager.get(); }
    GameProfileConfig* getProfileConfig() const { return m_profileConfig.get(); }
    SoundConfig* getSoundConfig() const { return m_soundConfig.get(); }
    RoleData* getRoleData() const { return m_roleData.get(); }
    RewardEffects* getEffects() const { return m_effects.get(); }

    /// Replaces the plain reward effect the director starts with by the level library's own
    /// (retained). A null one is ignored: the effect is never missing.
    void setEffects(RewardEffects* effects);

    virtual ~GameDirector();

private:
    friend class Singleton<GameDirector>;
    GameDirector();
    GameDirector(const GameDirector&) = delete;
    GameDirector& operator=(const GameDirector&) = delete;

    // Made first and released last; the other services follow in the order declared.
    eng::RefPtr<RewardEffects> m_effects;
    std::unique_ptr<LevelManager> m_levelManager;
    std::unique_ptr<GameProfileConfig> m_profileConfig;
    std::unique_ptr<SoundConfig> m_soundConfig;
    std::unique_ptr<RoleData> m_roleData;
};
