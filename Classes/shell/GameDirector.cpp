/*
 * Builds the game-wide services together and swaps the reward effect on request.
 */
#include "Classes/shell/GameDirector.h"

#include "Classes/data/LevelManager.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/audio/AudioEngine.h"

// Members initialise in declaration order: the sound configuration takes a reference to the
// profile store, which must therefore exist first.
GameDirector::GameDirector()
    : m_effects(RewardEffects::create()),
      m_levelManager(std::make_unique<LevelManager>()),
      m_profileConfig(std::make_unique<GameProfileConfig>()),
      m_soundConfig(std::make_unique<SoundConfig>(eng::AudioEngine::shared(), *m_profileConfig)),
      m_roleData(std::make_unique<RoleData>()) {}

GameDirector::~GameDirector() = default;

void GameDirector::setEffects(RewardEffects* effects) {
    if (effects) m_effects.reset(effects);
}
