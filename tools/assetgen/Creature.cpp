/*
 * Paints a posed creature onto a cairo context from back to front, so later parts cover earlier
 * ones. drawCreature turns the look and the pose into one Frame of position, half-sizes, colours
 * and walk swing, and the helpers read their measurements from it. Things behind the body go
 * first, then legs, horns, the body with its belly, the front features and the face. bodyPath
 * leaves its path for drawCreature to fill, while the other drawing helpers paint what they build
 * and leave the path empty for the next. Most sizes are fractions of the body's half-sizes, so
 * features follow the creature's scale and squash.
 */
#include "Creature.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using draw::kPi;

// A linear search, so a feature listed twice is still drawn once, and the order of the list has no
// effect: the stacking order is that of the if blocks below.
bool has(const CreatureLook& look, Feature f) {
  return std::find(look.features.begin(), look.features.end(), f) != look.features.end();
}

// Filled once per drawing by drawCreature. The radii already include the squash, cy includes the
// bob, and the colours include the hurt tint, so helpers must not apply these again.
struct Frame {
  double cx, cy, rx, ry;  // body ellipse
  Rgb skin, belly, accent;
  double walk;            // -1..1 swing
};

// Appends the outline without painting it. The caller must fill it before anything else starts a
// path.
void bodyPath(cairo_t* cr, Body body, const Frame& f) {
  switch (body) {
    case Body::Round:
    case Body::Coin:
      draw::ellipse(cr, f.cx, f.cy, f.rx, f.ry);
      break;
    case Body::Pear:
      // Both curves run between the top and bottom points. The control points reach 0.8 rx
      // sideways at the top but 1.1 rx at the bottom, which puts the bulk low.
      cairo_move_to(cr, f.cx, f.cy - f.ry);
      cairo_curve_to(cr, f.cx + f.rx * 0.8, f.cy - f.ry, f.cx + f.rx * 1.1, f.cy + f.ry, f.cx, f.cy + f.ry);
      cairo_curve_to(cr, f.cx - f.rx * 1.1, f.cy + f.ry, f.cx - f.rx * 0.8, f.cy - f.ry, f.cx, f.cy - f.ry);
      cairo_close_path(cr);
      break;
    case Body::Wide:
      draw::roundRect(cr, f.cx - f.rx, f.cy - f.ry, 2 * f.rx, 2 * f.ry, f.ry * 0.8);
      break;
    case Body::Tall:
      draw::roundRect(cr, f.cx - f.rx, f.cy - f.ry, 2 * f.rx, 2 * f.ry, f.rx * 0.9);
      break;
    case Body::Fish:
      draw::ellipse(cr, f.cx, f.cy, f.rx, f.ry * 0.8);
      break;
    case Body::Twin:
      // Two overlapping ellipses in one path: the winding rule in fillOutlined merges them, and
      // the fill covers the parts of the outline that lie inside the union.
      draw::ellipse(cr, f.cx - f.rx * 0.45, f.cy - f.ry * 0.05, f.rx * 0.6, f.ry);
      draw::ellipse(cr, f.cx + f.rx * 0.45, f.cy + f.ry * 0.05, f.rx * 0.6, f.ry * 0.95);
      break;
    case Body::Mound:
      cairo_move_to(cr, f.cx - f.rx, f.cy + f.ry);
      // The curve doesn't reach its control points. Halfway along, y is cy + ry * (0.25 - 0.45),
      // so the summit sits at cy - 0.2 ry, well below the cy - ry that other shapes reach.
      cairo_curve_to(cr, f.cx - f.rx, f.cy - f.ry * 0.6, f.cx + f.rx, f.cy - f.ry * 0.6, f.cx + f.rx, f.cy + f.ry);
      cairo_close_path(cr);
      break;
  }
}

void legs(cairo_t* cr, const CreatureLook& look, const Frame& f, double footY) {
  if (look.legs == 0) return;
  // Half the spread of the legs. With rx 20, two legs stand 9 pixels either side of the centre,
  // and more legs spread to 15.
  const double span = f.rx * (look.legs == 2 ? 0.45 : 0.75);
  for (int i = 0; i < look.legs; ++i) {
    // Spaces the legs evenly from -1 to 1; four legs give -1, -1/3, 1/3 and 1. A single leg is
    // handled apart because the divisor would be zero.
    const double u = look.legs == 1 ? 0 : -1 + 2.0 * i / (look.legs - 1);
    const double x = f.cx + u * span;
    // Neighbouring legs swing in opposite directions, and a leg is lifted only while its swing is
    // positive. At walk 1, leg 0 moves 6 pixels left on the ground while leg 1 moves 6 right and
    // rises 4.
    const double swing = (i % 2 ? 1 : -1) * f.walk;
    const double lift = std::max(0.0, swing) * 4;
    const double top = f.cy + f.ry * 0.6;
    const Rgb c = shade(f.skin, 0.8);
    draw::limb(cr, x, top, x + swing * 6, footY - lift - 2, std::max(3.5, f.rx * 0.2), c);
    draw::ellipse(cr, x + swing * 6 + (u < 0 ? -1 : 1), footY - lift - 2, std::max(3.0, f.rx * 0.16), 2.5);
    draw::fillOutlined(cr, shade(f.accent, 0.7), 1.0);
  }
}

// Runs before the body is painted, so whatever overlaps the body is hidden behind it and these
// shapes can reach inward without a visible seam.
void backFeatures(cairo_t* cr, const CreatureLook& look, const Frame& f) {
  const double top = f.cy - f.ry;
  if (has(look, Feature::Cape)) {
    draw::polygon(cr, {f.cx - f.rx * 0.8, top + f.ry * 0.4, f.cx + f.rx * 0.8, top + f.ry * 0.4,
                       f.cx + f.rx * 1.2 + f.walk * 2, f.cy + f.ry, f.cx - f.rx * 1.2 + f.walk * 2, f.cy + f.ry});
    draw::fillOutlined(cr, f.accent, 1.5);
  }
  if (has(look, Feature::Mane)) {
    // Both radii come from rx, so the mane stays round when rx and ry differ. The last argument is
    // in whole turns: 0.01 at full swing is a rocking of 3.6 degrees.
    draw::star(cr, f.cx, f.cy - f.ry * 0.15, f.rx * 1.35, f.rx * 1.0, 12, f.walk * 0.01);
    draw::fillOutlined(cr, f.accent, 1.5);
  }
  // The back half of the hair; the fringe is painted over the body in frontFeatures under the same
  // feature.
  if (has(look, Feature::LongHair)) {
    draw::roundRect(cr, f.cx - f.rx * 1.05, top - 2, f.rx * 2.1, f.ry * 1.7, f.rx * 0.9);
    draw::fillOutlined(cr, f.accent, 1.5);
  }
  if (has(look, Feature::FishTail)) {
    const double x = f.cx + f.rx * 0.85;
    // The swing is added to the upper tip and taken from the lower one, so the tail narrows by 4
    // pixels at walk 1 and widens by 4 at walk -1.
    draw::polygon(cr, {x, f.cy, x + f.rx * 0.7, f.cy - f.ry * 0.7 + f.walk * 2, x + f.rx * 0.5, f.cy,
                       x + f.rx * 0.7, f.cy + f.ry * 0.7 - f.walk * 2});
    draw::fillOutlined(cr, f.accent, 1.5);
  }
  if (has(look, Feature::ScorpionTail)) {
    cairo_move_to(cr, f.cx + f.rx * 0.8, f.cy);
    cairo_curve_to(cr, f.cx + f.rx * 1.6, f.cy - f.ry * 0.5, f.cx + f.rx * 1.3, top - f.ry * 1.2, f.cx + f.rx * 0.2,
                   top - f.ry * 0.9 + f.walk * 2);
    draw::strokeEdged(cr, shade(f.skin, 0.9), f.rx * 0.3, draw::outlineOf(f.skin), f.rx * 0.42);
    // The sting's corners carry the same walk * 2 offset as the end of the tail curve; without it
    // the two would part as the creature moves.
    draw::polygon(cr, {f.cx + f.rx * 0.3, top - f.ry * 1.1 + f.walk * 2, f.cx - f.rx * 0.15, top - f.ry * 0.8 + f.walk * 2,
                       f.cx + f.rx * 0.25, top - f.ry * 0.65 + f.walk * 2});
    draw::fillOutlined(cr, f.accent, 1.2);
  }
  if (has(look, Feature::Bow)) {
    const double x = f.cx - f.rx * 1.05;
    cairo_move_to(cr, x + 4, f.cy - f.ry * 1.1);
    cairo_curve_to(cr, x - f.rx * 0.6, f.cy - f.ry * 0.4, x - f.rx * 0.6, f.cy + f.ry * 0.4, x + 4, f.cy + f.ry * 1.1);
    draw::strokeEdged(cr, hex(0xb87830), 3, draw::outlineOf(hex(0x9a5a20)), 5);
    cairo_move_to(cr, x + 4, f.cy - f.ry * 1.1);
    cairo_line_to(cr, x + 4, f.cy + f.ry * 1.1);
    setColor(cr, hex(0xf0f0e0));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (has(look, Feature::Spikes)) {
    for (int i = 0; i < 5; ++i) {
      // Angles run from 1.15 to 1.85 pi, which is the upper side because y points down. The middle
      // spike, at 1.5 pi, points straight up.
      const double a = kPi * (1.15 + i * 0.175);
      const double x = f.cx + std::cos(a) * f.rx, y = f.cy + std::sin(a) * f.ry;
      draw::polygon(cr, {x - 5, y + 3, x + std::cos(a) * 12, y + std::sin(a) * 12, x + 5, y + 3});
      draw::fillOutlined(cr, hex(0xd8d0c0), 1.2);
    }
  }
}

// Painted before the body, so the roots of the horns are tucked behind it. Each side mirrors the
// other through the sign of side.
void horns(cairo_t* cr, const CreatureLook& look, const Frame& f) {
  const double top = f.cy - f.ry;
  for (int side = -1; side <= 1; side += 2) {
    const double x = f.cx + side * f.rx * 0.55;
    if (has(look, Feature::RamHorns)) {
      cairo_new_path(cr);
      for (int i = 0; i <= 20; ++i) {
        // A spiral of 21 points: the angle advances 0.3 radians a step, 6 in all, while the radius
        // shrinks from 0.42 to 0.12 rx. Multiplying the step by side winds the two horns in
        // opposite directions.
        const double a = kPi * 1.5 + side * i * 0.3;
        const double r = f.rx * (0.42 - i * 0.015);
        const double px = x + side * f.rx * 0.2 + std::cos(a) * r, py = top + f.ry * 0.45 + std::sin(a) * r;
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      draw::strokeEdged(cr, hex(0xb08050), f.rx * 0.2, draw::outlineOf(hex(0x8a5a30)), f.rx * 0.3);
    }
    if (has(look, Feature::BullHorns))
      draw::curveLimb(cr, x, top + f.ry * 0.25, x + side * f.rx * 0.7, top, x + side * f.rx * 0.55,
                      top - f.ry * 0.55, f.rx * 0.18, hex(0xf0e4c8));
    if (has(look, Feature::GoatHorns))
      draw::curveLimb(cr, x * 0.9 + f.cx * 0.1, top + f.ry * 0.2, x + side * f.rx * 0.2, top - f.ry * 0.9,
                      x + side * f.rx * 0.9, top - f.ry * 0.5, f.rx * 0.16, hex(0xd8c8a8));
    if (has(look, Feature::EyeStalks)) {
      // The upper end of the stalk is repeated in face(), which puts the eyes at 0.4 rx and 0.45
      // ry above the top. Change both together or the eyes leave their stalks.
      draw::limb(cr, f.cx + side * f.rx * 0.3, top + 4, f.cx + side * f.rx * 0.4, top - f.ry * 0.45, 3, f.skin);
    }
  }
}

// Runs after the body and belly but before the face, so eyes and mouth stay visible over these
// shapes. Where two features overlap, the later block wins.
void frontFeatures(cairo_t* cr, const CreatureLook& look, const Frame& f, bool hurt) {
  const double top = f.cy - f.ry;
  if (has(look, Feature::Wool)) {
    draw::puff(cr, f.cx, top + f.ry * 0.25, f.rx * 0.75, f.ry * 0.35, 6, 0.2);
    draw::fillOutlined(cr, shade(f.belly, 1.1), 1.2);
  }
  if (has(look, Feature::Shell)) {
    // An arc joins itself to the current point with a straight line, so the path is emptied first.
    // From 1.02 to 1.98 pi it covers the upper half, and closing it draws the flat lower edge.
    cairo_new_path(cr);
    cairo_arc(cr, f.cx, f.cy + f.ry * 0.1, f.rx * 1.08, kPi * 1.02, kPi * 1.98);
    cairo_close_path(cr);
    draw::fillOutlined(cr, hex(0x5a7890), 1.8);
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, f.cx + i * f.rx * 0.45, f.cy + f.ry * 0.1);
      cairo_line_to(cr, f.cx + i * f.rx * 0.3, top - f.ry * 0.05);
      setColor(cr, hex(0x2a3848));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    draw::shine(cr, f.cx - f.rx * 0.4, top + f.ry * 0.25, f.rx * 0.25, f.ry * 0.12, 0.55);
  }
  if (has(look, Feature::Hood)) {
    cairo_new_path(cr);
    cairo_arc(cr, f.cx, f.cy - f.ry * 0.2, f.rx * 1.02, kPi, 2 * kPi);
    cairo_line_to(cr, f.cx + f.rx * 0.2, top - f.ry * 0.45);
    cairo_close_path(cr);
    draw::fillOutlined(cr, f.accent, 1.5);
  }
  if (has(look, Feature::Fins)) {
    draw::polygon(cr, {f.cx - f.rx * 0.2, top + f.ry * 0.25, f.cx + f.rx * 0.1, top - f.ry * 0.5 + f.walk * 2,
                       f.cx + f.rx * 0.45, top + f.ry * 0.3});
    draw::fillOutlined(cr, f.accent, 1.2);
  }
  if (has(look, Feature::Flower)) {
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * kPi / 5;
      draw::ellipse(cr, f.cx + f.rx * 0.55 + std::cos(a) * 4, top + 3 + std::sin(a) * 4, 3.2, 3.2);
      draw::fillOutlined(cr, hex(0xffffff), 0.8);
    }
    draw::ellipse(cr, f.cx + f.rx * 0.55, top + 3, 2.4, 2.4);
    draw::fillFlat(cr, hex(0xffc020));
  }
  if (has(look, Feature::LongHair)) {
    cairo_new_path(cr);
    cairo_arc(cr, f.cx, f.cy - f.ry * 0.35, f.rx * 0.95, kPi * 1.05, kPi * 1.95);
    cairo_close_path(cr);
    draw::fillOutlined(cr, f.accent, 1.2);
  }
  if (has(look, Feature::Beard)) {
    draw::polygon(cr, {f.cx - f.rx * 0.25, f.cy + f.ry * 0.35, f.cx + f.rx * 0.25, f.cy + f.ry * 0.35, f.cx,
                       f.cy + f.ry * 1.0});
    draw::fillOutlined(cr, hex(0xe8e0d0), 1.2);
  }
  if (has(look, Feature::NoseRing)) {
    cairo_arc(cr, f.cx, f.cy + f.ry * 0.45, f.rx * 0.16, 0, 2 * kPi);
    draw::strokeEdged(cr, hex(0xffd040), 2, hex(0x6a4a00), 3.5);
  }
  if (has(look, Feature::CrabClaws)) {
    for (int side = -1; side <= 1; side += 2) {
      // Claws bob in opposition while walking and are both thrown up when hurt. At walk 1 the
      // right one is 0.65 ry above the centre and the left 0.45; hurt puts both at 0.85.
      const double raise = hurt ? 0.3 : 0.1 * f.walk * side;
      const double hx = f.cx + side * f.rx * 1.15, hy = f.cy - f.ry * (0.55 + raise);
      draw::limb(cr, f.cx + side * f.rx * 0.7, f.cy + f.ry * 0.2, hx, hy + 6, 4, f.skin);
      cairo_save(cr);
      // The claw is drawn around its own origin, so one set of coordinates serves both sides and
      // turns about the hand. The restore below must stay paired with the save, or the second claw
      // would inherit the first one's position.
      cairo_translate(cr, hx, hy);
      cairo_rotate(cr, side * 0.4);
      draw::ellipse(cr, 0, 0, f.rx * 0.38, f.rx * 0.3);
      draw::fillOutlined(cr, f.skin, 1.5);
      draw::polygon(cr, {-f.rx * 0.12, -f.rx * 0.34, f.rx * 0.12, -f.rx * 0.34, 0, -f.rx * 0.05});
      draw::fillFlat(cr, {0, 0, 0}, 0.0);
      cairo_move_to(cr, 0, -f.rx * 0.3);
      cairo_line_to(cr, 0, -f.rx * 0.02);
      setColor(cr, draw::outlineOf(f.skin));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  if (has(look, Feature::ScalePans)) {
    const double x = f.cx, poleTop = top - f.ry * 0.75;
    draw::limb(cr, x, top + 4, x, poleTop, 3, hex(0xd0a030));
    // Maps the swing to -0.18..0.18, which moves the beam ends by up to 2.16 pixels. A positive
    // value lowers the left end and raises the right.
    const double tip = 0.18 * std::sin(f.walk * kPi / 2);
    const double lx = x - f.rx * 1.1, rx = x + f.rx * 1.1;
    draw::limb(cr, lx, poleTop + tip * 12, rx, poleTop - tip * 12, 2.5, hex(0xd0a030));
    for (int side = -1; side <= 1; side += 2) {
      // Repeats the beam's tilt through the sign of side, so each pan hangs 10 pixels below its
      // own end of the beam.
      const double px = side < 0 ? lx : rx, py = poleTop - side * tip * 12 + 10;
      cairo_move_to(cr, px, py - 10);
      cairo_line_to(cr, px - 5, py);
      cairo_move_to(cr, px, py - 10);
      cairo_line_to(cr, px + 5, py);
      setColor(cr, hex(0x6a5010));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_arc(cr, px, py, 6, 0, kPi);
      cairo_close_path(cr);
      draw::fillOutlined(cr, hex(0xffd048), 1.0);
    }
  }
  if (has(look, Feature::WaterJar)) {
    const double jx = f.cx + f.rx * 0.75, jy = f.cy + f.ry * 0.15;
    draw::ellipse(cr, jx, jy, f.rx * 0.42, f.ry * 0.48);
    draw::fillOutlined(cr, hex(0xc07848), 1.5);
    draw::roundRect(cr, jx - f.rx * 0.2, jy - f.ry * 0.7, f.rx * 0.4, f.ry * 0.3, 2);
    draw::fillOutlined(cr, hex(0xa06038), 1.2);
    for (int i = 0; i < 3; ++i) {
      // Spaces the three drops a third of the path apart. The sum before fmod is never negative,
      // so p stays from 0 up to but not including 1; at walk 0 the drops are at 0.5, 0.83 and
      // 0.17.
      const double p = std::fmod(f.walk * 0.5 + 0.5 + i / 3.0, 1.0);
      draw::ellipse(cr, jx + f.rx * 0.3 + p * f.rx * 0.5, jy - f.ry * 0.7 + p * f.ry * 1.5, 2.2, 3);
      draw::fillOutlined(cr, hex(0x60c0ff), 0.8);
    }
  }
  if (has(look, Feature::Crown)) {
    const double y = top - f.ry * 0.05;
    draw::polygon(cr, {f.cx - f.rx * 0.5, y, f.cx - f.rx * 0.55, y - f.ry * 0.45, f.cx - f.rx * 0.25,
                       y - f.ry * 0.22, f.cx, y - f.ry * 0.55, f.cx + f.rx * 0.25, y - f.ry * 0.22, f.cx + f.rx * 0.55,
                       y - f.ry * 0.45, f.cx + f.rx * 0.5, y});
    draw::fillOutlined(cr, hex(0xffcc20), 1.5);
    draw::ellipse(cr, f.cx, y - f.ry * 0.15, 3, 3);
    draw::fillFlat(cr, hex(0xe02040));
  }
}

void face(cairo_t* cr, const CreatureLook& look, const Frame& f, bool hurt, double size) {
  // Being hurt overrides the look's own expression, whatever the creature normally wears.
  const draw::Eyes eyes = hurt ? draw::Eyes::Hurt : look.eyes;
  const draw::Mouth mouth = hurt ? draw::Mouth::Open : look.mouth;
  // Draws a whole face around a point. The scale shrinks spacing, eyes and mouth together, so a
  // small face keeps its proportions.
  auto one = [&](double cx, double cy, double scale) {
    draw::eyes(cr, cx, cy, f.rx * 0.62 * scale, size * scale, eyes);
    draw::mouth(cr, cx, cy + f.ry * 0.38 * scale, f.rx * 0.45 * scale, mouth);
  };
  // Body shape is tested before EyeStalks, so Twin and Fish get their own face layout even when
  // that feature is listed.
  if (look.body == Body::Twin) {
    one(f.cx - f.rx * 0.45, f.cy - f.ry * 0.2, 0.62);
    one(f.cx + f.rx * 0.45, f.cy - f.ry * 0.12, 0.62);
  } else if (look.body == Body::Fish) {
    one(f.cx - f.rx * 0.25, f.cy - f.ry * 0.1, 0.85);
  } else if (has(look, Feature::EyeStalks)) {
    for (int side = -1; side <= 1; side += 2) {
      const double x = f.cx + side * f.rx * 0.4, y = f.cy - f.ry - f.ry * 0.45;
      // A gap of 0 stacks both eyes of the pair on one spot at the stalk's tip.
      draw::eyes(cr, x, y, 0, size * 0.9, eyes);
    }
    draw::mouth(cr, f.cx, f.cy + f.ry * 0.15, f.rx * 0.4, mouth);
  } else {
    one(f.cx, f.cy - f.ry * 0.15, 1.0);
  }
  if (look.body == Body::Coin) {
    // The rim goes over the face. The arc relies on mouth() having emptied the path, since it
    // would otherwise be joined to a leftover point.
    cairo_arc(cr, f.cx, f.cy, f.rx * 0.82, 0, 2 * kPi);
    setColor(cr, shade(f.skin, 0.7), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

}  // namespace

void drawCreature(cairo_t* cr, const CreatureLook& look, const Pose& pose, double canvasWidth, double canvasHeight) {
  const Rgb red = hex(0xff2a2a);
  const double flash = pose.hurt ? 0.4 : 0.0;
  // The absolute value gives two rises per cycle, one per step: 3 pixels at phase 0.25 and 0.75,
  // none at 0 and 0.5. Phase 0 and 1 match, so the cycle loops.
  const double bob = std::fabs(std::sin(pose.phase * 2 * kPi)) * 3.0;
  const double footY = canvasHeight - 2;
  // Legs are a fifth of the body height but at least 7 pixels: height 50 gives 10, height 20 gives
  // 7.
  const double legLength = look.legs ? std::max(7.0, look.height * 0.2) : 0;
  Frame f;
  // A full squash widens the body by 15 percent and lowers it by 20.
  f.rx = look.width / 2 * (1 + pose.squash * 0.15);
  f.ry = look.height / 2 * (1 - pose.squash * 0.2);
  f.cx = canvasWidth / 2;
  // Only 0.85 of the half-height is added above the legs, so the body sinks onto them. On a canvas
  // 100 high, a legged creature of height 50 at rest has footY 98, legs 10 and ry 25, so cy is
  // 66.75.
  f.cy = footY - legLength - f.ry * 0.85 - bob + (look.legs ? 0 : f.ry * 0.1);
  f.skin = mix(hex(look.skin), red, flash);
  f.belly = mix(hex(look.belly), red, flash * 0.7);
  f.accent = mix(hex(look.accent), red, flash * 0.6);
  f.walk = std::sin(pose.phase * 2 * kPi);

  cairo_save(cr);
  // Turns about the middle of the ground line rather than the canvas corner, so the feet stay
  // planted as the creature tilts. The save and restore also keep the caller's colour and line
  // settings.
  cairo_translate(cr, canvasWidth / 2, footY);
  cairo_rotate(cr, pose.tilt * kPi / 180);
  cairo_translate(cr, -canvasWidth / 2, -footY);

  // The ground shadow is placed from footY, not cy, so it stays put while the body bobs.
  draw::ellipse(cr, f.cx, footY - 1, f.rx * 0.8, 2.5);
  draw::fillFlat(cr, {0, 0, 0}, 0.25);
  backFeatures(cr, look, f);
  legs(cr, look, f, footY);
  horns(cr, look, f);
  bodyPath(cr, look.body, f);
  draw::fillOutlined(cr, f.skin, 1.8);
  // One oval at the centre would straddle the two halves of a Twin. Mound goes without a belly,
  // and without a face below.
  if (look.body != Body::Twin && look.body != Body::Mound) {
    draw::ellipse(cr, f.cx, f.cy + f.ry * 0.35, f.rx * 0.6, f.ry * 0.5);
    draw::fillFlat(cr, f.belly, 0.9);
  }
  draw::shine(cr, f.cx - f.rx * 0.45, f.cy - f.ry * 0.55, f.rx * 0.22, f.ry * 0.14);
  frontFeatures(cr, look, f, pose.hurt);
  // The eye size follows the look's width, not the squashed radius, so squashing does not swell
  // the eyes. Narrow creatures get the 2.8 minimum: width 30 would give 2.55, width 60 gives 5.1.
  if (look.body != Body::Mound) face(cr, look, f, pose.hurt, std::max(2.8, look.width * 0.085));
  if (pose.hurt) {
    draw::sparkle(cr, f.cx + f.rx * 0.9, f.cy - f.ry * 0.9, 6, {1, 1, 1});
    draw::sparkle(cr, f.cx - f.rx * 0.95, f.cy - f.ry * 0.5, 4, {1, 1, 0.6});
  }
  cairo_restore(cr);
}

}  // namespace art
