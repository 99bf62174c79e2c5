#pragma once
// One entry per family of assets; each draws its pictures into the set and defines its animations.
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
void addSounds(AssetSet& assets);

}  // namespace art
