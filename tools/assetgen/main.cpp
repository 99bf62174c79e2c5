// vorn-assets OUTPUT_DIR SOURCE_ASSETS: draws every generated asset of the game into OUTPUT_DIR;
// SOURCE_ASSETS is the hand-written asset folder, read for the map-select map.
#include <cstdio>
#include <string>

#include "AssetSet.h"
#include "Captions.h"
#include "EnglishOverlay.h"
#include "Families.h"

namespace {

// Everything with a caption: drawn once per language.
void addScreens(art::AssetSet& assets, const std::string& sourceAssets) {
  art::addHudPictures(assets);
  art::addCardAndLessonPictures(assets);
  art::addMenuScreens(assets);
  art::addResultScreens(assets);
  art::addRoleScreens(assets);
  art::addMapSelect(assets, sourceAssets);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorn-assets OUTPUT_DIR SOURCE_ASSETS\n");
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  art::AssetSet assets(argv[1]);
  art::addFonts(assets);
  art::addParticles(assets);
  art::addProps(assets);
  art::addMarkers(assets);
  art::addVorn(assets);
  art::addEffects(assets);
  art::addStones(assets);
  art::addEnemies(assets);
  art::addLevelPictures(assets);
  art::addLevelGround(assets);
  art::addSounds(assets);
  art::addPlayAidPictures(assets);
  addScreens(assets, argv[2]);
  for (const auto& missing : art::missingCaptionGlyphs()) assets.fail(missing);
  // The order in which the game loads the packs: a pack may use the sheets of the packs before it.
  bool ok = assets.finish({"gears/gear_anim01.xml", "gears/gear_anim03.xml", "gears/gear_anim04.xml",
                           "scene/scene_animation01.xml", "effects/effect_anim.xml",
                           "stones/stone_anim02.xml", "stones/stone_anim01.xml",
                           "enemys/enemy_images02.xml", "enemys/enemy_animations.xml"});

  // The English screens go to the overlay folder the game searches first in English; only the
  // files that come out different from the Chinese ones are kept there.
  art::setCaptionLanguage(art::CaptionLanguage::English);
  art::AssetSet english(assets.root() + art::kEnglishFolder);
  addScreens(english, argv[2]);
  for (const auto& missing : art::missingCaptionGlyphs()) english.fail(missing);
  for (const auto& missing : art::missingEnglishCaptions()) english.fail(missing);
  ok = english.finish({}) && ok;
  ok = art::keepOnlyWhatDiffers(english.root(), assets.root()) && ok;
  return ok ? 0 : 1;
}
