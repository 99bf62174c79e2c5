#pragma once
// One entry per family of assets; each draws its pictures into the set and defines its animations.
#include <string>

#include "AssetSet.h"

namespace art {

void addFonts(AssetSet& assets);
void addParticles(AssetSet& assets);
void addEnemies(AssetSet& assets);
void addVorn(AssetSet& assets);
void addStones(AssetSet& assets);
void addProps(AssetSet& assets);
void addEffects(AssetSet& assets);
void addMarkers(AssetSet& assets);
void addLevelPictures(AssetSet& assets);
// The ground tilesets of the level maps.
void addLevelGround(AssetSet& assets);
void addSounds(AssetSet& assets);
// The screens around the levels.
void addHudPictures(AssetSet& assets);
void addCardAndLessonPictures(AssetSet& assets);
// Fast-forward, the coming wave, enemy cards, the bestiary and the resume badge.
void addPlayAidPictures(AssetSet& assets);
void addMenuScreens(AssetSet& assets);
void addResultScreens(AssetSet& assets);
void addRoleScreens(AssetSet& assets);
// sourceAssets: the hand-written asset folder, whose map-select map the road pictures follow.
void addMapSelect(AssetSet& assets, const std::string& sourceAssets);

}  // namespace art
