/*
 * Draws text as round-capped cairo polylines taken from a table of outline strings. glyphOf parses
 * a character's outline on first use and keeps it. Both drawing functions place the grid origin
 * and call strokeGlyphLayer once for the wide outline and again for the narrower fill on top. All
 * sizes come from the TextStyle by way of unitOf, so the measured width and the drawn positions
 * agree.
 */
#include "StrokeFont.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace art {
namespace {

using Stroke = std::vector<std::pair<double, double>>;
using Glyph = std::vector<Stroke>;

// Strokes separated by '|', points by ' ', coordinates by ','. x 0..4 to the right, y 0..6 down.
const std::map<char, const char*>& outlines() {
  // Lookup is by exact character: of the small letters only 'x' has an entry, and a space has
  // none. Paths are never closed, so a ring such as '0' repeats its first point, and a dot is a
  // segment 0.1 units long that the round caps turn into a disc.
  static const std::map<char, const char*> table = {
      {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
      {'1', "0.8,1.2 2,0 2,6|0.8,6 3.2,6"},
      {'2', "0,1 1,0 3,0 4,1 4,2.2 0,6 4,6"},
      {'3', "0,0 4,0 1.8,2.6 3,2.6 4,3.6 4,5 3,6 1,6 0,5"},
      {'4', "3,6 3,0 0,4.2 4,4.2"},
      {'5', "4,0 0.3,0 0,2.7 3,2.7 4,3.7 4,5 3,6 0,6"},
      {'6', "3.6,0 2,0 0,2.5 0,5 1,6 3,6 4,5 4,3.7 3,2.8 1,2.8 0,3.6"},
      {'7', "0,0 4,0 1.5,6"},
      {'8', "1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3 1,3 0,2 0,1 1,0"},
      {'9', "0.4,6 2,6 4,3.5 4,1 3,0 1,0 0,1 0,2.3 1,3.2 3,3.2 4,2.4"},
      {':', "2,1.4 2,1.5|2,4.5 2,4.6"},
      {'-', "0.4,3 3.6,3"},
      {'/', "3.4,0 0.6,6"},
      {'+', "2,1 2,5|0,3 4,3"},
      {'x', "0.6,2 3.4,6|3.4,2 0.6,6"},
      {'!', "2,0 2,3.8|2,5.8 2,5.9"},
      {'?', "0,1 1,0 3,0 4,1 4,2 2,3.4 2,4|2,5.8 2,5.9"},
      {'A', "0,6 0,2 2,0 4,2 4,6|0,3.8 4,3.8"},
      {'B', "0,0 0,6 3,6 4,5 4,4 3,3 0,3|0,0 3,0 4,1 4,2 3,3"},
      {'C', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
      {'D', "0,0 0,6 2.5,6 4,4.5 4,1.5 2.5,0 0,0"},
      {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
      {'F', "4,0 0,0 0,6|0,3 3,3"},
      {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.5 2.5,3.5"},
      {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
      {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
      {'J', "4,0 4,5 3,6 1,6 0,5"},
      {'K', "0,0 0,6|4,0 0,3.5|1.3,2.8 4,6"},
      {'L', "0,0 0,6 4,6"},
      {'M', "0,6 0,0 2,3 4,0 4,6"},
      {'N', "0,6 0,0 4,6 4,0"},
      {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
      {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
      {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.5,4.5 4,6"},
      {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
      {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
      {'T', "0,0 4,0|2,0 2,6"},
      {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
      {'V', "0,0 2,6 4,0"},
      {'W', "0,0 1,6 2,3 3,6 4,0"},
      {'X', "0,0 4,6|4,0 0,6"},
      {'Y', "0,0 2,3 4,0|2,3 2,6"},
      {'Z', "0,0 4,0 0,6 4,6"},
  };
  return table;
}

// Turns "2,0 2,3.8|2,5.8 2,5.9" into two strokes of two points each. The glyph starts with one
// empty stroke so that the first point has somewhere to go. Text must be well formed: the
// character after each x is skipped as the comma without being checked.
Glyph parse(const char* text) {
  Glyph glyph(1);
  const char* p = text;
  while (*p) {
    if (*p == '|') {
      glyph.emplace_back();
      ++p;
      continue;
    }
    if (*p == ' ') {
      ++p;
      continue;
    }
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    const double y = std::strtod(end + 1, &end);
    glyph.back().emplace_back(x, y);
    p = end;
  }
  return glyph;
}

const Glyph* glyphOf(char c) {
  static std::map<char, Glyph> parsed;
  auto found = parsed.find(c);
  if (found != parsed.end()) return &found->second;
  auto source = outlines().find(c);
  if (source == outlines().end()) return nullptr;
  // References to std::map elements survive later insertions, so the pointer handed out stays good
  // while other characters are added.
  return &(parsed[c] = parse(source->second));
}

void inkRange(const Glyph& glyph, double& left, double& right) {
  // Starts from reversed extremes so that the first point replaces both. The range covers the
  // points only, not the stroke's thickness, which adds the same on both sides and leaves the
  // middle where it is.
  left = 4;
  right = 0;
  for (const auto& stroke : glyph)
    for (const auto& [x, y] : stroke) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
}

enum class Layer { Outline, Fill };

// Draws one layer of a glyph with its grid origin at (x, y) and grid unit s.
void strokeGlyphLayer(cairo_t* cr, const Glyph& glyph, double x, double y, double s, const TextStyle& style,
                      Layer layer) {
  const double width = style.height * style.weight;
  if (layer == Layer::Outline && style.outlineWidth <= 0) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& stroke : glyph) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const double px = x + stroke[i].first * s, py = y + stroke[i].second * s;
      if (i == 0) cairo_move_to(cr, px, py);
      else cairo_line_to(cr, px, py);
    }
  }
  setColor(cr, layer == Layer::Outline ? style.outline : style.fill);
  // The stroke is centred on the path, so the extra width is doubled to show outlineWidth on each
  // side of the fill. With the default style the fill is 3.4 pixels wide and the outline 7.4.
  cairo_set_line_width(cr, layer == Layer::Outline ? width + 2 * style.outlineWidth : width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

double unitOf(const TextStyle& style) {
  // The 6 grid units, one stroke width and the outline at top and bottom together make up
  // style.height. The defaults give (20 - 3.4 - 4) / 6 = 2.1 pixels per unit.
  return (style.height - style.height * style.weight - 2 * style.outlineWidth) / 6.0;
}

// From one letter's grid origin to the next: the strokes of neighbours stand `tracking` grid
// units apart, however heavy the stroke.
double advanceOf(char c, const TextStyle& style) {
  const double s = unitOf(style);
  return (c == ' ' ? 3 : 4) * s + style.tracking * s + style.height * style.weight;
}

}  // namespace

double textWidth(const std::string& text, const TextStyle& style) {
  double width = 0;
  for (char c : text) width += advanceOf(c, style);
  // The last letter has no gap after it, but the outline sticks out at both ends. A single 'A' in
  // the default style advances 14.53, less 2.73 of tracking plus 4 of outline: 15.8 pixels.
  return width - style.tracking * unitOf(style) + 2 * style.outlineWidth;
}

// Every outline goes under every fill, so a neighbour's outline never cuts into a letter.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
  const double s = unitOf(style);
  // Half a stroke plus the outline lies outside the grid, so the origin moves in by that much from
  // the left and top edges of the text's box.
  const double pad = style.height * style.weight / 2 + style.outlineWidth;
  const double y = cy - style.height / 2 + pad;
  for (Layer layer : {Layer::Outline, Layer::Fill}) {
    double x = cx - textWidth(text, style) / 2 + pad;
    for (char c : text) {
      // A character without a glyph draws nothing but still advances, a space by 3 units and
      // others by 4, just as textWidth counts it.
      if (const Glyph* glyph = glyphOf(c)) strokeGlyphLayer(cr, *glyph, x, y, s, style, layer);
      x += advanceOf(c, style);
    }
  }
}

void drawGlyphInCell(cairo_t* cr, char c, double x, double y, double w, double h, const TextStyle& style) {
  const Glyph* glyph = glyphOf(c);
  if (!glyph) return;
  const double s = unitOf(style);
  double left, right;
  inkRange(*glyph, left, right);
  // The cell only sets the position: the glyph's size comes from the style, and nothing is scaled
  // or clipped to w and h.
  const double gx = x + w / 2 - (left + right) / 2 * s;
  // Vertical centring uses the middle of the 6-unit grid, not the ink, so signs keep their height
  // relative to the digits.
  const double gy = y + h / 2 - 3 * s;
  strokeGlyphLayer(cr, *glyph, gx, gy, s, style, Layer::Outline);
  strokeGlyphLayer(cr, *glyph, gx, gy, s, style, Layer::Fill);
}

}  // namespace art
