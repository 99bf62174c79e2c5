#pragma once
// Animated effects: a drawer paints one moment t of an effect; a table row turns it into frames
// and a named animation.
#include <cstdint>
#include <string>

#include "AssetSet.h"

namespace art {

struct FxColors {
  Rgb main, accent;
};
// Paints the effect at time t (0 = start, 1 = gone; frames sample [0, 1)) into w x h.
using FxDrawer = void (*)(cairo_t* cr, double w, double h, double t, FxColors colors);

struct FxAnimation {
  const char* animation;  // name in the animation cache; empty for frames without animation
  const char* pattern;    // frame name with one %d or %02d for the frame number
  int first, count;       // frame numbers first .. first + count - 1
  int width, height;
  double delay;           // seconds per frame
  FxDrawer drawer;
  std::uint32_t main, accent;
};

std::string frameName(const char* pattern, int number);
// Draws the frames into the sheet and defines the animation in the pack.
void addFx(AssetSet& assets, const std::string& sheet, const std::string& pack, const FxAnimation& fx);

namespace fx {
void splash(cairo_t*, double w, double h, double t, FxColors c);
void sparks(cairo_t*, double w, double h, double t, FxColors c);
void poof(cairo_t*, double w, double h, double t, FxColors c);
void explosion(cairo_t*, double w, double h, double t, FxColors c);
void dustRing(cairo_t*, double w, double h, double t, FxColors c);
void pulseRing(cairo_t*, double w, double h, double t, FxColors c);
void flame(cairo_t*, double w, double h, double t, FxColors c);
void pullSwirl(cairo_t*, double w, double h, double t, FxColors c);
void swirl(cairo_t*, double w, double h, double t, FxColors c);
void swirlClosing(cairo_t*, double w, double h, double t, FxColors c);
void twinkle(cairo_t*, double w, double h, double t, FxColors c);
void hitStar(cairo_t*, double w, double h, double t, FxColors c);
void bubbles(cairo_t*, double w, double h, double t, FxColors c);
void orbitStars(cairo_t*, double w, double h, double t, FxColors c);
void slowGoo(cairo_t*, double w, double h, double t, FxColors c);
void speedLinesSide(cairo_t*, double w, double h, double t, FxColors c);
void speedLinesUp(cairo_t*, double w, double h, double t, FxColors c);
void shards(cairo_t*, double w, double h, double t, FxColors c);
void fireball(cairo_t*, double w, double h, double t, FxColors c);
void ring(cairo_t*, double w, double h, double t, FxColors c);
void shockRing(cairo_t*, double w, double h, double t, FxColors c);
void electricFence(cairo_t*, double w, double h, double t, FxColors c);
void blackHole(cairo_t*, double w, double h, double t, FxColors c);
void spinStar(cairo_t*, double w, double h, double t, FxColors c);
void waveStar(cairo_t*, double w, double h, double t, FxColors c);
void inkBlot(cairo_t*, double w, double h, double t, FxColors c);
void arrow(cairo_t*, double w, double h, double t, FxColors c);
void gem(cairo_t*, double w, double h, double t, FxColors c);
void crystal(cairo_t*, double w, double h, double t, FxColors c);
void thunderCloud(cairo_t*, double w, double h, double t, FxColors c);
void bird(cairo_t*, double w, double h, double t, FxColors c);
void exclamation(cairo_t*, double w, double h, double t, FxColors c);
void log(cairo_t*, double w, double h, double t, FxColors c);
}  // namespace fx

}  // namespace art

namespace art::fx {
void iceBlock(cairo_t*, double w, double h, double t, FxColors c);
}
