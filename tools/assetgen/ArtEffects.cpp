// Effects played on the map: deaths and explosions, landing dust, area effects, fireballs.
#include "Families.h"
#include "Fx.h"
#include "Shapes.h"

namespace art {
namespace {

// Shared by the animation frames and the landing marker; the pack below is passed on for the
// animations only.
const char* const kSheet = "effects/effects.plist";
const char* const kPack = "effects/effect_anim.xml";

// A row gives a name pattern, first number and count, then frame size, delay, painter and two
// colours: 1, 6 with enemy_dead_%02d.png covers enemy_dead_01.png to enemy_dead_06.png.
const FxAnimation kEffects[] = {
    {"enemy_dead_anim", "enemy_dead_%02d.png", 1, 6, 96, 96, 0.06, fx::explosion, 0xffe040, 0xff7020},
    {"on_ground_anim", "on_ground%02d.png", 1, 5, 120, 60, 0.06, fx::dustRing, 0xfff0c0, 0xc8b090},
    {"range_attack_anim", "range_attack_effect%02d.png", 1, 4, 180, 180, 0.1, fx::pulseRing, 0xff8030, 0xffe060},
    {"huoqiu_anim", "huoqiu%02d.png", 1, 4, 34, 34, 0.06, fx::fireball, 0xff6010, 0xffc040},
};

// The landing marker of thrown stones.
const Picture kTargetMarker = {
    "zhuxing.png", 48, 48,
    {{Prim::Oval, {24, 24, 20, 20}, 0xff4040}, {Prim::Oval, {24, 24, 13, 13}, 0xffffff},
     {Prim::Oval, {24, 24, 6, 6}, 0xff4040}, {Prim::Line, {24, 0, 24, 10, 2}, 0xffffff},
     {Prim::Line, {24, 38, 24, 48, 2}, 0xffffff}, {Prim::Line, {0, 24, 10, 24, 2}, 0xffffff},
     {Prim::Line, {38, 24, 48, 24, 2}, 0xffffff}}};

}  // namespace

void addEffects(AssetSet& assets) {
  // A further effect needs only its row in the table.
  for (const auto& effect : kEffects) addFx(assets, kSheet, kPack, effect);
  assets.addFrame(kSheet, kTargetMarker.name, render(kTargetMarker));
  // The marker is stored under one name both as a sheet frame and as a separate picture, so a
  // rename changes both.
  assets.writePicture(kTargetMarker.name, render(kTargetMarker));
}

}  // namespace art
