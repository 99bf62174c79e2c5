/*
 * Paints animated effects frame by frame with cairo and registers the results as sheet frames and
 * pack animations. addFx walks one table row: for each frame it computes a time t, hands a new
 * canvas to the row's drawer, stores the picture under a numbered name and collects that name for
 * the animation. The drawers in namespace fx keep no state between calls; a picture follows from
 * size, t and the two colours, and irregular shapes come from the repeatable scatter. Coordinates
 * are cairo's, with y growing downwards. Effects that run once shrink or fade as t nears 1, while
 * looping ones use whole sine periods or whole turns, so that the last frame leads back into the
 * first.
 */
#include "Fx.h"

#include <cmath>
#include <cstdio>

#include "Draw.h"

namespace art {

using draw::kPi;

// The pattern must hold exactly one integer conversion, since it goes to snprintf as the format.
// "a_%02d.png" with 3 gives "a_03.png". The buffer takes 95 characters and the terminator; a
// longer name is cut there, so two long names could end up equal.
std::string frameName(const char* pattern, int number) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

// Frame i gets t = i / count, so four frames show t = 0, 0.25, 0.5 and 0.75. The numbers in the
// frame names start at fx.first, independent of t. With a count of zero no frame is drawn, yet a
// named animation is still added, with an empty frame list.
void addFx(AssetSet& assets, const std::string& sheet, const std::string& pack, const FxAnimation& fx) {
  Animation animation;
  animation.name = fx.animation;
  animation.delay = fx.delay;
  for (int i = 0; i < fx.count; ++i) {
    // Frames sample [0, 1): an effect is all gone at t = 1, and its sprite vanishes when the
    // animation ends, so a frame of that moment would show nothing.
    const double t = double(i) / fx.count;
    // A new canvas per frame keeps leftover paths, dashes or transforms of one drawer call out of
    // the next frame.
    Canvas canvas(fx.width, fx.height);
    fx.drawer(canvas.cr(), fx.width, fx.height, t, {hex(fx.main), hex(fx.accent)});
    const std::string name = frameName(fx.pattern, fx.first + i);
    // The canvas is moved into the set here, so drawing has to be finished before this line.
    assets.addFrame(sheet, name, std::move(canvas));
    animation.frames.push_back(name);
  }
  // Rows with an empty animation name deliver frames alone and leave the pack untouched. The test
  // has to come before the move below, which gives the name away with the rest of the animation.
  if (!animation.name.empty()) {
    assets.packUsesSheet(pack, sheet);
    assets.addAnimation(pack, std::move(animation));
  }
}

namespace fx {
namespace {

// A repeatable pseudo-random value in [0, 1) for index i: scattered droplets, sparks and bolts.
double scatter(int i) {
  // Unsigned arithmetic wraps by definition, so large or negative indices are fine and give the
  // same value on each run. The low 24 bits are divided by 2^24, so the largest result is 0xffffff
  // / 0x1000000, just under 1.
  std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u + 0x9e3779b9u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h & 0xffffff) / double(0x1000000);
}

// A point in canvas coordinates; flame uses it for the tips of its tongues.
struct Spot {
  double x, y;
};

double fade(double t) { return t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 2.0; }

}  // namespace

// Eight drops fly out from the centre while they shrink, over a glow that widens as it fades. The
// star comes last so that it covers the middle, where the drops start.
void splash(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  draw::glow(cr, cx, cy, r * (0.4 + 0.5 * t), c.accent, 0.8 * (1 - t));
  for (int i = 0; i < 8; ++i) {
    // Drops sit 45 degrees apart, each pushed on by up to 0.4 radians so that the circle looks
    // uneven. The jitter depends on i and not on t, so a drop keeps its direction through all
    // frames.
    const double a = i * kPi / 4 + scatter(i) * 0.4;
    // The offset 9 takes the distances from indices 9 to 16, apart from the 0 to 7 used for the
    // angles, so that angle and distance are not tied together.
    const double d = r * (0.2 + 0.7 * t) * (0.8 + 0.3 * scatter(i + 9));
    draw::ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.16 * (1 - 0.6 * t), r * 0.16 * (1 - 0.6 * t));
    draw::fillOutlined(cr, c.main, 1.0, 1 - t * 0.8);
  }
  draw::star(cr, cx, cy, r * 0.55 * (1 - t * 0.7), r * 0.22 * (1 - t * 0.7), 6, t * 0.2);
  draw::fillOutlined(cr, shade(c.main, 1.5), 1.0, 1 - t);
}

// A star widens in the middle while six strokes travel outwards. The stroke length stays at 0.3 r,
// because d1 follows d0, which runs from 0.3 r towards 0.8 r.
void sparks(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  draw::star(cr, cx, cy, r * (0.5 + 0.4 * t), r * 0.18, 8, t * 0.1);
  draw::fillOutlined(cr, c.main, 1.0, 1 - t * 0.9);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + 0.3;
    const double d0 = r * (0.3 + 0.5 * t), d1 = d0 + r * 0.3;
    cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
    cairo_line_to(cr, cx + std::cos(a) * d1, cy + std::sin(a) * d1);
    setColor(cr, c.accent, 1 - t);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

// A large puff grows and holds its opacity until half time, then fades. A smaller, lighter puff up
// and to the left acts as the lit side, and four sparkles drift out and shrink to nothing.
void poof(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double r = std::min(w, h) / 2;
  const double grow = 0.45 + 0.5 * t;
  draw::puff(cr, w / 2, h / 2, r * grow, r * grow * 0.9, 7, t * 0.6);
  draw::fillOutlined(cr, c.main, 1.5, fade(t));
  draw::puff(cr, w / 2 - r * 0.1, h / 2 - r * 0.12, r * grow * 0.5, r * grow * 0.42, 5, t);
  draw::fillFlat(cr, shade(c.main, 1.6), 0.7 * fade(t));
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 + 0.7;
    draw::sparkle(cr, w / 2 + std::cos(a) * r * (0.5 + 0.4 * t), h / 2 + std::sin(a) * r * (0.5 + 0.4 * t),
                  r * 0.18 * (1 - t), c.accent, 1 - t);
  }
}

// The cloud grows and its colour moves from the accent towards grey, as fire turning to smoke. The
// flash star and the glow are painted over it and fade in step with 1 - t, leaving the cloud alone
// at the end.
void explosion(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double r = std::min(w, h) / 2;
  draw::puff(cr, w / 2, h / 2, r * (0.5 + 0.45 * t), r * (0.48 + 0.4 * t), 8, t * 0.5);
  draw::fillOutlined(cr, mix(c.accent, hex(0x8a8a90), t), 1.5, fade(t));
  draw::star(cr, w / 2, h / 2, r * 0.8 * (1 - t), r * 0.4 * (1 - t), 9, t);
  draw::fillFlat(cr, c.main, 1 - t);
  draw::glow(cr, w / 2, h / 2, r * 0.5 * (1 - t * 0.5), hex(0xfffbe0), 1 - t);
}

// The ring is an ellipse that follows the canvas proportions, so a wide, low canvas gives a ring
// lying flat on the ground. Its line thins from 7 to 1 as it spreads.
void dustRing(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double rx = w / 2 * (0.35 + 0.6 * t), ry = h / 2 * (0.3 + 0.55 * t);
  draw::ellipse(cr, w / 2, h / 2, rx, ry);
  setColor(cr, c.main, 0.9 * (1 - t));
  cairo_set_line_width(cr, 6 * (1 - t) + 1);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    // The puffs use the same rx and ry as the ring, so they ride on its line as it grows. The i *
    // 0.1 term turns each a little differently.
    draw::puff(cr, w / 2 + std::cos(a) * rx, h / 2 + std::sin(a) * ry, h * 0.12, h * 0.1, 4, t + i * 0.1);
    draw::fillOutlined(cr, c.accent, 1.0, 0.9 * (1 - t));
  }
}

// The sines run through one full period, so glow and radius end where they began and the effect
// can repeat. The 3 pixels taken off the radius leave room for the stroke.
void pulseRing(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double r = std::min(w, h) / 2 - 3;
  draw::glow(cr, w / 2, h / 2, r, c.main, 0.28 + 0.12 * std::sin(t * 2 * kPi));
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // A sixth of a turn over the whole animation: 60 degrees, spread evenly over the frames.
  cairo_rotate(cr, t * 2 * kPi / 6);
  const double dash[] = {14, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_arc(cr, 0, 0, r * (0.92 + 0.05 * std::sin(t * 2 * kPi)), 0, 2 * kPi);
  setColor(cr, c.accent, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Back to a solid line before the inner circle, which would otherwise be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_arc(cr, 0, 0, r * 0.6, 0, 2 * kPi);
  setColor(cr, c.accent, 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void flame(cairo_t* cr, double w, double h, double t, FxColors c) {
  // Three tongues on a round bed, the middle one tallest; the sides curve in towards the tips.
  static constexpr double kTongueX[] = {-0.6, 0.0, 0.6};
  // Heights are fractions of the canvas height, by tongue from left to right.
  static constexpr double kTongueHeight[] = {0.42, 0.66, 0.46};
  const double cx = w / 2, base = h * 0.74;
  // Three flames are nested, painted from the largest to the smallest with k = 1, 0.7 and 0.4, so
  // the inner ones stay visible on top. They share the same base line.
  for (int layer = 0; layer < 3; ++layer) {
    const double k = 1.0 - layer * 0.3;
    const double half = w * 0.3 * k;
    // Tip of tongue i, swaying up to 16 percent around its height. The 2.1 per tongue and the 1
    // per layer shift the phases, so the tips don't rise together; a full period in t closes the
    // loop.
    auto tip = [&](int i) {
      const double flicker = 1 + 0.16 * std::sin(t * 2 * kPi + i * 2.1 + layer);
      return Spot{cx + kTongueX[i] * half, base - h * kTongueHeight[i] * k * flicker};
    };
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half, base);
    const Spot first = tip(0);
    // The outline goes from the left end of the bed up to the first tip, then from tip to tip, and
    // down to the right end. Each piece must start where the one before ended, or the fill would
    // get a straight cut.
    cairo_curve_to(cr, cx - half * 1.05, base - (base - first.y) * 0.5, first.x - half * 0.2, first.y + h * 0.1,
                   first.x, first.y);
    for (int i = 1; i < 3; ++i) {
      const Spot from = tip(i - 1), to = tip(i);
      // The valley lies midway between two tips. Both curves reach it with a control point at the
      // same height, which makes the dip round instead of pointed.
      const double valleyX = (from.x + to.x) / 2, valleyY = base - h * 0.22 * k;
      cairo_curve_to(cr, from.x + half * 0.05, from.y + h * 0.12, valleyX - half * 0.1, valleyY, valleyX, valleyY);
      cairo_curve_to(cr, valleyX + half * 0.1, valleyY, to.x - half * 0.05, to.y + h * 0.12, to.x, to.y);
    }
    const Spot last = tip(2);
    cairo_curve_to(cr, last.x + half * 0.2, last.y + h * 0.1, cx + half * 1.05, base - (base - last.y) * 0.5,
                   cx + half, base);
    // With y pointing down, the arc from 0 to pi runs from the right end below the base line to
    // the left end, which gives the round bed and closes the shape.
    cairo_arc(cr, cx, base, half, 0, kPi);
    cairo_close_path(cr);
    // Dividing by 2.0 matters: the layers get 0, 0.5 and 1 of the accent, where integer division
    // would give 0, 0 and 1. The outer layer alone has an outline.
    draw::fillOutlined(cr, mix(c.main, c.accent, layer / 2.0), layer == 0 ? 1.2 : 0, 0.92);
  }
}

void pullSwirl(cairo_t* cr, double w, double h, double t, FxColors c) {
  // One arm winding out from the centre, turning as the pull holds: a plain spiral.
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
  // The glow reaches the canvas edge while the arm stops at 0.4 of the shorter side, leaving a
  // soft border around it.
  draw::glow(cr, cx, cy, std::min(w, h) / 2, c.accent, 0.3 + 0.1 * std::sin(t * 2 * kPi));
  constexpr int kSteps = 60;
  // 2.25 turns in 60 steps make 13.5 degrees a segment, short enough to look curved.
  constexpr double kTurns = 2.25;
  cairo_new_path(cr);
  for (int i = 0; i <= kSteps; ++i) {
    const double f = double(i) / kSteps;
    // The t term turns the whole arm once per cycle, so the loop has no jump; the f term winds it.
    // The radius grows from 8 to 100 percent of r, which leaves a small opening in the centre.
    const double angle = t * 2 * kPi + f * kTurns * 2 * kPi;
    const double x = cx + std::cos(angle) * r * (0.08 + 0.92 * f), y = cy + std::sin(angle) * r * (0.08 + 0.92 * f);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  draw::strokeEdged(cr, c.main, 3, draw::outlineOf(c.main), 5);
}

namespace {
// Shared by swirl, swirlClosing and blackHole. turn counts full turns, and its sign sets the
// direction of the spin; alpha scales the glow, the arms and the core alike.
void spiral(cairo_t* cr, double cx, double cy, double r, double turn, Rgb a, Rgb b, double alpha) {
  draw::glow(cr, cx, cy, r, a, 0.55 * alpha);
  for (int arm = 0; arm < 4; ++arm) {
    cairo_new_path(cr);
    for (int i = 0; i <= 24; ++i) {
      const double f = i / 24.0;
      // Four arms a quarter turn apart, each sweeping 3.2 radians, about 183 degrees, from the
      // centre to the rim. The factor 0.85 on y flattens the disc slightly.
      const double ang = turn * 2 * kPi + arm * kPi / 2 + f * 3.2;
      const double x = cx + std::cos(ang) * r * f, y = cy + std::sin(ang) * r * f * 0.85;
      if (i == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    setColor(cr, mix(a, b, arm % 2), alpha);
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke(cr);
  }
  // The arms all start at the centre point; the dark core is painted after them to hide where they
  // meet.
  draw::ellipse(cr, cx, cy, r * 0.22, r * 0.2);
  draw::fillFlat(cr, hex(0x100818), alpha);
}
}  // namespace

void swirl(cairo_t* cr, double w, double h, double t, FxColors c) {
  spiral(cr, w / 2, h / 2, std::min(w, h) / 2 * (0.4 + 0.6 * std::sin(t * kPi / 2 + 0.3)), t * 1.5, c.main, c.accent,
         1.0);
}

// The counterpart of swirl: the radius falls from full size towards 30 percent, the negative turn
// spins it the other way and the opacity drops towards half.
void swirlClosing(cairo_t* cr, double w, double h, double t, FxColors c) {
  spiral(cr, w / 2, h / 2, std::min(w, h) / 2 * (1.0 - 0.7 * t), -t * 1.5, c.main, c.accent, 1.0 - 0.5 * t);
}

void twinkle(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double r = std::min(w, h) / 2;
  draw::glow(cr, w / 2, h / 2, r * (0.5 + 0.5 * t), c.main, 0.5 * (1 - t));
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + t * 1.5;
    const double d = r * (0.2 + 0.6 * t);
    draw::sparkle(cr, w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, r * (0.3 - 0.15 * t),
                  i % 2 ? c.accent : c.main, 1 - t * 0.8);
  }
}

// The star is largest at t = 0 and shrinks to 65 percent, so the blow is strongest in the first
// frame. The inner star has half the radius and a slight extra rotation, so its points don't line
// up with the outer ones.
void hitStar(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double r = std::min(w, h) / 2 * (1.0 - 0.35 * t);
  draw::star(cr, w / 2, h / 2, r, r * 0.45, 7, t * 0.15);
  draw::fillOutlined(cr, c.main, 1.5, 1 - 0.6 * t);
  draw::star(cr, w / 2, h / 2, r * 0.5, r * 0.25, 7, t * 0.15 + 0.05);
  draw::fillFlat(cr, c.accent, 1 - 0.6 * t);
}

void bubbles(cairo_t* cr, double w, double h, double t, FxColors c) {
  for (int i = 0; i < 5; ++i) {
    // Each bubble is a fifth of a cycle ahead of the one before, and fmod sends it back to the
    // bottom: at t = 0.9 bubble 1 has p = 0.1. Shifting t by a whole cycle changes nothing, so the
    // loop is smooth.
    const double p = std::fmod(t + i * 0.2, 1.0);
    const double x = w * (0.2 + 0.6 * scatter(i * 3)) + std::sin((p + i) * 2 * kPi) * 3;
    const double y = h * (0.9 - 0.75 * p);
    const double r = 3 + 4 * scatter(i * 5 + 1);
    draw::ellipse(cr, x, y, r, r);
    draw::fillOutlined(cr, c.main, 1.0, 1 - p * 0.7);
    draw::shine(cr, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.25, 0.8);
  }
  // A small skull marks poison above the head.
  const double sx = w / 2, sy = h * 0.35 - 2 * std::sin(t * 2 * kPi);
  // Painted after the bubbles so that they pass behind the skull. Both eye sockets are gathered
  // into one path and filled together.
  draw::ellipse(cr, sx, sy, w * 0.16, w * 0.14);
  draw::fillOutlined(cr, c.accent, 1.2);
  draw::ellipse(cr, sx - w * 0.06, sy, w * 0.04, w * 0.04);
  draw::ellipse(cr, sx + w * 0.06, sy, w * 0.04, w * 0.04);
  draw::fillFlat(cr, hex(0x203018));
}

// Three stars a third of a turn apart circle once per cycle on a flat ellipse.
void orbitStars(cairo_t* cr, double w, double h, double t, FxColors c) {
  for (int i = 0; i < 3; ++i) {
    const double a = t * 2 * kPi + i * 2 * kPi / 3;
    const double x = w / 2 + std::cos(a) * w * 0.36, y = h / 2 + std::sin(a) * h * 0.28;
    // The size follows the position to suggest depth: at the bottom of the orbit, where sin(a) is
    // 1, the radius is 0.34 h, and at the top it is 0.18 h.
    const double r = h * (0.26 + 0.08 * std::sin(a));
    draw::star(cr, x, y, r, r * 0.45, 5, t);
    draw::fillOutlined(cr, i == 1 ? c.accent : c.main, 1.2);
  }
}

void slowGoo(cairo_t* cr, double w, double h, double t, FxColors c) {
  draw::ellipse(cr, w / 2, h * 0.6, w * 0.45, h * 0.32);
  draw::fillOutlined(cr, c.main, 1.2, 0.8);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.6);
  // The spiral is built in a squashed space so that it lies flat on the puddle. Its transform is
  // undone before the stroke; otherwise the line would come out thinner in the vertical direction.
  cairo_scale(cr, 1, 0.35);
  cairo_new_path(cr);
  for (int i = 0; i <= 30; ++i) {
    // Two turns from the centre outwards; the minus sign makes the spiral rotate against the
    // direction in which it winds.
    const double f = i / 30.0, a = -t * 2 * kPi + f * 4 * kPi;
    const double x = std::cos(a) * w * 0.4 * f, y = std::sin(a) * w * 0.4 * f;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_restore(cr);
  setColor(cr, c.accent, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // Droplets a third of a cycle apart rise and become transparent at the top, which hides their
    // jump back to the start.
    const double p = std::fmod(t + i / 3.0, 1.0);
    draw::ellipse(cr, w * (0.25 + 0.25 * i), h * (0.5 - 0.4 * p), 2.5, 2.5);
    draw::fillFlat(cr, c.accent, 1 - p);
  }
}

// Five lines move right by up to a fifth of the width while they shorten to 40 percent and fade.
// scatter(i) gives a line its own length, the same in each frame, so the lines don't flicker. A
// dust puff spreads at the lower left.
void speedLinesSide(cairo_t* cr, double w, double h, double t, FxColors c) {
  for (int i = 0; i < 5; ++i) {
    const double y = h * (0.2 + 0.15 * i);
    const double len = w * (0.4 + 0.4 * scatter(i)) * (1 - t * 0.6);
    cairo_move_to(cr, w * 0.1 + t * w * 0.2, y);
    cairo_line_to(cr, w * 0.1 + t * w * 0.2 + len, y);
    setColor(cr, c.main, 1 - t);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  draw::puff(cr, w * 0.2, h * 0.8, w * 0.2 * (0.6 + t), h * 0.15 * (0.6 + t), 5, t);
  draw::fillOutlined(cr, c.accent, 1.0, 1 - t);
}

// speedLinesSide with the axes exchanged. The lengths come from scatter(i + 7), so the two effects
// don't show the same pattern, and the puff sits at the bottom centre.
void speedLinesUp(cairo_t* cr, double w, double h, double t, FxColors c) {
  for (int i = 0; i < 5; ++i) {
    const double x = w * (0.2 + 0.15 * i);
    const double len = h * (0.4 + 0.4 * scatter(i + 7)) * (1 - t * 0.6);
    cairo_move_to(cr, x, h * 0.1 + t * h * 0.2);
    cairo_line_to(cr, x, h * 0.1 + t * h * 0.2 + len);
    setColor(cr, c.main, 1 - t);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  draw::puff(cr, w / 2, h * 0.85, w * 0.3 * (0.6 + t), h * 0.12 * (0.6 + t), 5, t);
  draw::fillOutlined(cr, c.accent, 1.0, 1 - t);
}

// Seven pieces of fixed pixel size fly apart, the first straight up because of the -pi / 2, each
// tumbling by 4 radians.
void shards(cairo_t* cr, double w, double h, double t, FxColors c) {
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * kPi / 7 - kPi / 2;
    const double d = std::min(w, h) * (0.08 + 0.42 * t);
    // The squared term pulls the pieces down like gravity, slowly at first: 2.5 pixels at t = 0.5
    // and 10 at t = 1.
    const double x = w / 2 + std::cos(a) * d, y = h / 2 + std::sin(a) * d + 10 * t * t;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a + t * 4);
    draw::polygon(cr, {-7, -5, 8, -3, 4, 6, -6, 4});
    cairo_restore(cr);
    draw::fillOutlined(cr, i % 2 ? c.main : c.accent, 1.2, 1 - t * 0.7);
  }
}

// The star makes one whole turn per cycle, so it can repeat without a jump. The glow and the
// bright core don't change with t.
void fireball(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double r = std::min(w, h) / 2;
  draw::glow(cr, w / 2, h / 2, r, c.accent, 0.7);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, t * 2 * kPi);
  draw::star(cr, 0, 0, r * 0.85, r * 0.55, 7, 0);
  cairo_restore(cr);
  draw::fillOutlined(cr, c.main, 1.2);
  draw::ellipse(cr, w / 2, h / 2, r * 0.4, r * 0.4);
  draw::fillFlat(cr, hex(0xfff6c0));
}

// Ignores t, so its frames are equal. The circle is stroked twice, 7 wide and then 3 wide, which
// leaves 2 pixels of accent on each side. The arc has to be set again because cairo_stroke uses up
// the path.
void ring(cairo_t* cr, double w, double h, double, FxColors c) {
  const double r = std::min(w, h) / 2 - 4;
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
  setColor(cr, c.accent, 0.6);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
  setColor(cr, c.main);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Puts a glow under ring and eight sparkles around it. Nothing here depends on t either, as ring
// ignores the value it is passed.
void shockRing(cairo_t* cr, double w, double h, double t, FxColors c) {
  draw::glow(cr, w / 2, h / 2, std::min(w, h) / 2, c.accent, 0.5);
  ring(cr, w, h, t, c);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    draw::sparkle(cr, w / 2 + std::cos(a) * w * 0.42, h / 2 + std::sin(a) * h * 0.42, 5, c.main);
  }
}

void electricFence(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double top = h * 0.25, bottom = h * 0.9;
  // Posts stand at 0.1, 0.5 and 0.9 of the width; the wires run between the outer two and are
  // painted over them.
  for (int post = 0; post < 3; ++post) {
    const double x = w * (0.1 + 0.4 * post);
    draw::roundRect(cr, x - 4, top - 4, 8, bottom - top + 4, 2);
    draw::fillOutlined(cr, hex(0x6a6a78), 1.2);
    draw::ellipse(cr, x, top - 4, 5, 4);
    draw::fillOutlined(cr, hex(0xe0c040), 1.0);
  }
  for (int wire = 0; wire < 2; ++wire) {
    const double y = top + 6 + wire * (bottom - top) * 0.4;
    cairo_move_to(cr, w * 0.1, y);
    cairo_line_to(cr, w * 0.9, y);
    setColor(cr, hex(0x303040));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // A crackling bolt that changes every frame.
  const int seed = static_cast<int>(t * 100);
  // The seed is the time in hundredths, so a given t yields the same bolt again. A seed uses the
  // nine scatter indices from seed * 13 on, and since 13 is more than 9, neighbouring seeds share
  // none: seed 0 takes 0 to 8, seed 1 takes 13 to 21.
  cairo_new_path(cr);
  for (int i = 0; i <= 8; ++i) {
    const double x = w * (0.1 + 0.1 * i), y = top + 6 + (scatter(seed * 13 + i) - 0.5) * h * 0.35 + h * 0.12;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  setColor(cr, c.accent, 0.6);
  cairo_set_line_width(cr, 5);
  // Preserving the path lets the thin bright core run exactly along the wide halo.
  cairo_stroke_preserve(cr);
  setColor(cr, c.main);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  draw::sparkle(cr, w * (0.2 + 0.6 * scatter(seed)), top + 6, 6, c.main);
}

// One turn per cycle, so it loops. The final disc of 0.3 r is larger than the core that spiral
// paints itself, about 0.2 r, and covers it.
void blackHole(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double r = std::min(w, h) / 2;
  draw::glow(cr, w / 2, h / 2, r, c.accent, 0.7);
  spiral(cr, w / 2, h / 2, r * 0.9, t, c.main, c.accent, 1.0);
  draw::ellipse(cr, w / 2, h / 2, r * 0.3, r * 0.3);
  draw::fillOutlined(cr, hex(0x05020a), 1.5);
}

void spinStar(cairo_t* cr, double w, double h, double t, FxColors c) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // Squeezing the width by the cosine looks like a turn around the vertical axis. The lower limit
  // of 0.15 matters at t = 0.25, where the cosine is 0: cairo can't invert such a matrix and would
  // put the context into an error state.
  cairo_scale(cr, std::max(0.15, std::fabs(std::cos(t * 2 * kPi))), 1);
  draw::star(cr, 0, 0, std::min(w, h) / 2 - 3, std::min(w, h) / 4.5, 5, 0);
  // The path keeps its squeezed shape after the restore, while the outline is drawn unscaled and
  // so has the same width on all sides.
  cairo_restore(cr);
  draw::fillOutlined(cr, c.main, 1.5);
  draw::glow(cr, w / 2, h / 2, std::min(w, h) / 3, c.accent, 0.5);
}

// Scale (0.8 to 1.2) and tilt (up to 0.3 radians, about 17 degrees) swing together on one sine.
// The sparkle's size runs from 0 to 10 and can't become negative.
void waveStar(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double s = 1.0 + 0.2 * std::sin(t * 2 * kPi);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, 0.3 * std::sin(t * 2 * kPi));
  cairo_scale(cr, s, s);
  draw::star(cr, 0, 0, std::min(w, h) / 2.6, std::min(w, h) / 5.5, 5, 0);
  cairo_restore(cr);
  draw::fillOutlined(cr, c.main, 1.5);
  draw::sparkle(cr, w * 0.8, h * 0.2, 5 * (1 + std::sin(t * 2 * kPi)), c.accent);
}

void inkBlot(cairo_t* cr, double w, double h, double t, FxColors c) {
  // The square root makes the blot spread fast and then slow down: at t = 0.25 it has covered half
  // of its growth.
  const double r = std::min(w, h) / 2 * (0.3 + 0.65 * std::sqrt(t));
  draw::ellipse(cr, w / 2, h / 2, r * 0.8, r * 0.75);
  for (int i = 0; i < 11; ++i) {
    const double a = i * 2 * kPi / 11 + scatter(i) * 0.3;
    const double d = r * (0.6 + 0.3 * scatter(i + 40));
    const double s = r * (0.18 + 0.14 * scatter(i + 80));
    draw::ellipse(cr, w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, s, s);
  }
  // Body and blobs form one path with a single fill. Filled one by one at this opacity, their
  // overlaps would show as darker patches.
  draw::fillOutlined(cr, c.main, 0, 0.96);
  draw::shine(cr, w / 2 - r * 0.3, h / 2 - r * 0.35, r * 0.22, r * 0.12, 0.25);
  (void)c;
}

// Two chevrons, the accent one above the main one, bob together by 4 pixels. The i in the sine
// shifts their brightness against each other, so the light seems to move between them.
void arrow(cairo_t* cr, double w, double h, double t, FxColors c) {
  for (int i = 0; i < 2; ++i) {
    const double y = h * (0.55 - 0.3 * i) - 4 * std::sin(t * 2 * kPi);
    const double alpha = 0.55 + 0.45 * std::fabs(std::sin(t * 2 * kPi + i));
    draw::polygon(cr, {w / 2, y - h * 0.2, w * 0.92, y + h * 0.12, w * 0.72, y + h * 0.2, w / 2, y + h * 0.02,
                       w * 0.28, y + h * 0.2, w * 0.08, y + h * 0.12});
    draw::fillOutlined(cr, i ? c.accent : c.main, 1.5, alpha);
  }
}

void gem(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
  draw::polygon(cr, {cx - r, cy - r * 0.3, cx - r * 0.5, cy - r * 0.8, cx + r * 0.5, cy - r * 0.8, cx + r,
                     cy - r * 0.3, cx, cy + r});
  draw::fillOutlined(cr, c.main, 1.5);
  draw::polygon(cr, {cx - r * 0.5, cy - r * 0.3, cx, cy - r * 0.8, cx + r * 0.5, cy - r * 0.3, cx, cy + r});
  draw::fillFlat(cr, shade(c.main, 1.4), 0.6);
  const double a = std::sin(t * 2 * kPi);
  // The glint appears in the half of the cycle where the sine is positive; the test also keeps a
  // negative size from reaching sparkle.
  if (a > 0) draw::sparkle(cr, cx + r * 0.45, cy - r * 0.5, r * 0.55 * a, c.accent);
}

void crystal(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double cx = w / 2;
  draw::ellipse(cr, cx, h - 6, w * 0.4, 5);
  draw::fillFlat(cr, hex(0x000000), 0.25);
  // Each row holds the offset from the centre, the height and the half width, as fractions. The
  // tall middle spike is last so that it stands in front of the other two.
  const double spikes[][3] = {{-0.28, 0.55, 0.14}, {0.26, 0.6, 0.13}, {0, 0.95, 0.2}};
  for (const auto& s : spikes) {
    // The feet stand at h - 6, on the shadow. For h = 60 the middle spike has its tip at 54 - 0.95
    // * 50 = 6.5.
    const double x = cx + s[0] * w, top = h - 6 - s[1] * (h - 10), half = s[2] * w;
    draw::polygon(cr, {x - half, h - 6, x - half, top + half, x, top, x + half, top + half, x + half, h - 6});
    draw::fillOutlined(cr, c.main, 1.5, 0.92);
    draw::polygon(cr, {x - half * 0.2, h - 8, x - half * 0.2, top + half, x, top + 2, x + half * 0.5, top + half,
                       x + half * 0.5, h - 8});
    draw::fillFlat(cr, {1, 1, 1}, 0.35);
  }
  // One sine drives both sparkles with opposite signs, so one swells while the other rests at its
  // smallest size of 3.
  const double a = std::sin(t * 2 * kPi);
  draw::sparkle(cr, cx + w * 0.12, h * 0.2, 3 + 6 * std::max(0.0, a), c.accent);
  draw::sparkle(cr, cx - w * 0.25, h * 0.5, 3 + 5 * std::max(0.0, -a), c.accent);
}

void thunderCloud(cairo_t* cr, double w, double h, double t, FxColors c) {
  // Both limits are exclusive. With eight frames the flash covers frames 3 to 6, t = 0.375 to
  // 0.75; cloud colour, bolt and eyes all switch on this one flag.
  const bool flash = t > 0.3 && t < 0.8;
  draw::puff(cr, w / 2, h * 0.38, w * 0.45, h * 0.32, 7, 0.1);
  draw::fillOutlined(cr, flash ? shade(c.main, 1.4) : c.main, 1.5);
  if (flash) {
    draw::polygon(cr, {w * 0.52, h * 0.5, w * 0.38, h * 0.75, w * 0.5, h * 0.75, w * 0.4, h * 0.98, w * 0.66,
                       h * 0.68, w * 0.54, h * 0.68, w * 0.62, h * 0.5});
    draw::fillOutlined(cr, c.accent, 1.2);
  }
  draw::eyes(cr, w / 2, h * 0.38, w * 0.22, 3.5, flash ? draw::Eyes::Angry : draw::Eyes::Sleepy);
}

// The bird faces left. Painting order gives the depth: the far wing is darker and goes under the
// body, the near wing is lighter and goes over it.
void bird(cairo_t* cr, double w, double h, double t, FxColors c) {
  const double cx = w * 0.45, cy = h * 0.55;
  // One wing beat per cycle. Positive values lift both wing tips, as y points down, and negative
  // ones lower them.
  const double flap = std::sin(t * 2 * kPi);
  // Back wing, body, head, beak, front wing.
  draw::polygon(cr, {cx, cy - 2, cx + w * 0.15, cy - h * 0.42 * flap - 4, cx + w * 0.3, cy - h * 0.3 * flap});
  draw::fillOutlined(cr, shade(c.main, 0.8), 1.2);
  draw::ellipse(cr, cx, cy, w * 0.26, h * 0.2);
  draw::fillOutlined(cr, c.main, 1.5);
  draw::polygon(cr, {cx + w * 0.22, cy - 3, cx + w * 0.42, cy - 6, cx + w * 0.3, cy + 2});
  draw::fillOutlined(cr, c.main, 1.2);
  draw::ellipse(cr, cx - w * 0.24, cy - h * 0.12, w * 0.14, h * 0.16);
  draw::fillOutlined(cr, c.main, 1.5);
  draw::polygon(cr, {cx - w * 0.36, cy - h * 0.14, cx - w * 0.48, cy - h * 0.06, cx - w * 0.35, cy - h * 0.02});
  draw::fillOutlined(cr, c.accent, 1.0);
  draw::ellipse(cr, cx - w * 0.27, cy - h * 0.16, 2.2, 2.2);
  draw::fillFlat(cr, hex(0x101010));
  draw::polygon(cr, {cx - w * 0.05, cy - 3, cx + w * 0.05, cy - h * 0.5 * flap - 6, cx + w * 0.2, cy - h * 0.35 * flap});
  draw::fillOutlined(cr, shade(c.main, 1.15), 1.2);
}

void exclamation(cairo_t* cr, double w, double h, double t, FxColors c) {
  // The scale swings between 0.7 and 1, so the sign never exceeds its unscaled size. Drawing
  // around the origin keeps it centred as it pulses.
  const double s = 0.85 + 0.15 * std::sin(t * 2 * kPi);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, s, s);
  draw::glow(cr, 0, 0, std::min(w, h) / 2, c.accent, 0.5);
  draw::polygon(cr, {-w * 0.16, -h * 0.42, w * 0.16, -h * 0.42, w * 0.08, h * 0.12, -w * 0.08, h * 0.12});
  draw::fillOutlined(cr, c.main, 1.5);
  draw::ellipse(cr, 0, h * 0.3, w * 0.11, w * 0.11);
  draw::fillOutlined(cr, c.main, 1.5);
  cairo_restore(cr);
}

void log(cairo_t* cr, double w, double h, double t, FxColors c) {
  draw::roundRect(cr, 4, h * 0.15, w - 8, h * 0.7, h * 0.3);
  draw::fillOutlined(cr, c.main, 1.5);
  for (int i = 0; i < 4; ++i) {
    // The grooves are a quarter of the travel w - 16 apart and advance by exactly one gap per
    // cycle, so each ends where the next began. For w = 56 the gap is 10, and t = 0.5 shifts them
    // by 5.
    const double x = 8 + std::fmod(i * (w - 16) / 4 + t * (w - 16) / 4, w - 16);
    cairo_move_to(cr, x, h * 0.25);
    cairo_line_to(cr, x + 6, h * 0.75);
    setColor(cr, shade(c.main, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  draw::ellipse(cr, w - 10, h / 2, 7, h * 0.33);
  draw::fillOutlined(cr, c.accent, 1.2);
  // An open arc of 4.5 radians; its gap makes the rotation of the end face visible.
  cairo_arc(cr, w - 10, h / 2, 3.5, t * 2 * kPi, t * 2 * kPi + 4.5);
  setColor(cr, shade(c.accent, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace fx
}  // namespace art

namespace art::fx {

// A still picture: t is unused. The body is filled at 0.62 opacity so that whatever lies behind
// the ice shows through; the white patch and the slanted lines are painted on top as reflections
// and cracks.
void iceBlock(cairo_t* cr, double w, double h, double, FxColors c) {
  draw::polygon(cr, {w * 0.06, h * 0.3, w * 0.3, h * 0.06, w * 0.75, h * 0.1, w * 0.95, h * 0.35, w * 0.9,
                     h * 0.92, w * 0.1, h * 0.95});
  draw::fillOutlined(cr, c.main, 1.5, 0.62);
  draw::polygon(cr, {w * 0.15, h * 0.32, w * 0.32, h * 0.16, w * 0.45, h * 0.2, w * 0.22, h * 0.55});
  draw::fillFlat(cr, {1, 1, 1}, 0.45);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, w * (0.55 + 0.1 * i), h * 0.3);
    cairo_line_to(cr, w * (0.62 + 0.1 * i), h * 0.55);
    setColor(cr, c.accent, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  draw::sparkle(cr, w * 0.8, h * 0.2, 5, {1, 1, 1});
}

}  // namespace art::fx
