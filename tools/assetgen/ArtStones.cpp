// The slingshot's stones (resting, pulled and spinning frames of each kind), their charge effects,
// and the slingshot parts themselves.
#include <cmath>
#include <string>
#include <vector>

#include "Draw.h"
#include "Families.h"
#include "Fx.h"
#include "StrokeFont.h"

namespace art {
namespace {

using draw::Eyes;
using draw::Mouth;
using draw::kPi;

// Sheet and pack share the folder stones/ on purpose: AssetSet::finish reports a pack that lists a
// sheet outside its own folder.
const char* const kStoneSheet = "stones/stones01.plist";
const char* const kStonePack = "stones/stone_anim01.xml";
const char* const kChargeSheet = "stones/stones02.plist";
const char* const kChargePack = "stones/stone_anim02.xml";
// Wider than the stone itself: the flying stone's body radius is (frame width - 40) / 3.
constexpr int kStoneSize = 60;

// Picks the extra drawn by the switch in drawStone: a hair loop with cheeks, a red band, or a
// golden arc with a sparkle.
enum class Trim { None, Curl, Band, Bling };

struct StoneLook {
  std::uint32_t skin, spots;
  // Radii in pixels at rest. The stone is centred at (30, 32) on its canvas, so 25, the largest
  // here, leaves 5 pixels at the sides.
  double rx, ry;
  Eyes eyes;
  Mouth mouth;
  Trim trim;
};

// The defaults describe the stone at rest, so an empty initializer draws it plain. addStone fills
// these fields by position, so their order matters.
struct StoneFrame {
  double squash = 0;  // resting bounce
  double turn = 0;    // 0..1 of a spin
  bool blink = false, angry = false, motion = false;
};

// The patterns go through frameName with numbers from 1. The resulting names, like the fixed ones,
// must be unique across all sheets.
struct StoneKind {
  const char* name;
  StoneLook look;
  const char* waitPattern;     // %02d, frames 1..3
  const char* waitAnimation;
  const char* pullingFrame;    // null: the kind keeps its resting frame while pulled
  const char* spinPattern;     // %d or %02d, frames 1..4
  const char* spinAnimation;
  const char* slotPicture;     // HUD slot picture, null for none
};

// baobao the pink baby, dapang the fat one, tuhao the golden show-off.
const StoneKind kStones[] = {
    {"baobao", {0xffa8c4, 0xff7aa0, 20, 20, Eyes::Round, Mouth::Smile, Trim::Curl}, "stone_baobao_wait%02d.png",
     "sonte_baobao_wait_anim", "stone_baobao_pulling.png", "stone_baobao_rotate%d.png", "stone_baobao_rotate_anim",
     "stone_baobao_wait.png"},
    {"dapang", {0xc8843c, 0x8a5424, 25, 22, Eyes::Sleepy, Mouth::Teeth, Trim::Band}, "stone_dapang_wait%02d.png",
     "stone_dapang_wait_anim", nullptr, "stone_dapang_walk%02d.png", "stone_dapang_rotate_anim", nullptr},
    {"tuhao", {0xffcc30, 0xffa000, 21, 21, Eyes::Shades, Mouth::Smile, Trim::Bling}, "stone_tuhao_wait%02d.png",
     "sonte_tuhao_wait_anim", "stone_tuhao_pulling.png", "stone_tuhao_rotate%d.png", "stone_tuhao_rotate_anim",
     "stone_tuhao_wait.png"},
};

// Paints from back to front: speed arcs, body, spots, shine, trim, then the face, so eyes and
// mouth are never hidden by a trim.
void drawStone(cairo_t* cr, const StoneLook& look, const StoneFrame& frame) {
  const double cx = kStoneSize / 2.0, cy = kStoneSize / 2.0 + 2;
  // Squash widens and flattens together. For dapang at 0.35 the radii go from 25 and 22 to about
  // 25.9 and 21.1.
  const double rx = look.rx * (1 + frame.squash * 0.1), ry = look.ry * (1 - frame.squash * 0.12);
  if (frame.motion) {
    // Drawn before the rotation below, so the arcs stay on the left while the body turns. Each is
    // 3 pixels further out, sits a little higher and is fainter: the first has opacity 0.7, the
    // last 0.3.
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, cx, cy, rx + 4 + i * 3, kPi * (0.6 + 0.15 * i), kPi * (1.1 + 0.1 * i));
      setColor(cr, {1, 1, 1}, 0.7 - i * 0.2);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  cairo_save(cr);
  // With the origin at the stone's middle, all that follows is given relative to it and turns with
  // it. A turn of 0.25 is 90 degrees, clockwise on screen.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, frame.turn * 2 * kPi);
  draw::ellipse(cr, 0, 0, rx, ry);
  draw::fillOutlined(cr, hex(look.skin), 2.0);
  // Each row is x as a fraction of rx, y as a fraction of ry, and size as a fraction of rx, so the
  // spots follow the squash. On baobao at rest the first lies at (-10, 9) and is 3.2 wide to each
  // side.
  const double spots[][3] = {{-0.5, 0.45, 0.16}, {0.55, 0.35, 0.12}, {0.15, 0.7, 0.1}};
  for (const auto& s : spots) {
    draw::ellipse(cr, s[0] * rx, s[1] * ry, s[2] * rx, s[2] * rx * 0.8);
    draw::fillFlat(cr, hex(look.spots), 0.6);
  }
  draw::shine(cr, -rx * 0.4, -ry * 0.5, rx * 0.28, ry * 0.16);
  switch (look.trim) {
    case Trim::Curl:
      // Three quarters of a circle just above the head, left open so that it reads as a curl.
      cairo_arc(cr, 2, -ry - 3, 4, kPi * 0.9, kPi * 2.4);
      setColor(cr, draw::outlineOf(hex(look.skin)));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      draw::ellipse(cr, -rx * 0.55, ry * 0.15, 4, 2.5);
      draw::ellipse(cr, rx * 0.55, ry * 0.15, 4, 2.5);
      // One fill covers both cheeks laid down above.
      draw::fillFlat(cr, hex(0xff5080), 0.5);
      break;
    case Trim::Band:
      draw::roundRect(cr, -rx * 0.9, -ry * 0.8, rx * 1.8, 6, 3);
      draw::fillOutlined(cr, hex(0xe03030), 1.0);
      break;
    case Trim::Bling:
      // Angles grow downwards on screen, so this arc hangs across the lower part of the body like
      // a chain.
      cairo_arc(cr, 0, ry * 0.1, rx * 0.75, kPi * 0.15, kPi * 0.85);
      setColor(cr, hex(0xfff4a0));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      draw::sparkle(cr, rx * 0.6, -ry * 0.6, 5, {1, 1, 1});
      break;
    case Trim::None:
      break;
  }
  // A blink takes precedence over anger for the eyes, while the mouth below looks only at anger.
  const Eyes eyes = frame.blink ? Eyes::Closed : frame.angry ? Eyes::Angry : look.eyes;
  draw::eyes(cr, 0, -ry * 0.12, rx * 0.75, rx * 0.17, eyes);
  draw::mouth(cr, 0, ry * 0.42, rx * 0.55, frame.angry ? Mouth::Teeth : look.mouth);
  cairo_restore(cr);
}

Canvas stoneFrame(const StoneLook& look, const StoneFrame& frame) {
  Canvas c(kStoneSize, kStoneSize);
  drawStone(c.cr(), look, frame);
  return c;
}

// Adds everything one kind needs: three resting frames, four spin frames, and the pulled and slot
// pictures where the table names them.
void addStone(AssetSet& assets, const StoneKind& stone) {
  // Plain, slightly squashed, and blinking, in that order.
  const StoneFrame resting[] = {{0, 0, false, false, false}, {0.35, 0, false, false, false}, {0, 0, true, false, false}};
  Animation wait{stone.waitAnimation, 0.25, {}};
  for (int i = 0; i < 3; ++i) {
    const std::string name = frameName(stone.waitPattern, i + 1);
    assets.addFrame(kStoneSheet, name, stoneFrame(stone.look, resting[i]));
    wait.frames.push_back(name);
  }
  // Ends the cycle on the resting frame again, for four steps of 0.25, one second in all. Only the
  // name is repeated; adding the frame a second time would make addFrame fail.
  wait.frames.push_back(wait.frames[0]);
  assets.addAnimation(kStonePack, std::move(wait));

  Animation spin{stone.spinAnimation, 0.05, {}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = frameName(stone.spinPattern, i + 1);
    // The quarters 0, 0.25, 0.5 and 0.75 leave out the full turn, which would look the same as the
    // first. Dividing by 4.0 matters: whole numbers would give 0 each time.
    assets.addFrame(kStoneSheet, name, stoneFrame(stone.look, {0, i / 4.0, false, false, true}));
    spin.frames.push_back(name);
  }
  assets.addAnimation(kStonePack, std::move(spin));

  if (stone.pullingFrame) assets.addFrame(kStoneSheet, stone.pullingFrame, stoneFrame(stone.look, {0.2, 0, false, true, false}));
  // The same drawing as the first resting frame, stored under a second name.
  if (stone.slotPicture) assets.addFrame(kStoneSheet, stone.slotPicture, stoneFrame(stone.look, {}));
}

// The pull swirl, the charged fire, the fire glow of lit stones, and the rings around a stone.
const FxAnimation kChargeEffects[] = {
    {"stone_anim_4_pull", "stone_anim_pull%02d.png", 1, 4, 52, 52, 0.1, fx::pullSwirl, 0xff2a2a, 0xff8040},
    {"stone_anim_4_fire", "stone_fire_anim_%02d.png", 1, 4, 64, 64, 0.07, fx::flame, 0xff5010, 0xffe040},
    {"enemy_fire_anim", "enemy_fire%02d.png", 1, 4, 64, 64, 0.08, fx::flame, 0xff8020, 0xfff080},
    {"", "stone_pulling_circle.png", 0, 1, 80, 80, 0, fx::ring, 0xfff0a0, 0xff9020},
    {"", "stone_tuhao_circle.png", 0, 1, 96, 96, 0, fx::shockRing, 0xffd030, 0xfff6c0},
};

// The slingshot: the hidden base sets where and how big the slingshot is (the rubber bands start 70
// points in from its sides), the pad is the pouch the finger drags, the dot marks the aim.
Canvas slingshotBase() {
  // The picture's size matters here, and writePicture grows any drawing that passes the edge, so
  // the shapes have to keep within 140 by 110.
  Canvas c(140, 110);
  cairo_t* cr = c.cr();
  const Rgb wood = hex(0x9a6030);
  draw::limb(cr, 70, 106, 70, 62, 16, wood);
  // The arms mirror each other about x 70. Both start at y 66, below the handle's top at 62, so
  // that the three limbs overlap without a gap.
  draw::curveLimb(cr, 70, 66, 40, 52, 18, 14, 13, wood);
  draw::curveLimb(cr, 70, 66, 100, 52, 122, 14, 13, wood);
  // Painted last to cover the joint, and 4 pixels wider than the handle on each side.
  draw::roundRect(cr, 58, 74, 24, 10, 4);
  draw::fillOutlined(cr, hex(0x5a3a20), 1.0);
  return c;
}

// The pouch is centred on the canvas at (28, 15), so the picture's middle is also the pad's.
Canvas slingshotPad() {
  Canvas c(56, 30);
  draw::roundRect(c.cr(), 3, 5, 50, 20, 9);
  draw::fillOutlined(c.cr(), hex(0x6a3a1a), 2.0);
  draw::roundRect(c.cr(), 10, 9, 36, 5, 2.5);
  draw::fillFlat(c.cr(), hex(0xb07040), 0.8);
  return c;
}

Canvas aimDot() {
  Canvas c(14, 14);
  draw::ellipse(c.cr(), 7, 7, 4.5, 4.5);
  draw::fillOutlined(c.cr(), hex(0xffffff), 1.2);
  return c;
}

}  // namespace

void addStones(AssetSet& assets) {
  // Without this the pack would not list the sheet, and finish would report each animation whose
  // frames lie in it.
  assets.packUsesSheet(kStonePack, kStoneSheet);
  for (const auto& stone : kStones) addStone(assets, stone);
  assets.packUsesSheet(kChargePack, kChargeSheet);
  for (const auto& effect : kChargeEffects) addFx(assets, kChargeSheet, kChargePack, effect);
  // The slingshot parts are loose files rather than sheet frames, so they are saved right here and
  // not in finish.
  assets.writePicture("spring_shoot/spring_base.png", slingshotBase());
  assets.writePicture("spring_shoot/spring_shotter.png", slingshotPad());
  assets.writePicture("spring_shoot/shot_point_img.png", aimDot());
}

}  // namespace art
