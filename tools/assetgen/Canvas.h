#pragma once
// A cairo image surface with its context: one picture being drawn.
#include <cairo.h>
#include <cstdint>
#include <string>

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// 0xRRGGBB to a colour.
Rgb hex(std::uint32_t rgb);
// Towards black (k < 1) or towards white (k > 1, 2 = white).
Rgb shade(Rgb c, double k);
// Linear blend: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);

class Canvas {
public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Canvas(Canvas&& other) noexcept;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Writes the picture as PNG; false (and one line on stderr) when the file cannot be written.
  bool savePng(const std::string& path) const;

private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

}  // namespace art
