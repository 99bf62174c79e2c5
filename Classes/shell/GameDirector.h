#pragma once

class Effects;
class GameProfileConfig;
class LevelManager;
class RoleData;
class SoundConfig;

/// The game-wide services: level catalogue, profile store, sound configuration, wallet and the
/// pickup effect. Created on first use and kept until the process ends; main thread only.
class GameDirector {
public:
    /// The instance, created (with all its services) on the first call.
    static GameDirector* sharedDirector();
    /// Deletes the services and the instance. The game never calls it; tests do, between cases.
    static void purge();

    // Never null once `sharedDirector()` has returned; owned by the director.
    LevelManager* getLevelManager() const { return m_levelManager; }
    GameProfileConfig* getProfileConfig() const { return m_profileConfig; }
    SoundConfig* getSoundConfig() const { return m_soundConfig; }
    RoleData* getRoleData() const { return m_roleData; }
    Effects* getEffects() const { return m_effects; }

    virtual ~GameDirector();

    static GameDirector* i;

private:
    GameDirector();
    GameDirector(const GameDirector&) = delete;
    GameDirector& operator=(const GameDirector&) = delete;
    void init();

    LevelManager* m_levelManager = nullptr;
    GameProfileConfig* m_profileConfig = nullptr;
    SoundConfig* m_soundConfig = nullptr;
    RoleData* m_roleData = nullptr;
    // Reference-counted; the director holds one reference.
    Effects* m_effects = nullptr;
};
