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

// Drawing may run up to kBleed pixels past every edge of the picture's size: the drawers think in
// the picture's own pixels (0..width, 0..height), and what they draw past the edge is kept, so a
// stored picture can be grown to hold it instead of cutting it off.
class Canvas {
public:
  static constexpr int kBleed = 48;

  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Canvas(Canvas&& other) noexcept;

  // The context, origin at the picture's top-left corner.
  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Paints the picture with whatever was drawn past its edges, its top-left corner at (x, y) of cr.
  void paintOnto(cairo_t* cr, double x, double y) const;
  // The same picture, grown by the same number of pixels on opposite sides (its centre stays put)
  // until everything drawn at least `alpha` opaque lies inside with one clear pixel around it.
  Canvas grownToFit(int alpha) const;
  // The picture alone: nothing drawn past its edges is kept.
  Canvas cut() const;
  // Pixels at least `alpha` opaque (0..255) inside the picture.
  int opaquePixels(int alpha) const;
  // True when something at least `alpha` opaque reaches the far side of the bleed: even a grown
  // picture would lose it.
  bool spillsPastBleed(int alpha) const;
  // One pixel of the picture, premultiplied ARGB as cairo keeps it; (x, y) inside the picture.
  std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t argb);
  // Writes the picture (its own size) as PNG; false (and one line on stderr) when it cannot.
  bool savePng(const std::string& path) const;

private:
  // The drawn pixels at least `alpha` opaque, in surface pixels (bleed included); empty when none.
  struct Bounds {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
    bool empty() const { return right < left; }
  };
  Bounds drawnBounds(int alpha) const;
  Canvas copyGrownBy(int growX, int growY) const;
  template <class Keep>
  int countOpaque(int alpha, Keep keep) const;

  int width_;
  int height_;
  cairo_surface_t* surface_;  // width + 2 kBleed by height + 2 kBleed
  cairo_t* cr_;
};

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

}  // namespace art
