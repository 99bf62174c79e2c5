#pragma once
// The drawing vocabulary every picture is made of: paths, outlined fills, faces, limbs, glows.
// Coordinates are canvas pixels, y down.
#include <initializer_list>

#include "Canvas.h"

namespace art::draw {

constexpr double kPi = 3.14159265358979323846;

// Paths (they only build the current path).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygon(cairo_t* cr, std::initializer_list<double> xy);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn);
// A cloud: lumps circles around an ellipse; phase turns them (0..1) so puffs can boil.
void puff(cairo_t* cr, double cx, double cy, double rx, double ry, int lumps, double phase);

// Fills the current path top-lit with a dark outline of the same hue, and clears the path.
void fillOutlined(cairo_t* cr, Rgb fill, double outline = 2.0, double alpha = 1.0);
void fillFlat(cairo_t* cr, Rgb fill, double alpha = 1.0);
// Strokes the current path wide in `edge` (edgeWidth across), then `c` (width across) on top, and
// clears the path. Line caps and joins are the caller's.
void strokeEdged(cairo_t* cr, Rgb c, double width, Rgb edge, double edgeWidth);
// Fills the current path with c, alpha at (x0, y0) fading to nothing at (x1, y1), and clears the path.
void fillFading(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double alpha);
// A soft white highlight (glossy look).
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// A soft round glow fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A thick rounded stroke with an outline: arms, legs, horns, handles.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c);
void curveLimb(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, double width, Rgb c);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);

enum class Eyes { Round, Angry, Happy, Hurt, Cross, Closed, Sleepy, Shades };
void eyes(cairo_t* cr, double cx, double cy, double gap, double size, Eyes style);
enum class Mouth { Smile, Frown, Open, Flat, Teeth, Wavy };
void mouth(cairo_t* cr, double cx, double cy, double width, Mouth style);

Rgb outlineOf(Rgb fill);

}  // namespace art::draw
