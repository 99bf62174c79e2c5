#pragma once
// A tiny shape language for still pictures: a picture is a list of outlined primitives in canvas
// pixels, so props and banners are tables rather than code.
#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace art {

enum class Prim {
  Rect,    // x y w h [corner radius]
  Oval,    // cx cy rx ry
  Poly,    // x0 y0 x1 y1 ...
  Line,    // x0 y0 x1 y1 width
  Bricks,  // x y w h row-height: a brick wall
  Planks,  // x y w h plank-width: vertical boards
  Text,    // cx cy height (text in the shape's text field)
  Star,    // cx cy outer inner points
  Cloud,   // cx cy rx ry lumps
  Shine,   // cx cy rx ry: a white gloss, no outline
  Shadow,  // cx cy rx ry: a soft dark ellipse, no outline
};

struct Shape {
  Prim prim;
  std::vector<double> v;
  std::uint32_t color;
  const char* text = nullptr;
};

struct Picture {
  const char* name;
  int width, height;
  std::vector<Shape> shapes;
};

void drawShapes(cairo_t* cr, const std::vector<Shape>& shapes);
Canvas render(const Picture& picture);

}  // namespace art
