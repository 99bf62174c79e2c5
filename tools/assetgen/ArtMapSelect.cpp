// The chapter map: the tileset of maps/xuanguan.tmx, the road pieces between the level marks
// (drawn to fit the map's "line" and "lv" objects, so the map can be edited and the road
// follows), the level mark, star ratings, ripples, the volcano smoke, the pineapple, the gold
// plate and the chapter plaque.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Draw.h"
#include "Families.h"
#include "ScreenKit.h"
#include "StrokeFont.h"
#include "Tilesets.h"

namespace art {
namespace {

using draw::kPi;
namespace colors = screen::colors;

// mapSize refuses a map whose pixel size is not a multiple of this, because the landscape is
// handed to writeTileset to be cut into tiles of this size.
constexpr int kTile = 32;
constexpr int kLevelCount = 16;
constexpr double kRoadHalfWidth = 12;  // the widest stroke of a road picture, halved

// The arguments become unsigned before multiplying, so overflow wraps instead of being undefined.
// The same pair gives the same value, which keeps the scattered details identical from run to run.
std::uint32_t noise(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// A fraction in [0, 1) from the noise.
double unit(int a, int b) { return (noise(a, b) % 10000) / 10000.0; }

// Object rectangles as the editor stores them: x, y of the top-left corner, y down.
struct MapRect {
  double x = 0, y = 0, width = 0, height = 0;
  double midX() const { return x + width / 2; }
  double midY() const { return y + height / 2; }
};

// The word boundary keeps "width" from matching inside "tilewidth". An attribute that is absent,
// or whose value is not written as a number, reads as 0, so callers cannot tell it from a real 0.
double attribute(const std::string& element, const char* name) {
  const std::regex pattern(std::string("\\b") + name + "=\"([-+0-9.eE]+)\"");
  std::smatch match;
  return std::regex_search(element, match, pattern) ? std::stod(match[1]) : 0.0;
}

// The objects of one object group in file order; empty when the group is missing.
std::vector<MapRect> objectGroup(const std::string& map, const std::string& group) {
  std::vector<MapRect> rects;
  // The body is matched with [\s\S] because a dot would stop at line ends, and lazily so that it
  // ends at the first closing tag. The group name goes into the pattern unescaped, so it must hold
  // no regex characters.
  const std::regex groupPattern("<objectgroup[^>]*name=\"" + group + "\"[^>]*>([\\s\\S]*?)</objectgroup>");
  std::smatch groupMatch;
  if (!std::regex_search(map, groupMatch, groupPattern)) return rects;
  // The iterator below points into this string, so it needs a named copy that outlives the loop.
  const std::string body = groupMatch[1];
  const std::regex objectPattern("<object\\b[^>]*>");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), objectPattern); it != std::sregex_iterator(); ++it) {
    const std::string element = it->str();
    // An object without a width and height gets 0 for both, so its middle is simply its x, y; a
    // point object therefore works as a level mark.
    rects.push_back({attribute(element, "x"), attribute(element, "y"), attribute(element, "width"),
                     attribute(element, "height")});
  }
  return rects;
}

struct Pt {
  double x = 0, y = 0;
};

// One stretch of the road: the cubic from one level mark to the next.
struct Stretch {
  // Ends and control points in drawing order; journey fills them by position, so the order of the
  // fields matters.
  Pt p0, c1, c2, p1;
  Pt at(double t) const {
    // The four weights add up to 1: t = 0 gives p0, t = 1 gives p1, and t = 0.5 mixes the points
    // as 1/8, 3/8, 3/8, 1/8.
    const double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * c1.x + c * c2.x + d * p1.x, a * p0.y + b * c1.y + c * c2.y + d * p1.y};
  }
  // Only builds the path; the caller strokes it. The offset is subtracted to turn map coordinates
  // into picture coordinates: roadPiece passes the corner of its rectangle, paintTrail passes 0,
  // 0.
  void path(cairo_t* cr, double dx, double dy) const {
    cairo_move_to(cr, p0.x - dx, p0.y - dy);
    cairo_curve_to(cr, c1.x - dx, c1.y - dy, c2.x - dx, c2.y - dy, p1.x - dx, p1.y - dy);
  }
  // The control points bound the curve, so this box holds the stretch and its stroke.
  bool fitsIn(const MapRect& r) const {
    // Touching the border is allowed. A point at x = 100 needs a rectangle reaching from 88 or
    // less to 112 or more. The control points usually lie off the curve, so a rectangle can be
    // refused although the stroke itself would just fit.
    for (const Pt& p : {p0, c1, c2, p1})
      if (p.x - kRoadHalfWidth < r.x || p.y - kRoadHalfWidth < r.y || p.x + kRoadHalfWidth > r.x + r.width ||
          p.y + kRoadHalfWidth > r.y + r.height)
        return false;
    return true;
  }
};

// The road through the level marks in order: a Catmull-Rom curve, as tools/levelgen writes
// the map's "line" rectangles around it.
std::vector<Stretch> journey(const std::vector<MapRect>& marks) {
  // Holds one stretch fewer than there are marks: entry k runs from mark k to mark k + 1.
  std::vector<Stretch> road;
  const int n = static_cast<int>(marks.size());
  // Clamping repeats the first and last mark, which gives the end stretches the outer neighbour
  // they lack. The range is valid only with at least one mark; for an empty list the loop below
  // does not run, so this is not called.
  auto centre = [&](int i) { return Pt{marks[std::clamp(i, 0, n - 1)].midX(), marks[std::clamp(i, 0, n - 1)].midY()}; };
  for (int k = 0; k + 1 < n; ++k) {
    const Pt before = centre(k - 1), start = centre(k), end = centre(k + 1), after = centre(k + 2);
    // The direction at a mark is half the step between its two neighbours, and a cubic's control
    // point lies a third of that along, hence the 6. With marks at x = 0, 60 and 120, the stretch
    // leaving 60 has its first control point at 60 + 120 / 6 = 80. Both stretches that meet at a
    // mark use the same neighbours there, so the road has no kink.
    road.push_back({start, {start.x + (end.x - before.x) / 6, start.y + (end.y - before.y) / 6},
                    {end.x - (after.x - start.x) / 6, end.y - (after.y - start.y) / 6}, end});
  }
  return road;
}

// ---------------------------------------------------------------------------------------------
// The landscape of the chapter map, painted whole and cut into its tiles: four lands from the
// top down (meadow, orchard, desert, ember fields under the volcano), a river between the first
// two, and the road's trail through all of them so a player sees where the journey goes.
// ---------------------------------------------------------------------------------------------

struct Land {
  // The last land has 1e9 here and landAt does not compare against it: whatever lies below the
  // third edge belongs to the fourth land.
  double bottom;  // where the next land begins (y down), waving around it
  std::uint32_t ground, speckle;
};
// Levels 1-4, 5-8, 9-12, 13-16.
constexpr Land kLands[] = {
    {450, 0x7ccc52, 0x68b840}, {810, 0x9ccf4e, 0x84b83c}, {1155, 0xf0d48c, 0xd8ba70}, {1e9, 0x76625c, 0x5e4c48}};

// The two sines move the edge by at most 20, so the edge at 450 stays between 430 and 470. The
// seed shifts their phase to give each edge its own shape. Callers pass the land's index as seed
// along with its bottom; a different pair would make painting and landAt disagree about where the
// edge runs.
double wave(double x, double base, int seed) { return base + 14 * std::sin(x / 57.0 + seed) + 6 * std::sin(x / 23.0 + 2 * seed); }

// Tests the edges from the top down and takes the first one below the point. At x = 0 the first
// edge is at 450 and the second near 827, so y = 455 falls in land 1.
int landAt(double x, double y) {
  for (int i = 0; i < 3; ++i)
    if (y < wave(x, kLands[i].bottom, i)) return i;
  return 3;
}

// The painting steps share one canvas in map pixels, so the order of the calls in paint decides
// what covers what.
class Landscape {
public:
  // The parameter has been moved from by the time the body runs, so the loop must read the member
  // road_.
  Landscape(int width, int height, std::vector<Stretch> road) : c_(width, height), road_(std::move(road)) {
    // Takes 25 points per stretch, 375 for the 15 stretches of a full map. The mark where two
    // stretches meet is stored twice, which is harmless: it changes no distance, and two equal
    // points never count as a river crossing.
    for (const Stretch& s : road_)
      for (int i = 0; i <= 24; ++i) trail_.push_back(s.at(i / 24.0));
  }

  // Callable only on a temporary or moved object, because it gives the canvas away and leaves
  // nothing to paint on again. The river must follow the ground, which would cover it, and the
  // trail comes last so that road and bridges lie over both.
  Canvas paint() && {
    paintGround();
    paintRiver();
    paintVolcano();
    scatterDecorations();
    paintTrail();
    return std::move(c_);
  }

private:
  cairo_t* cr() const { return c_.cr(); }
  double width() const { return c_.width(); }
  double height() const { return c_.height(); }

  // Measures to the nearest sampled point, not to the curve itself, so the result can be slightly
  // too large between samples. Without a road it returns 1e9, which callers read as far away.
  double distanceToRoad(double x, double y) const {
    double best = 1e9;
    for (const Pt& p : trail_) best = std::min(best, std::hypot(p.x - x, p.y - y));
    return best;
  }

  void paintGround() {
    // Each land from its top edge down to the bottom; the next one paints over from its edge.
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr(), 0, height());
      if (i == 0) {
        cairo_line_to(cr(), 0, 0);
        cairo_line_to(cr(), width(), 0);
      } else {
        // The width is a multiple of 32, as mapSize demands, so steps of 4 end exactly on the
        // right edge.
        for (double x = 0; x <= width(); x += 4) cairo_line_to(cr(), x, wave(x, kLands[i - 1].bottom, i - 1));
      }
      cairo_line_to(cr(), width(), height());
      cairo_close_path(cr());
      draw::fillFlat(cr(), hex(kLands[i].ground));
    }
    // The second argument of unit picks a separate stream for x, y and the two radii. Sharing one
    // number would line the dots up in a pattern.
    for (int i = 0; i < 2600; ++i) {
      const double x = unit(i, 1) * width(), y = unit(i, 2) * height();
      const int land = landAt(x, y);
      draw::ellipse(cr(), x, y, 1.5 + unit(i, 3) * 2, 1.0 + unit(i, 4) * 1.2);
      draw::fillFlat(cr(), hex(kLands[land].speckle), 0.55);
    }
    paintOrchardRows();
  }

  // Ploughed rows across the orchard, broken where the road runs.
  void paintOrchardRows() {
    // The first row is at 490, just clear of the river, whose edge line dips to 470 at most and
    // whose stroke adds about 17 more.
    for (double y = kLands[0].bottom + 40; y < kLands[1].bottom - 20; y += 26) {
      for (double x = 8; x < width() - 8; x += 6) {
        // The gap of 26 on either side is wider than the trail, which reaches 9 from its middle
        // line.
        if (landAt(x, y) != 1 || distanceToRoad(x, y) < 26) continue;
        cairo_rectangle(cr(), x, y, 4, 2.5);
        draw::fillFlat(cr(), hex(0x7aa838), 0.6);
      }
    }
  }

  void paintRiver() {
    // The line starts and ends 10 pixels outside the picture, so its flat ends do not show.
    cairo_move_to(cr(), -10, wave(-10, kLands[0].bottom, 0));
    for (double x = -10; x <= width() + 10; x += 4) cairo_line_to(cr(), x, wave(x, kLands[0].bottom, 0));
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_BUTT);
    setColor(cr(), hex(0x2f7fc0));
    cairo_set_line_width(cr(), 30);
    // Keeps the path for the narrower stroke that follows: 24 over 30 leaves a darker bank 3
    // pixels wide on each side.
    cairo_stroke_preserve(cr());
    setColor(cr(), hex(0x4ab0f0));
    cairo_set_line_width(cr(), 24);
    cairo_stroke(cr());
    for (int i = 0; i < 26; ++i) {
      // The spacing suits a map 480 wide: the last ripple starts from 10 + 25 * 18.5 = 472.5 plus
      // up to 6. The shift of at most 5 up or down keeps the ripples within the lighter water.
      const double x = 10 + i * 18.5 + unit(i, 9) * 6, y = wave(x, kLands[0].bottom, 0) + (unit(i, 10) - 0.5) * 10;
      cairo_move_to(cr(), x - 5, y);
      cairo_curve_to(cr(), x - 2, y - 3, x + 2, y + 3, x + 5, y);
      setColor(cr(), hex(0xffffff), 0.7);
      cairo_set_line_width(cr(), 1.6);
      cairo_stroke(cr());
    }
  }

  // The volcano at the end of the journey, its crater under the map's "yun" smoke.
  void paintVolcano() {
    // These positions are fixed: moving the smoke object in the map does not move the crater. The
    // foot lies 10 below the picture, so its outline stays out of sight. nearVolcano repeats the
    // area in its own numbers and has to change along with these.
    const double cx = 370, top = 1468, bottom = height() + 10;
    draw::polygon(cr(), {cx - 130, bottom, cx - 28, top, cx + 28, top, cx + 140, bottom});
    draw::fillOutlined(cr(), hex(0x5a3a30), 2.5);
    draw::polygon(cr(), {cx - 95, bottom, cx - 20, top + 8, cx - 4, top + 8, cx - 40, bottom});
    draw::fillFlat(cr(), hex(0x7a5044), 0.8);
    draw::ellipse(cr(), cx, top + 2, 30, 8);
    draw::fillOutlined(cr(), hex(0xff7020), 2.0);
    draw::glow(cr(), cx, top + 2, 40, hex(0xffa040), 0.45);
    // Both lava streams, left and right of the crater, are collected as one path and stroked
    // together after the loop.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr(), cx + side * 10, top + 8);
      cairo_curve_to(cr(), cx + side * 22, top + 50, cx + side * 8, top + 90, cx + side * 34, bottom);
    }
    setColor(cr(), hex(0xff6020));
    cairo_set_line_width(cr(), 5);
    cairo_stroke(cr());
  }

  // Leaves a margin around the cone, whose left foot is at x = 240 and whose crater is at y =
  // 1468.
  bool nearVolcano(double x, double y) const { return y > 1440 && x > 220; }

  void scatterDecorations() {
    // A jittered grid: one cell in three or so holds something of its land.
    constexpr double kCell = 38;
    // Counts skipped cells too, since the loop header advances it. Moving the road therefore adds
    // or removes decorations near it without reshuffling the others.
    int seed = 0;
    for (double gy = 60; gy < height() - 10; gy += kCell) {
      for (double gx = 10; gx < width() - 10; gx += kCell, ++seed) {
        const double x = gx + unit(seed, 5) * kCell, y = gy + unit(seed, 6) * kCell;
        // The first test lets about 42 cells in 100 through, and the others thin them out further.
        // The distance of 40 leaves room for the widest decoration, the dune, which reaches 18 to
        // each side.
        if (unit(seed, 7) > 0.42 || distanceToRoad(x, y) < 40 || nearVolcano(x, y)) continue;
        const int land = landAt(x, y);
        if (land == 0 && std::fabs(y - wave(x, kLands[0].bottom, 0)) < 34) continue;  // the river
        decorate(land, x, y, noise(seed, 8));
      }
    }
  }

  // The same number selects the kind and, for some kinds, the details. A pick of 7 gives a round
  // tree in land 0 (7 % 3 is 1) and a fruit tree in land 1 (7 % 4 is 3), with red fruit because 7
  // is odd.
  void decorate(int land, double x, double y, std::uint32_t pick) {
    switch (land) {
      case 0: pick % 3 == 0 ? flowers(x, y, pick) : pick % 3 == 1 ? roundTree(x, y) : bush(x, y); break;
      case 1: pick % 4 == 0 ? hayBale(x, y) : fruitTree(x, y, pick); break;
      case 2: pick % 3 == 0 ? dune(x, y) : pick % 3 == 1 ? cactus(x, y) : rock(x, y, 0xc8a878); break;
      default: pick % 2 == 0 ? lavaCrack(x, y, pick) : rock(x, y, 0x4a3a38); break;
    }
  }

  // Has to be drawn before the object it belongs to, or it would darken the object's foot.
  void shadow(double x, double y, double rx) {
    draw::ellipse(cr(), x, y, rx, rx * 0.35);
    draw::fillFlat(cr(), hex(0x000000), 0.18);
  }
  void roundTree(double x, double y) {
    shadow(x, y + 12, 12);
    cairo_rectangle(cr(), x - 2.5, y, 5, 12);
    draw::fillFlat(cr(), hex(0x7a4a20));
    draw::puff(cr(), x, y - 6, 13, 12, 5, 0.3);
    draw::fillOutlined(cr(), hex(0x3a9a30), 1.4);
  }
  void bush(double x, double y) {
    shadow(x, y + 6, 11);
    draw::puff(cr(), x, y, 12, 8, 5, 0.1);
    draw::fillOutlined(cr(), hex(0x50b040), 1.2);
  }
  void flowers(double x, double y, std::uint32_t pick) {
    for (int i = 0; i < 4; ++i) {
      // i % 2 and i / 2 turn the four counts into two columns and two rows.
      draw::star(cr(), x + (i % 2) * 9 - 4, y + (i / 2) * 8 - 4, 4, 2, 5, 0);
      draw::fillFlat(cr(), hex((pick + i) % 3 == 0 ? 0xffffff : (pick + i) % 3 == 1 ? 0xffe040 : 0xff80a0));
    }
  }
  void fruitTree(double x, double y, std::uint32_t pick) {
    shadow(x, y + 13, 13);
    cairo_rectangle(cr(), x - 3, y, 6, 13);
    draw::fillFlat(cr(), hex(0x8a5a28));
    draw::ellipse(cr(), x, y - 7, 15, 13);
    draw::fillOutlined(cr(), hex(0x2f8a2a), 1.4);
    const std::uint32_t fruit = pick % 2 ? 0xff4030 : 0xffa020;
    for (int i = 0; i < 5; ++i) {
      // The offsets 0 to 4 and 7 to 11 do not overlap, so a fruit's x and y come from different
      // numbers. The ranges, 9 to either side and 1 to 14 above y, keep the fruit centres inside
      // the crown.
      draw::ellipse(cr(), x - 9 + unit(pick, i) * 18, y - 14 + unit(pick, i + 7) * 13, 2.6, 2.6);
      draw::fillFlat(cr(), hex(fruit));
    }
  }
  void hayBale(double x, double y) {
    shadow(x, y + 8, 12);
    draw::roundRect(cr(), x - 11, y - 6, 22, 14, 4);
    draw::fillOutlined(cr(), hex(0xe8c050), 1.2);
    cairo_move_to(cr(), x - 11, y);
    cairo_line_to(cr(), x + 11, y);
    setColor(cr(), hex(0xb88a20));
    cairo_set_line_width(cr(), 1.2);
    cairo_stroke(cr());
  }
  void dune(double x, double y) {
    cairo_move_to(cr(), x - 18, y + 4);
    cairo_curve_to(cr(), x - 8, y - 8, x + 6, y - 8, x + 18, y + 4);
    cairo_close_path(cr());
    draw::fillFlat(cr(), hex(0xf8e4a8));
    // The curve is built a second time without closing it, so the outline follows the crest but
    // draws no line along the base.
    cairo_move_to(cr(), x - 18, y + 4);
    cairo_curve_to(cr(), x - 8, y - 8, x + 6, y - 8, x + 18, y + 4);
    setColor(cr(), hex(0xc8a060), 0.8);
    cairo_set_line_width(cr(), 1.4);
    cairo_stroke(cr());
  }
  void cactus(double x, double y) {
    shadow(x, y + 14, 9);
    draw::roundRect(cr(), x - 4, y - 14, 8, 28, 4);
    draw::fillOutlined(cr(), hex(0x4a9a40), 1.2);
    draw::roundRect(cr(), x - 12, y - 6, 6, 12, 3);
    draw::fillOutlined(cr(), hex(0x4a9a40), 1.2);
    draw::roundRect(cr(), x + 6, y - 10, 6, 10, 3);
    draw::fillOutlined(cr(), hex(0x4a9a40), 1.2);
  }
  void rock(double x, double y, std::uint32_t color) {
    shadow(x, y + 5, 10);
    draw::ellipse(cr(), x, y, 10, 7);
    draw::fillOutlined(cr(), hex(color), 1.2);
  }
  void lavaCrack(double x, double y, std::uint32_t pick) {
    // The crack's ends lie 12 from the centre on opposite sides, and the middle point sits 3 off
    // the line between them to bend it. With turn = 0 the points are (x - 12, y), (x, y - 3) and
    // (x + 12, y).
    const double turn = unit(pick, 3) * 2 * kPi;
    cairo_move_to(cr(), x - 12 * std::cos(turn), y - 12 * std::sin(turn));
    cairo_line_to(cr(), x + 3 * std::sin(turn), y - 3 * std::cos(turn));
    cairo_line_to(cr(), x + 12 * std::cos(turn), y + 12 * std::sin(turn));
    setColor(cr(), hex(0xff6020));
    cairo_set_line_width(cr(), 2.5);
    cairo_stroke(cr());
    draw::glow(cr(), x, y, 12, hex(0xff8030), 0.25);
  }

  // The whole road, walked or not, as a worn trail with footprints; the walked stretches are
  // laid over it in bright pictures by the map select.
  void paintTrail() {
    // Each stretch is stroked by itself, so round ends are needed to close the joints at the level
    // marks; paintRiver left the flat kind set.
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
    for (const Stretch& s : road_) {
      s.path(cr(), 0, 0);
      setColor(cr(), hex(0x6a4a20), 0.35);
      cairo_set_line_width(cr(), 18);
      cairo_stroke_preserve(cr());
      setColor(cr(), hex(0xd8b070), 0.8);
      cairo_set_line_width(cr(), 13);
      cairo_stroke_preserve(cr());
      // Round ends add half the line width at both ends of a dash, so 3 on and 9 off shows as
      // marks 6 long with gaps of 6.
      const double dashes[] = {3, 9};
      cairo_set_dash(cr(), dashes, 2, 0);
      setColor(cr(), hex(0x8a6a3a), 0.7);
      cairo_set_line_width(cr(), 3);
      cairo_stroke(cr());
      // The dash pattern stays in the context after the stroke. Left on, it would break up the
      // wide strokes of the next stretch and the outlines of the planks.
      cairo_set_dash(cr(), nullptr, 0, 0);
    }
    paintBridges();
  }

  // Planks where the road crosses the river.
  void paintBridges() {
    for (std::size_t i = 1; i < trail_.size(); ++i) {
      const Pt a = trail_[i - 1], b = trail_[i];
      // Despite their names, the flags tell whether a point lies above the river's middle line. A
      // bridge goes wherever two neighbouring samples differ, whichever way the road crosses.
      const bool aWet = a.y < wave(a.x, kLands[0].bottom, 0), bWet = b.y < wave(b.x, kLands[0].bottom, 0);
      if (aWet == bWet) continue;
      const double angle = std::atan2(b.y - a.y, b.x - a.x);
      cairo_save(cr());
      cairo_translate(cr(), (a.x + b.x) / 2, (a.y + b.y) / 2);
      // After this the x axis runs along the road, so the planks lie across it. Seven planks, 7
      // apart, cover -24 to 24, enough to span the 30-pixel river.
      cairo_rotate(cr(), angle);
      for (int p = -3; p <= 3; ++p) {
        cairo_rectangle(cr(), p * 7 - 3, -17, 6, 34);
        draw::fillOutlined(cr(), hex(0xa06a30), 1.2);
      }
      cairo_restore(cr());
    }
  }

  Canvas c_;
  std::vector<Stretch> road_;
  // Samples in road order; paintBridges relies on neighbouring entries being neighbours on the
  // road.
  std::vector<Pt> trail_;
};

// A file that cannot be opened gives an empty string. mapSize then finds no map element, so
// addChapterMap reports a missing file with its message about the size.
std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Map size in pixels from the map element's width, height and tile size.
bool mapSize(const std::string& map, int& width, int& height) {
  const std::regex mapPattern("<map\\b[^>]*>");
  std::smatch match;
  if (!std::regex_search(map, match, mapPattern)) return false;
  const std::string element = match.str();
  width = static_cast<int>(attribute(element, "width") * attribute(element, "tilewidth"));
  height = static_cast<int>(attribute(element, "height") * attribute(element, "tileheight"));
  // A missing attribute reads as 0 and fails here, as does a size that is not in whole tiles. A
  // map 15 tiles wide with 32-pixel tiles gives 480 and passes.
  return width > 0 && height > 0 && width % kTile == 0 && height % kTile == 0;
}

// A walked stretch of road, bright, in the rectangle of its "line" object.
Canvas roadPiece(const MapRect& area, const Stretch& stretch) {
  // Rounds to whole pixels and keeps at least one each way, so a tiny rectangle still makes a
  // valid canvas.
  Canvas c(std::max(1, static_cast<int>(std::lround(area.width))), std::max(1, static_cast<int>(std::lround(area.height))));
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  stretch.path(cr, area.x, area.y);
  setColor(cr, hex(0x8a5a20));
  // This is the width fitsIn leaves room for; a wider stroke could be cut off at the picture's
  // border.
  cairo_set_line_width(cr, 2 * kRoadHalfWidth);
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xf8d070));
  cairo_set_line_width(cr, 17);
  cairo_stroke_preserve(cr);
  const double dashes[] = {1, 14};
  cairo_set_dash(cr, dashes, 2, 0);
  setColor(cr, hex(0xffffff));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  return c;
}

void addChapterMap(AssetSet& assets, const std::string& sourceAssets) {
  const std::string path = sourceAssets + "/maps/xuanguan.tmx";
  const std::string map = readText(path);
  const auto roads = objectGroup(map, "line");
  const auto levels = objectGroup(map, "lv");
  int width = 0, height = 0;
  if (!mapSize(map, width, height)) return assets.fail(path + ": needs a size in whole 32-point tiles");
  // Adding 1 to the roads avoids subtracting from an unsigned count that may be 0. The objects are
  // paired by file order: "line" object k must belong to the stretch from mark k to mark k + 1, so
  // reordering either group in the editor breaks the match.
  if (levels.size() != kLevelCount || roads.size() + 1 != levels.size()) {
    return assets.fail(path + ": needs " + std::to_string(kLevelCount) +
                       " \"lv\" objects and one \"line\" object fewer (has " + std::to_string(levels.size()) + " and " +
                       std::to_string(roads.size()) + ")");
  }
  const std::vector<Stretch> road = journey(levels);
  // Each rectangle is checked just before its picture is written, so a bad one further down stops
  // the work after earlier pieces were already handed over. The file numbers start at 1: 1.png
  // joins levels 1 and 2.
  for (std::size_t k = 0; k < roads.size(); ++k) {
    if (!road[k].fitsIn(roads[k]))
      return assets.fail(path + ": \"line\" object " + std::to_string(k + 1) + " does not hold the road from level " +
                         std::to_string(k + 1) + " to " + std::to_string(k + 2) +
                         " (run tools/levelgen/make_chapter_map.py to refit it)");
    assets.writePicture("maps/UIMap/" + std::to_string(k + 1) + ".png", roadPiece(roads[k], road[k]));
  }
  // Comes after the checks, so the tileset is not written for a map whose road pieces do not fit.
  // The temporary is what allows the call to paint.
  writeTileset(assets, "maps/xuanguan_tiles.png", Landscape(width, height, road).paint(), kTile);
}

// The level mark every level button shows.
Canvas levelMark() {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  draw::ellipse(cr, 32, 50, 24, 9);
  draw::fillFlat(cr, hex(0x000000), 0.25);
  draw::ellipse(cr, 32, 34, 26, 24);
  draw::fillOutlined(cr, hex(0xff8a30), 2.0);
  draw::ellipse(cr, 32, 31, 20, 18);
  draw::fillOutlined(cr, hex(0xffd040), 1.5);
  screen::drawStar(cr, 32, 32, 14, true);
  return c;
}

Canvas starRating(int stars) {
  Canvas c(72, 28);
  // The centres are at 13, 36 and 59, with the middle star raised by 2. For a rating of 2 the last
  // argument is true, true, false.
  for (int i = 0; i < 3; ++i) screen::drawStar(c.cr(), 13 + i * 23, 15 - (i == 1 ? 2 : 0), 11, i < stars);
  return c;
}

Canvas ripple() {
  Canvas c(64, 64);
  cairo_arc(c.cr(), 32, 32, 26, 0, 2 * kPi);
  setColor(c.cr(), hex(0xfff080));
  cairo_set_line_width(c.cr(), 4);
  cairo_stroke(c.cr());
  return c;
}

// Volcano smoke, frame 1..12 of a loop: puffs rise from the bottom (the crater) and fade.
Canvas smoke(int frame) {
  Canvas c(80, 100);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 4; ++i) {
    // The four puffs are a quarter of the loop apart, and a 13th frame would equal the first, so
    // the loop has no jump. In frame 4 the first puff has t = 0.25.
    const double t = std::fmod((frame - 1) / 12.0 + i / 4.0, 1.0);
    const double y = 92 - t * 80, r = 8 + t * 14, x = 40 + std::sin(t * kPi * 2 + i) * 6;
    draw::puff(cr, x, y, r, r * 0.8, 5, t);
    // Opacity falls from 1 at the crater to about 0.27 at t = 11/12, the highest a puff gets
    // before it starts again at the bottom.
    draw::fillOutlined(cr, hex(0xd0c8c8), 1.2, 1.0 - t * 0.8);
  }
  return c;
}

// The pineapple on the map, frames 1..3 of a little hop.
Canvas pineapple(int frame) {
  Canvas c(60, 80);
  cairo_t* cr = c.cr();
  // The lift is subtracted from every y of the fruit but not from the shadow, so the shadow stays
  // on the ground while the pineapple hops.
  const double lift = frame == 2 ? 6 : frame == 3 ? 2 : 0;
  draw::ellipse(cr, 30, 74, 16, 4);
  draw::fillFlat(cr, hex(0x000000), 0.25);
  for (int i = -2; i <= 2; ++i) {
    // The leaves stand 5 apart at the base and 8 apart at the tips, which spreads them into a fan.
    // The body is drawn afterwards and covers their feet.
    draw::polygon(cr, {30 + i * 5.0 - 4, 32 - lift, 30 + i * 8.0, 6 - lift - (2 - std::abs(i)) * 4, 30 + i * 5.0 + 4, 32 - lift});
    draw::fillOutlined(cr, hex(0x40a030), 1.2);
  }
  draw::ellipse(cr, 30, 52 - lift, 18, 21);
  draw::fillOutlined(cr, hex(0xffc030), 1.8);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 14, 40 + i * 8 - lift);
    cairo_line_to(cr, 46, 48 + i * 8 - lift);
  }
  setColor(cr, hex(0xc88a10), 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  draw::eyes(cr, 30, 48 - lift, 14, 3.5, frame == 3 ? draw::Eyes::Happy : draw::Eyes::Round);
  draw::mouth(cr, 30, 58 - lift, 8, draw::Mouth::Smile);
  return c;
}

// Next-level mark: a bouncing flag, "go here".
Canvas nextLevelFlag() {
  Canvas c(56, 70);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 8, 6, 5, 60);
  draw::fillOutlined(cr, hex(0x8a5a30), 1.2);
  draw::polygon(cr, {13, 8, 52, 18, 13, 32});
  draw::fillOutlined(cr, hex(0xff4040), 1.5);
  draw::ellipse(cr, 10, 66, 10, 3);
  draw::fillFlat(cr, hex(0x000000), 0.25);
  return c;
}

// The wallet plate of the menus: the rolling digits sit in the dark slot.
Canvas goldPlate() {
  Canvas c(176, 60);
  screen::drawWalletPlate(c.cr(), 6, 2, 166, 40, hex(0x5a3010));
  return c;
}

Canvas chapterPlaque() {
  Canvas c(200, 70);
  screen::drawRibbon(c.cr(), 100, 35, 180, 52, hex(colors::kGreen), "第一章");
  return c;
}

Canvas menuBar() {
  Canvas c(480, 110);
  // The plate is larger than the canvas to the left, right and bottom, so only its top edge shows,
  // with the rounded corners almost entirely outside.
  draw::roundRect(c.cr(), -20, 10, 520, 120, 30);
  draw::fillOutlined(c.cr(), hex(colors::kWood), 2.0);
  return c;
}

}  // namespace

void addMapSelect(AssetSet& assets, const std::string& sourceAssets) {
  addChapterMap(assets, sourceAssets);
  assets.writePicture("maps/UIMap/star.png", levelMark());
  for (int stars = 1; stars <= 3; ++stars) assets.writePicture("Lv" + std::to_string(stars) + ".png", starRating(stars));
  assets.writePicture("maps/UIMap/d1.png", ripple());
  // Frames count from 1 in the file names as well as in smoke, which subtracts 1 to start its loop
  // at 0.
  for (int frame = 1; frame <= 12; ++frame) assets.writePicture("maps/UIMap/y" + std::to_string(frame) + ".png", smoke(frame));
  for (int frame = 1; frame <= 3; ++frame) assets.writePicture("maps/UIMap/lb" + std::to_string(frame) + ".png", pineapple(frame));
  assets.writePicture("maps/UIMap/meg.png", nextLevelFlag());
  assets.writePicture("ui/UI/UI_jinbibg.png", goldPlate());
  assets.writePicture("ui/UI/xuanguan_title.png", chapterPlaque());
  assets.writePicture("ui/UI/caidanbg.png", menuBar());
}

}  // namespace art
