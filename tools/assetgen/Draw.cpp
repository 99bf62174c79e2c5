/*
 * Builds and paints cairo shapes for the pictures. The path functions append to the context's
 * current path, and the fill and stroke functions paint that path and clear it, so a shape is
 * normally one call of each in that order. Limbs, sparkles, eyes and mouths combine both steps.
 * The context is the shared state: a path left unpainted ends up in the next fill or stroke, and
 * the source colour and line width stay as the last call set them.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

namespace art::draw {

// Half of the result is one fixed dark tone, so outlines keep a trace of the fill's hue yet look
// related across a picture.
Rgb outlineOf(Rgb fill) { return mix(shade(fill, 0.3), hex(0x1c1014), 0.5); }

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Scaling by zero would put the cairo context into an error state, after which it ignores
  // further drawing. An empty ellipse therefore adds nothing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Starts a separate piece; otherwise the arc would be joined by a line to the previous point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The scale is undone before any painting, so a later stroke has an even width instead of one
  // stretched with the ellipse. The path keeps its shape, as restore does not touch it.
  cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Corners can't exceed half the shorter side, or the arcs would overlap: 40 by 10 with r 20 gets
  // a radius of 5.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<double> xy) {
  bool first = true;
  // Takes the numbers in x, y pairs; an odd value at the end is ignored.
  for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2) {
    if (first) cairo_move_to(cr, it[0], it[1]);
    else cairo_line_to(cr, it[0], it[1]);
    first = false;
  }
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  for (int i = 0; i < points * 2; ++i) {
    // turn counts whole turns, and the quarter turn subtracted puts the first outer point straight
    // up. Outer and inner corners alternate, so 4 points make 8 corners, 45 degrees apart.
    const double a = turn * 2 * kPi + i * kPi / points - kPi / 2;
    const double r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void puff(cairo_t* cr, double cx, double cy, double rx, double ry, int lumps, double phase) {
  // The central ellipse closes the hole the ring of lumps would leave in the middle.
  ellipse(cr, cx, cy, rx * 0.8, ry * 0.75);
  for (int i = 0; i < lumps; ++i) {
    // Raising phase by 1 moves each lump to its neighbour's place; with 6 lumps, 0.2 is a turn of
    // 12 degrees. The sine varies their size between 0.28 and 0.48 of the radii.
    const double a = (i + phase) * 2 * kPi / lumps;
    const double lump = 0.38 + 0.1 * std::sin(i * 2.7 + phase * 6.28);
    ellipse(cr, cx + std::cos(a) * rx * 0.62, cy + std::sin(a) * ry * 0.55, rx * lump, ry * lump * 1.05);
  }
}

void fillOutlined(cairo_t* cr, Rgb fill, double outline, double alpha) {
  // See-through shapes are drawn opaque into a group first, so overlapping parts and the outline
  // under the fill do not show through.
  if (alpha < 1.0) {
    // The copy belongs to this function and can be freed once appended, because cairo appends its
    // own copy. The nested call has alpha 1, so it goes straight to the painting below.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_push_group(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    fillOutlined(cr, fill, outline, 1.0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::max(0.0, alpha));
    return;
  }
  double x0, y0, x1, y1;
  // Measured while the path still exists, since the fill clears it. The gradient then spans
  // exactly the height of the shape, whatever its size.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // Overlapping pieces drawn in the same direction merge into one area; the even-odd rule would
  // leave holes where they cross.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (outline > 0) {
    setColor(cr, outlineOf(fill));
    // A stroke is centred on the path and the fill then hides its inner half, so the width is
    // doubled: an outline of 1.8 is stroked at 3.6 and shows 1.8.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
  const Rgb top = shade(fill, 1.22), bottom = shade(fill, 0.86);
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void fillFlat(cairo_t* cr, Rgb fill, double alpha) {
  setColor(cr, fill, alpha);
  cairo_fill(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  ellipse(cr, cx, cy, rx, ry);
  fillFlat(cr, {1, 1, 1}, alpha);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  // Needs an empty path on entry, as the arc would be linked to a leftover point and the whole
  // filled with the glow.
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void strokeEdged(cairo_t* cr, Rgb c, double width, Rgb edge, double edgeWidth) {
  setColor(cr, edge);
  cairo_set_line_width(cr, edgeWidth);
  // Keeps the path for the second, narrower stroke. What shows on each side is half the
  // difference: widths 3 and 5 leave a 1 pixel edge.
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void fillFading(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double alpha) {
  cairo_pattern_t* fade = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

namespace {
// Adds 3 to the width, so limbs of any thickness get the same 1.5 pixel edge on each side.
void strokeTwice(cairo_t* cr, double width, Rgb c) { strokeEdged(cr, c, width, outlineOf(c), width + 3); }
}  // namespace

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  strokeTwice(cr, width, c);
}

void curveLimb(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, double width, Rgb c) {
  cairo_move_to(cr, x0, y0);
  // Using the control point twice pulls the curve harder towards it: halfway along, it has three
  // quarters of the weight and the ends share the rest.
  cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
  strokeTwice(cr, width, c);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  star(cr, cx, cy, r, r * 0.28, 4, 0);
  fillFlat(cr, c, alpha);
}

// gap is the distance between the two eye centres, and side mirrors the offsets. Line widths have
// a minimum so that small eyes remain readable.
void eyes(cairo_t* cr, double cx, double cy, double gap, double size, Eyes style) {
  const Rgb ink = hex(0x1a1018);
  for (int side = -1; side <= 1; side += 2) {
    const double x = cx + side * gap / 2;
    // Drops any leftover path, which the arcs and strokes below would otherwise pick up.
    cairo_new_path(cr);
    switch (style) {
      case Eyes::Round:
      case Eyes::Angry:
        ellipse(cr, x, cy, size, size * 1.15);
        fillOutlined(cr, {1, 1, 1}, 1.0);
        ellipse(cr, x + side * size * 0.15, cy + size * 0.15, size * 0.55, size * 0.62);
        fillFlat(cr, ink);
        // The highlight sits up and to the left in both eyes, as if lit from one side, while the
        // pupils are mirrored outward.
        ellipse(cr, x + side * size * 0.05 - size * 0.15, cy - size * 0.15, size * 0.2, size * 0.2);
        fillFlat(cr, {1, 1, 1});
        if (style == Eyes::Angry) {
          cairo_move_to(cr, x - side * size * 1.3, cy - size * 1.6);
          cairo_line_to(cr, x + side * size * 1.1, cy - size * 0.7);
          setColor(cr, ink);
          cairo_set_line_width(cr, std::max(1.5, size * 0.5));
          cairo_stroke(cr);
        }
        break;
      case Eyes::Happy:
      case Eyes::Closed:
        // With y down, angles from 1.1 to 1.9 pi trace an upward arch and 0.15 to 0.85 pi a
        // downward one. The centre is shifted the other way to keep the arc near cy.
        if (style == Eyes::Happy) cairo_arc(cr, x, cy + size * 0.4, size, kPi * 1.1, kPi * 1.9);
        else cairo_arc(cr, x, cy - size * 0.4, size, kPi * 0.15, kPi * 0.85);
        setColor(cr, ink);
        cairo_set_line_width(cr, std::max(1.5, size * 0.45));
        cairo_stroke(cr);
        break;
      case Eyes::Hurt:
        cairo_move_to(cr, x - side * size, cy - size);
        cairo_line_to(cr, x + side * size * 0.6, cy);
        cairo_line_to(cr, x - side * size, cy + size);
        setColor(cr, ink);
        cairo_set_line_width(cr, std::max(1.5, size * 0.45));
        cairo_stroke(cr);
        break;
      case Eyes::Cross:
        cairo_move_to(cr, x - size, cy - size);
        cairo_line_to(cr, x + size, cy + size);
        cairo_move_to(cr, x + size, cy - size);
        cairo_line_to(cr, x - size, cy + size);
        setColor(cr, ink);
        cairo_set_line_width(cr, std::max(1.5, size * 0.45));
        cairo_stroke(cr);
        break;
      case Eyes::Sleepy:
        ellipse(cr, x, cy, size, size * 0.9);
        fillOutlined(cr, {1, 1, 1}, 1.0);
        ellipse(cr, x, cy + size * 0.3, size * 0.5, size * 0.5);
        fillFlat(cr, ink);
        // The lid reaches from above the eye to just over its centre, and must come after the
        // pupil to cover it.
        cairo_rectangle(cr, x - size * 1.2, cy - size * 1.1, size * 2.4, size * 1.0);
        fillFlat(cr, hex(0x3a2a2a), 0.85);
        break;
      case Eyes::Shades:
        roundRect(cr, x - size * 1.3, cy - size * 0.8, size * 2.6, size * 1.6, size * 0.5);
        fillOutlined(cr, hex(0x202028), 1.0);
        shine(cr, x - size * 0.5, cy - size * 0.3, size * 0.5, size * 0.25, 0.7);
        break;
    }
  }
  // The bridge is drawn once, after both lenses. It starts 1.2 sizes from each centre, inside the
  // lens edge at 1.3, so no gap shows.
  if (style == Eyes::Shades) {
    cairo_move_to(cr, cx - gap / 2 + size * 1.2, cy - size * 0.3);
    cairo_line_to(cr, cx + gap / 2 - size * 1.2, cy - size * 0.3);
    setColor(cr, hex(0x202028));
    cairo_set_line_width(cr, std::max(1.0, size * 0.4));
    cairo_stroke(cr);
  }
}

void mouth(cairo_t* cr, double cx, double cy, double width, Mouth style) {
  const Rgb ink = hex(0x1a1018);
  const double w = width / 2;
  cairo_new_path(cr);
  switch (style) {
    case Mouth::Smile:
      // The centre is raised so the corners land almost on cy: sin(0.2 pi) is 0.59, which offsets
      // the 0.6. The lowest point is then 0.4 w below cy.
      cairo_arc(cr, cx, cy - w * 0.6, w, kPi * 0.2, kPi * 0.8);
      break;
    case Mouth::Frown:
      cairo_arc(cr, cx, cy + w * 0.8, w, kPi * 1.2, kPi * 1.8);
      break;
    case Mouth::Flat:
      cairo_move_to(cr, cx - w, cy);
      cairo_line_to(cr, cx + w, cy);
      break;
    case Mouth::Wavy:
      cairo_move_to(cr, cx - w, cy);
      cairo_curve_to(cr, cx - w / 2, cy - w / 2, cx - w / 4, cy + w / 2, cx, cy);
      cairo_curve_to(cr, cx + w / 4, cy - w / 2, cx + w / 2, cy + w / 2, cx + w, cy);
      break;
    case Mouth::Open:
    case Mouth::Teeth:
      ellipse(cr, cx, cy, w * 0.7, w * 0.6);
      fillOutlined(cr, hex(0x6a1020), 1.0);
      if (style == Mouth::Teeth) {
        cairo_rectangle(cr, cx - w * 0.5, cy - w * 0.55, w, w * 0.3);
        fillFlat(cr, {1, 1, 1});
      }
      // Open mouths are already filled, so they skip the stroke shared by the line styles.
      return;
  }
  setColor(cr, ink);
  cairo_set_line_width(cr, std::max(1.5, width * 0.14));
  cairo_stroke(cr);
}

}  // namespace art::draw
