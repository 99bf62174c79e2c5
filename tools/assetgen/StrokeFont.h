#pragma once
// A small stroked type: digits, a few signs and the capitals, drawn from polylines on a 4 x 6 grid.
// It needs no installed font, so the pictures come out the same on every machine.
#include <string>

#include "Canvas.h"

namespace art {

struct TextStyle {
  double height = 20;      // cap height including the stroke, pixels
  double weight = 0.17;    // stroke width as a fraction of the height
  Rgb fill{1, 1, 1};
  Rgb outline{0.1, 0.06, 0.08};
  double outlineWidth = 2;  // pixels added around the stroke on each side
  double tracking = 1.3;    // grid units between letters
};

double textWidth(const std::string& text, const TextStyle& style);
// Draws text centred on (cx, cy).
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
// Draws one glyph centred in a cell by its own ink box (a narrow '1' sits in the middle too).
void drawGlyphInCell(cairo_t* cr, char c, double x, double y, double w, double h, const TextStyle& style);

}  // namespace art
