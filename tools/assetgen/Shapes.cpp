/*
 * Paints a list of shapes onto a cairo context in list order, so a later shape covers an earlier
 * one. The kind of each shape decides how its numbers are read and which draw helper turns them
 * into a picture. Brick walls and planks share one routine that rules lines inside a clipped
 * rectangle. A row must supply as many numbers as its kind reads; only the corner radius may be
 * left out.
 */
#include "Shapes.h"

#include "Draw.h"
#include "StrokeFont.h"

namespace art {
namespace {

// The step must be above zero, because the loops move forward by it and would otherwise never end.
void bricks(cairo_t* cr, const Shape& s, bool vertical) {
  const double x = s.v[0], y = s.v[1], w = s.v[2], h = s.v[3], step = s.v[4];
  const Rgb c = hex(s.color);
  cairo_rectangle(cr, x, y, w, h);
  draw::fillOutlined(cr, c, 1.5);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Joints of the last brick row can run past the bottom edge; the clip cuts them off until the
  // restore.
  cairo_clip(cr);
  setColor(cr, shade(c, 0.55));
  cairo_set_line_width(cr, 1.5);
  if (vertical) {
    // Starts one board in and stops short of the right edge: width 60 with step 20 gives lines at
    // 20 and 40 only.
    for (double px = x + step; px < x + w - 1; px += step) {
      cairo_move_to(cr, px, y);
      cairo_line_to(cr, px, y + h);
    }
    cairo_stroke(cr);
  } else {
    int row = 0;
    for (double py = y; py < y + h; py += step, ++row) {
      cairo_move_to(cr, x, py);
      cairo_line_to(cr, x + w, py);
      // Bricks are two steps long and odd rows shift by one: from x 0 with step 10, joints fall at
      // 0, 20, 40, then at 10, 30.
      for (double px = x + (row % 2 ? step : 0); px < x + w; px += step * 2) {
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px, py + step);
      }
    }
    cairo_stroke(cr);
    for (double py = y + 2; py < y + h; py += step) {
      cairo_rectangle(cr, x + 1, py, w - 2, 2);
      draw::fillFlat(cr, {1, 1, 1}, 0.15);
    }
  }
  cairo_restore(cr);
}

}  // namespace

void drawShapes(cairo_t* cr, const std::vector<Shape>& shapes) {
  for (const auto& s : shapes) {
    const Rgb c = hex(s.color);
    const auto& v = s.v;
    cairo_new_path(cr);
    switch (s.prim) {
      case Prim::Rect:
        draw::roundRect(cr, v[0], v[1], v[2], v[3], v.size() > 4 ? v[4] : 0.01);
        draw::fillOutlined(cr, c, 1.5);
        break;
      case Prim::Oval:
        draw::ellipse(cr, v[0], v[1], v[2], v[3]);
        draw::fillOutlined(cr, c, 1.5);
        break;
      case Prim::Poly:
        // Takes the numbers in pairs; an odd one left at the end is ignored.
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
          if (i == 0) cairo_move_to(cr, v[i], v[i + 1]);
          else cairo_line_to(cr, v[i], v[i + 1]);
        }
        cairo_close_path(cr);
        draw::fillOutlined(cr, c, 1.5);
        break;
      case Prim::Line:
        draw::limb(cr, v[0], v[1], v[2], v[3], v[4], c);
        break;
      case Prim::Bricks:
        bricks(cr, s, false);
        break;
      case Prim::Planks:
        bricks(cr, s, true);
        break;
      case Prim::Text: {
        TextStyle style;
        style.height = v[2];
        style.fill = c;
        style.outline = draw::outlineOf(c);
        style.outlineWidth = v[2] > 16 ? 2 : 1.2;
        drawText(cr, s.text ? s.text : "", v[0], v[1], style);
        break;
      }
      case Prim::Star:
        draw::star(cr, v[0], v[1], v[2], v[3], static_cast<int>(v[4]), 0);
        draw::fillOutlined(cr, c, 1.5);
        break;
      case Prim::Cloud:
        draw::puff(cr, v[0], v[1], v[2], v[3], static_cast<int>(v[4]), 0.15);
        draw::fillOutlined(cr, c, 1.5);
        break;
      case Prim::Shine:
        draw::shine(cr, v[0], v[1], v[2], v[3]);
        break;
      case Prim::Shadow:
        draw::ellipse(cr, v[0], v[1], v[2], v[3]);
        draw::fillFlat(cr, {0, 0, 0}, 0.25);
        break;
    }
  }
}

Canvas render(const Picture& picture) {
  Canvas c(picture.width, picture.height);
  drawShapes(c.cr(), picture.shapes);
  return c;
}

}  // namespace art
