// The Vorn, the bandaged figure the player defends: its idle and tap animations, its seven damage
// forms (each visibly worse than the one before), the low-life warning, and its life heart.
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

// Both lie in scene/, since finish accepts only sheets from the pack's own folder.
const char* const kSheet = "scene/scene01.plist";
const char* const kPack = "scene/scene_animation01.xml";
// Canvas size of each Vorn frame. drawVorn measures from the middle of the width and up from the
// bottom, so all forms stand on the same spot.
constexpr int kWidth = 96, kHeight = 120;

// How battered the Vorn looks. The forms go from whole to collapsed.
struct VornLook {
  // Takes the first entries of kStripAnchors, so a higher number keeps the ends already hanging
  // and adds more. The tears work the same way with kTearSpots.
  int looseStrips;   // bandage ends hanging off (0..7)
  int tears;         // dark rips in the wrapping
  // Full slump would make the body 45 percent lower and 25 percent wider. The arms, face and
  // plaster sink with it.
  double slump;      // 0 upright .. 1 collapsed
  double grime;      // 0 clean .. 1 dark
  // Turns the figure about its feet; positive values lean it to the right.
  double tilt;       // degrees
  Eyes eyes;
  Mouth mouth;
  bool plaster, sweat;
};

struct VornPose {
  // Pixels added to the body's width and taken from its height; the poses below go from -2 to 2.
  double breath = 0;  // -1..1
  // Lifts the whole figure off its shadow, which stays on the ground and shrinks.
  double hop = 0;     // pixels up
  // At 1 the right hand is 40 pixels higher and 4 further out than at 0.
  double wave = 0;    // right arm raised 0..1
  bool blink = false;
};

// The undamaged look, used for every frame of the idle and tap animations.
const VornLook kWhole = {0, 0, 0, 0, 0, Eyes::Round, Mouth::Smile, false, false};

struct DamageForm {
  const char* frame;
  VornLook look;
};

// One row per damage form, from life 9 down to none.
const DamageForm kDamageForms[] = {
    {"vorn_damage02.png", {1, 0, 0.0, 0.05, 0, Eyes::Round, Mouth::Flat, false, false}},
    {"vorn_damage03.png", {2, 1, 0.05, 0.1, 2, Eyes::Round, Mouth::Frown, true, false}},
    {"vorn_damage04.png", {3, 2, 0.12, 0.18, 4, Eyes::Sleepy, Mouth::Frown, true, false}},
    {"vorn_damage05.png", {4, 3, 0.2, 0.26, 7, Eyes::Sleepy, Mouth::Wavy, true, true}},
    {"vorn_damage06.png", {5, 4, 0.3, 0.34, 10, Eyes::Hurt, Mouth::Wavy, true, true}},
    {"vorn_damage07.png", {6, 5, 0.45, 0.44, 14, Eyes::Hurt, Mouth::Open, true, true}},
    {"vorn_damage08.png", {7, 6, 0.72, 0.55, 22, Eyes::Cross, Mouth::Open, true, false}},
};

// Where loose bandage ends hang from, in body fractions (x from the left, y from the top).
const double kStripAnchors[][3] = {{0.95, 0.35, 1},  {0.05, 0.55, -1}, {0.9, 0.7, 1}, {0.1, 0.25, -1},
                                   {0.95, 0.88, 1},  {0.05, 0.82, -1}, {0.6, 0.05, 1}};
// Body fractions like the strip anchors, so the rips move with a slumped body. The six entries
// match the limit in the drawing loop.
const double kTearSpots[][2] = {{0.3, 0.55}, {0.7, 0.45}, {0.55, 0.8}, {0.25, 0.8}, {0.75, 0.7}, {0.45, 0.62}};

// Paints from back to front: shadow, limbs, body, wrapping and rips, face, then the loose ends,
// plaster and sweat. The limbs come before the body so that it covers where they join.
void drawVorn(cairo_t* cr, const VornLook& look, const VornPose& pose) {
  const Rgb cloth = mix(hex(0xf2e8d0), hex(0x7a6a5a), look.grime);
  const Rgb wrapLine = shade(cloth, 0.72);
  // In the last form a slump of 0.72 gives a body about 63.7 wide and 59.5 high, against 54 by 88
  // when whole.
  const double bodyW = 54 * (1 + look.slump * 0.25) + pose.breath, bodyH = 88 * (1 - look.slump * 0.45) - pose.breath;
  const double footY = kHeight - 6 - pose.hop;
  // The top is measured up from the feet, so a slumped body sinks instead of floating: whole it
  // starts at y 26, in the last form at about 54.5.
  const double left = kWidth / 2.0 - bodyW / 2, top = footY - bodyH;

  // Drawn before the tilt, and at a height that ignores the hop, so it lies flat. At the highest
  // hop of 14 its half width drops from 30 to 23.
  draw::ellipse(cr, kWidth / 2.0, kHeight - 5, 30 - pose.hop * 0.5, 4);
  draw::fillFlat(cr, {0, 0, 0}, 0.25);

  cairo_save(cr);
  // Moving to the feet, turning and moving back makes them the pivot, and lets the code below use
  // plain upright coordinates.
  cairo_translate(cr, kWidth / 2.0, footY);
  cairo_rotate(cr, look.tilt * kPi / 180);
  cairo_translate(cr, -kWidth / 2.0, -footY);

  // Arms behind the body, the right one waving on a tap.
  const double armY = top + bodyH * 0.5;
  draw::limb(cr, left + 4, armY, left - 8, armY + 18 + look.slump * 10, 9, cloth);
  const double raise = pose.wave;
  // The hand goes from 18 pixels below the shoulder at rest to 22 above it at full wave.
  draw::limb(cr, left + bodyW - 4, armY, left + bodyW + 8 + raise * 4, armY + 18 - raise * 40, 9, cloth);
  // Legs.
  draw::limb(cr, kWidth / 2.0 - 11, footY - 12, kWidth / 2.0 - 13, footY - 2, 11, cloth);
  draw::limb(cr, kWidth / 2.0 + 11, footY - 12, kWidth / 2.0 + 13, footY - 2, 11, cloth);

  // The body's outline is needed twice, once to fill and once to clip, and both must match
  // exactly.
  auto bodyPath = [&] { draw::roundRect(cr, left, top, bodyW, bodyH, bodyW * 0.48); };
  bodyPath();
  draw::fillOutlined(cr, cloth, 2.0);
  // The wrapping: slanted bands clipped to the body.
  cairo_save(cr);
  bodyPath();
  // A clip can only be narrowed, never widened, so the save above and the restore after the rips
  // are what lets the face and loose ends be drawn freely again.
  cairo_clip(cr);
  // Twelve bands 8.5 apart reach 99.5 pixels below the top, more than the full height of 88; the
  // clip cuts off the surplus on shorter bodies.
  for (int i = 0; i < 12; ++i) {
    const double y = top + 6 + i * 8.5;
    // Neighbouring bands slope opposite ways, each rising or falling 10 pixels across the body.
    const double slant = i % 2 ? 5 : -5;
    cairo_move_to(cr, left - 2, y - slant);
    cairo_line_to(cr, left + bodyW + 2, y + slant);
    setColor(cr, wrapLine);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  for (int i = 0; i < look.tears && i < 6; ++i) {
    const double x = left + bodyW * kTearSpots[i][0], y = top + bodyH * kTearSpots[i][1];
    draw::polygon(cr, {x - 6, y - 2, x - 2, y - 4, x + 1, y - 1, x + 6, y - 3, x + 4, y + 3, x - 1, y + 2, x - 5, y + 4});
    draw::fillFlat(cr, hex(0x4a2a30), 0.85);
    // A faint violet patch just under each rip.
    draw::ellipse(cr, x + 2, y + 7, 5, 3);
    draw::fillFlat(cr, hex(0x8a4aa0), 0.35);
  }
  cairo_restore(cr);

  // The gap in the wrapping where the eyes look out.
  const double faceY = top + bodyH * (0.3 + look.slump * 0.1);
  draw::roundRect(cr, left + 8, faceY - 8, bodyW - 16, 16, 8);
  draw::fillFlat(cr, hex(0x2a1e2a));
  // A blink replaces the look's eyes for this frame only.
  draw::eyes(cr, kWidth / 2.0, faceY, 20, 4.6, pose.blink ? Eyes::Closed : look.eyes);
  draw::mouth(cr, kWidth / 2.0, faceY + 15, 12, look.mouth);

  for (int i = 0; i < look.looseStrips && i < 7; ++i) {
    const double x = left + bodyW * kStripAnchors[i][0], y = top + bodyH * kStripAnchors[i][1];
    const double side = kStripAnchors[i][2];
    // The side of 1 or -1 bends the end away from the body. The remainder varies the drop between
    // 22, 26 and 30 pixels so the ends don't look alike.
    draw::curveLimb(cr, x, y, x + side * 14, y + 8, x + side * 10, y + 22 + i % 3 * 4, 5, shade(cloth, 0.95));
  }
  if (look.plaster) {
    const double px = left + bodyW * 0.72, py = top + 10 + look.slump * 6;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, 0.6);
    draw::roundRect(cr, -10, -3.5, 20, 7, 3);
    draw::fillOutlined(cr, hex(0xf0a080), 1.0);
    // Turning back by twice the first angle leaves -0.6, which crosses the second strip over the
    // first.
    cairo_rotate(cr, -1.2);
    draw::roundRect(cr, -10, -3.5, 20, 7, 3);
    draw::fillOutlined(cr, hex(0xf0a080), 1.0);
    cairo_restore(cr);
  }
  if (look.sweat) {
    const double sx = left + 6, sy = faceY - 12;
    // Two mirrored curves leave the tip and return to it, so the drop is a closed shape.
    cairo_move_to(cr, sx, sy - 7);
    cairo_curve_to(cr, sx + 5, sy, sx + 4, sy + 5, sx, sy + 5);
    cairo_curve_to(cr, sx - 4, sy + 5, sx - 5, sy, sx, sy - 7);
    draw::fillOutlined(cr, hex(0x70c0ff), 1.0);
  }
  cairo_restore(cr);
}

Canvas vornFrame(const VornLook& look, const VornPose& pose) {
  Canvas c(kWidth, kHeight);
  drawVorn(c.cr(), look, pose);
  return c;
}

// Draws one frame of the whole Vorn per pose and lists it in the same order. Frame numbers start
// at 1, so the first pose becomes 01.
void addAnimation(AssetSet& assets, const char* name, double delay, const char* pattern,
                  const std::vector<VornPose>& poses) {
  Animation animation{name, delay, {}};
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const std::string frame = frameName(pattern, static_cast<int>(i) + 1);
    assets.addFrame(kSheet, frame, vornFrame(kWhole, poses[i]));
    animation.frames.push_back(frame);
  }
  assets.addAnimation(kPack, std::move(animation));
}

Canvas heart(double width, double height, bool withPlus) {
  Canvas c(static_cast<int>(width), static_cast<int>(height));
  cairo_t* cr = c.cr();
  // With the plus the heart moves right and may use only half the width. At 56 by 34 that is
  // min(28, 34) / 2 - 2 = 12 for s; the plain 60 by 50 heart gets 23.
  const double cx = withPlus ? width * 0.7 : width / 2, s = std::min(width * (withPlus ? 0.5 : 1.0), height) / 2 - 2;
  cairo_move_to(cr, cx, height / 2 + s * 0.95);
  // Left half from the lower tip up to the notch; the next curve mirrors it back down to the tip.
  cairo_curve_to(cr, cx - s * 1.9, height / 2 - s * 0.2, cx - s * 0.9, height / 2 - s * 1.5, cx, height / 2 - s * 0.55);
  cairo_curve_to(cr, cx + s * 0.9, height / 2 - s * 1.5, cx + s * 1.9, height / 2 - s * 0.2, cx, height / 2 + s * 0.95);
  draw::fillOutlined(cr, hex(0xf03048), 2.0);
  draw::shine(cr, cx - s * 0.5, height / 2 - s * 0.5, s * 0.25, s * 0.15);
  if (withPlus) {
    TextStyle style;
    style.height = height * 0.6;
    style.fill = hex(0x60ff60);
    style.outline = hex(0x0a4010);
    drawText(cr, "+", width * 0.24, height / 2, style);
  }
  return c;
}

}  // namespace

void addVorn(AssetSet& assets) {
  assets.packUsesSheet(kPack, kSheet);
  // Breathe in, rest with a blink, breathe out: four steps of 0.2 seconds.
  addAnimation(assets, "vorn_normal_animation", 0.2, "vorn_normal_anim%02d.png",
               {{0, 0, 0, false}, {1.5, 0, 0, false}, {0, 0, 0, true}, {-1.5, 0, 0, false}});
  // Five steps of 0.08 seconds, a single jump that rises to 14 pixels and comes down the way it
  // went up.
  addAnimation(assets, "vorn_touch_animation", 0.08, "vorn_touch%02d.png",
               {{-2, 0, 0.3, false}, {1, 8, 0.8, false}, {2, 14, 1, false}, {1, 8, 0.8, false}, {0, 0, 0.3, false}});
  // Single frames in the default pose; no animation lists them.
  for (const auto& form : kDamageForms) assets.addFrame(kSheet, form.frame, vornFrame(form.look, {}));

  FxAnimation warn{"vorn_warn_anim", "vorn_warn%02d.png", 1, 4, 32, 40, 0.12, fx::exclamation, 0xff3030, 0xffe040};
  addFx(assets, kSheet, kPack, warn);
  // The heart the life number sits on, and the "+ heart" note when life comes back.
  assets.addFrame(kSheet, "life_heart_bg.png", heart(60, 50, false));
  // The same name as a sheet frame and as a loose file does not clash, because addFrame checks
  // only names of frames.
  assets.writePicture("life_heart_bg.png", heart(60, 50, false));
  assets.addFrame(kSheet, "addheart_noti_img.png", heart(56, 34, true));
  assets.writePicture("addheart_noti_img.png", heart(56, 34, true));
  // The heart that flies from the heart tool to the Vorn.
  assets.addFrame("dropitems/dropitems.plist", "addhear_img.png", heart(48, 42, false));
}

}  // namespace art
