/*
 * Keeps each drawing on a cairo surface with a margin of kBleed on every side, so picture
 * coordinates and surface coordinates differ by kBleed. Measuring, growing and spill checks all go
 * through one pixel scan, and both cut and grown copies through one clipped repaint. Callers draw
 * through the context first, then check for spills, and then store a copy or write the PNG.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace art {

// Each byte becomes a fraction of 255: 0xff8000 gives r = 1, g = 128 / 255 (about 0.502), b = 0.
Rgb hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shade(Rgb c, double k) {
  // k = 1 leaves the colour as it is; k = 1.5 goes on to mix with t = 0.5, half-way to white, and
  // anything above 2 stays white.
  if (k <= 1.0) return {c.r * k, c.g * k, c.b * k};
  return mix(c, {1, 1, 1}, std::min(1.0, k - 1.0));
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * kBleed, height + 2 * kBleed)),
      cr_(cairo_create(surface_)) {
  // A 100 x 50 picture has a 196 x 146 surface; this shift lets drawers use (0, 0) for the
  // picture's corner.
  cairo_translate(cr_, kBleed, kBleed);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

// The source is left with null handles, which its destructor skips, so surface and context are
// released once.
Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

void Canvas::paintOnto(cairo_t* cr, double x, double y) const {
  cairo_surface_flush(surface_);
  cairo_save(cr);
  cairo_set_source_surface(cr, surface_, x - kBleed, y - kBleed);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Scans the whole surface, bleed included, but hands keep picture coordinates, which are negative
// left of and above the picture. An alpha of 0 would count clear pixels too.
template <class Keep>
int Canvas::countOpaque(int alpha, Keep keep) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  int count = 0;
  for (int y = 0; y < height_ + 2 * kBleed; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width_ + 2 * kBleed; ++x)
      if (static_cast<int>(row[x] >> 24) >= alpha && keep(x - kBleed, y - kBleed)) ++count;
  }
  return count;
}

Canvas::Bounds Canvas::drawnBounds(int alpha) const {
  // Starts inside out so that the first pixel found sets all four sides; right still at -1
  // afterwards means nothing was drawn.
  Bounds bounds{width_ + 2 * kBleed, height_ + 2 * kBleed, -1, -1};
  countOpaque(alpha, [&bounds](int x, int y) {
    bounds.left = std::min(bounds.left, x + kBleed);
    bounds.top = std::min(bounds.top, y + kBleed);
    bounds.right = std::max(bounds.right, x + kBleed);
    bounds.bottom = std::max(bounds.bottom, y + kBleed);
    return true;
  });
  return bounds.right < 0 ? Bounds{} : bounds;
}

// With width 100 and drawn columns 40 to 150, the left needs 48 + 1 - 40 = 9 and the right 150 -
// 146 = 4; both sides grow by 9, the larger.
Canvas Canvas::grownToFit(int alpha) const {
  const Bounds drawn = drawnBounds(alpha);
  int growX = 0, growY = 0;
  if (!drawn.empty()) {
    // One clear pixel inside the edge: the picture's pixels run from kBleed to kBleed + size - 1.
    growX = std::max({0, kBleed + 1 - drawn.left, drawn.right - (kBleed + width_ - 2)});
    growY = std::max({0, kBleed + 1 - drawn.top, drawn.bottom - (kBleed + height_ - 2)});
  }
  return copyGrownBy(growX, growY);
}

Canvas Canvas::cut() const { return copyGrownBy(0, 0); }

Canvas Canvas::copyGrownBy(int growX, int growY) const {
  Canvas copy(width_ + 2 * growX, height_ + 2 * growY);
  cairo_rectangle(copy.cr(), 0, 0, copy.width_, copy.height_);
  // The clip keeps the source's bleed out of the copy's own bleed; it is reset below so that later
  // drawing on the copy may run past the edge again.
  cairo_clip(copy.cr());
  paintOnto(copy.cr(), growX, growY);
  cairo_reset_clip(copy.cr());
  return copy;
}

int Canvas::opaquePixels(int alpha) const {
  return countOpaque(alpha, [this](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; });
}

// Drawing beyond the surface leaves no trace, so a pixel on the outermost row or column counts as
// a spill.
bool Canvas::spillsPastBleed(int alpha) const {
  const Bounds drawn = drawnBounds(alpha);
  return !drawn.empty() && (drawn.left == 0 || drawn.top == 0 || drawn.right == width_ + 2 * kBleed - 1 ||
                            drawn.bottom == height_ + 2 * kBleed - 1);
}

std::uint32_t Canvas::pixel(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* row = cairo_image_surface_get_data(surface_) + (y + kBleed) * cairo_image_surface_get_stride(surface_);
  return reinterpret_cast<const std::uint32_t*>(row)[x + kBleed];
}

// The caller keeps (x, y) in range, as nothing is checked here. Cairo must finish pending drawing
// before the direct write and be told of it afterwards, or it may go on using stale contents.
void Canvas::setPixel(int x, int y, std::uint32_t argb) {
  cairo_surface_flush(surface_);
  unsigned char* row = cairo_image_surface_get_data(surface_) + (y + kBleed) * cairo_image_surface_get_stride(surface_);
  reinterpret_cast<std::uint32_t*>(row)[x + kBleed] = argb;
  cairo_surface_mark_dirty(surface_);
}

bool Canvas::savePng(const std::string& path) const {
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  cairo_t* cr = cairo_create(picture);
  // The negative offset puts the bleed outside the smaller surface, so it drops out of the file.
  cairo_set_source_surface(cr, surface_, -kBleed, -kBleed);
  cairo_surface_flush(surface_);
  cairo_paint(cr);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(picture, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(picture);
  if (!written) std::fprintf(stderr, "vorn-assets: cannot write %s\n", path.c_str());
  return written;
}

// Takes plain, not premultiplied, components, unlike setPixel.
void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

}  // namespace art
