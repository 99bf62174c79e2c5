// The level scene's play aids: the fast-forward button, the coming wave with "call now", the
// enemy cards of first sightings, and a run resumed from its last wave start.
#include "Classes/enemy/EnemyFacts.h"
#include "Classes/hud/EnemyCard.h"
#include "Classes/hud/GameSpeed.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/WavePreview.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/LevelResume.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Below the pause button, clear of the call-now button to its left.
const eng::Point kSpeedButtonCentre(452, 712);

// Every call goes back to the director and dereferences its config without a check, so the config
// must exist before anything here runs.
GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

// Mapping either speed to its picture in one place lets the button pair the current speed with the
// opposite one.
const char* speedPicture(bool fast) { return fast ? "ui/speed_x2.png" : "ui/speed_x1.png"; }

}  // namespace

// The normal picture shows the speed in force and the pressed one the speed a tap would bring, so
// both are chosen from GameSpeed when the button is built.
void GameWorldScene::addSpeedButton() {
    eng::Sprite* normal = eng::Sprite::create(speedPicture(GameSpeed::isFast()));
    eng::Sprite* pressed = eng::Sprite::create(speedPicture(!GameSpeed::isFast()));
    if (!normal || !m_hudMenu) return;
    m_speedItem = eng::MenuItemSprite::create(normal, pressed, [this](eng::MenuItem*) { toggleSpeed(); });
    m_speedItem->setPosition(kSpeedButtonCentre);
    m_hudMenu->addChild(m_speedItem, 0, kSpeedItemTag);
}

// The speed itself lives in GameSpeed; the button only mirrors it. The switch and its sound
// therefore happen even when no button was made, and both pictures are swapped afterwards so that
// they stay opposites.
void GameWorldScene::toggleSpeed() {
    const bool fast = !GameSpeed::isFast();
    GameSpeed::setFast(fast);
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_BUTTON);
    if (!m_speedItem) return;
    m_speedItem->setNormalImage(eng::Sprite::create(speedPicture(fast)));
    m_speedItem->setSelectedImage(eng::Sprite::create(speedPicture(!fast)));
}

void GameWorldScene::addWavePreview() {
    if (m_isGoldMode || !m_worldLayer || !m_hudMenu) return;
    m_wavePreview = WavePreview::create(m_worldLayer.get(), m_hudMenu);
    if (m_wavePreview) addChild(m_wavePreview, kHudMenuZ);
}

void GameWorldScene::refreshWavePreview() {
    // Gold mode creates no preview, so callers may ask for a refresh without checking the mode
    // first.
    if (m_wavePreview) m_wavePreview->refresh();
}

// A resumed run starts with the wallet, tools and slots it had when its wave started.
void GameWorldScene::takeResumePoint() {
    // Without a resume point for this chapter and level, the profile and the level's gold stay as
    // they are.
    m_resumeFrom = LevelResume::takeArmed(m_chapter, m_level);
    if (!m_resumeFrom) return;
    const ResumePoint& from = *m_resumeFrom;
    // Waves are stored counting from 0, so a stored wave of 4 is logged as 5.
    eng::logInfo("level %d-%d resumed at wave %d", from.chapter, from.level, from.wave + 1);
    profile().setIntByTag(ProfileKeys::kUserGold.name, from.wallet);
    profile().setIntByTag(ProfileKeys::kShakeItems.name, from.shakeItems);
    profile().setIntByTag(ProfileKeys::kHeartItems.name, from.heartItems);
    profile().setIntByTag(ProfileKeys::kIceItems.name, from.iceItems);
    profile().setIntByTag(ProfileKeys::kMysteryItems.name, from.mysteryItems);
    profile().setIntByTag(ProfileKeys::kLeftSlot.name, from.leftSlot);
    profile().setIntByTag(ProfileKeys::kRightSlot.name, from.rightSlot);
    g_totelGoldNum = from.levelGold;
}

// Returns true only when a card was really put up. The seen flag is keyed by card kind, not by
// enemy id, so enemies that share a kind share one first sighting.
bool GameWorldScene::showEnemyCardOnce(int enemyId) {
    const std::string seen = ProfileKeys::kEnemyCardSeen.name(EnemyFacts::cardKindOf(enemyId));
    // A sighting while the buttons are locked is not marked as seen, so a later one can still
    // bring the card.
    if (!g_isCanTouchBtn || profile().getBoolByTag(seen)) return false;
    EnemyCard* card = EnemyCard::create(enemyId, [](EnemyCard*) { eng::Director::shared().popScene(); });
    if (!card) return false;
    // Set only once the card exists: a card that could not be created leaves the kind unseen and
    // gets another chance.
    profile().setBoolByTag(seen, true);
    pushOverSnapshot(card);
    return true;
}
