// The chapter map: the tileset of maps/xuanguan.tmx, the road pieces between the level marks
// (drawn to fit the map's "line" and "lv" objects, so the map can be edited and the road
// follows), the level mark, star ratings, ripples, the volcano smoke, the pineapple, the gold
// plate and the chapter plaque.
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

constexpr int kTile = 32, kTileColumns = 8, kTileRows = 5;
constexpr int kLevelCount = 16;

// Tile ids of the tileset, in image order (row-major, 8 per row).
enum Tile {
  Grass, GrassTufts, Flowers, DarkGrass, Tree, Rock, Sand, Ash,
  Water, WaterWave, GrassEdge, FlowerBush, Mushrooms, AshCrack, SandShell, Stump,
};
constexpr int kVolcanoFirst = 16;  // 3 x 3 tiles at columns 0..2 of rows 2..4
constexpr int kPondFirst = 19;     // 2 x 2 tiles at columns 3..4 of rows 2..3

std::uint32_t noise(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

void speckle(cairo_t* cr, double x, double y, int seed, std::uint32_t color, int count, double size) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t n = noise(seed, i);
    draw::ellipse(cr, x + 3 + n % 26, y + 3 + (n >> 8) % 26, size, size * 0.7);
    draw::fillFlat(cr, hex(color), 0.6);
  }
}

void groundTile(cairo_t* cr, double x, double y, std::uint32_t color) {
  cairo_rectangle(cr, x, y, kTile, kTile);
  draw::fillFlat(cr, hex(color));
}

void drawTile(cairo_t* cr, int id, double x, double y) {
  switch (id) {
    case Grass: groundTile(cr, x, y, 0x78c850); speckle(cr, x, y, id, 0x68b840, 5, 2); break;
    case GrassTufts:
      groundTile(cr, x, y, 0x78c850);
      for (int i = 0; i < 3; ++i) {
        const double tx = x + 6 + i * 9, ty = y + 12 + (i % 2) * 8;
        draw::polygon(cr, {tx - 4, ty + 6, tx - 2, ty - 4, tx, ty + 2, tx + 2, ty - 5, tx + 4, ty + 6});
        draw::fillFlat(cr, hex(0x4a9a30));
      }
      break;
    case Flowers:
      groundTile(cr, x, y, 0x78c850);
      for (int i = 0; i < 3; ++i) {
        const std::uint32_t n = noise(7, i);
        draw::star(cr, x + 6 + n % 20, y + 6 + (n >> 8) % 20, 4, 2, 5, 0);
        draw::fillFlat(cr, hex(i % 2 ? 0xffffff : 0xffe040));
      }
      break;
    case DarkGrass: groundTile(cr, x, y, 0x68b844); speckle(cr, x, y, id, 0x58a838, 6, 2.5); break;
    case Tree:
      groundTile(cr, x, y, 0x78c850);
      draw::ellipse(cr, x + 16, y + 27, 10, 4);
      draw::fillFlat(cr, hex(0x000000), 0.2);
      cairo_rectangle(cr, x + 14, y + 18, 4, 9);
      draw::fillFlat(cr, hex(0x7a4a20));
      draw::puff(cr, x + 16, y + 13, 11, 10, 5, 0.3);
      draw::fillOutlined(cr, hex(0x3a9a30), 1.2);
      break;
    case Rock:
      groundTile(cr, x, y, 0x78c850);
      draw::ellipse(cr, x + 16, y + 19, 9, 7);
      draw::fillOutlined(cr, hex(0xa0a0a8), 1.2);
      break;
    case Sand: groundTile(cr, x, y, 0xf0d890); speckle(cr, x, y, id, 0xd8c070, 5, 1.5); break;
    case Ash: groundTile(cr, x, y, 0x8a7a78); speckle(cr, x, y, id, 0x6a5a58, 6, 2.0); break;
    case Water:
    case WaterWave:
      groundTile(cr, x, y, 0x4ab0f0);
      if (id == WaterWave) {
        cairo_move_to(cr, x + 6, y + 16);
        cairo_curve_to(cr, x + 11, y + 11, x + 16, y + 21, x + 26, y + 16);
        setColor(cr, hex(0xffffff), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      break;
    case GrassEdge: groundTile(cr, x, y, 0x78c850); cairo_rectangle(cr, x, y + 24, kTile, 8); draw::fillFlat(cr, hex(0x4ab0f0)); break;
    case FlowerBush:
      groundTile(cr, x, y, 0x78c850);
      draw::puff(cr, x + 16, y + 18, 11, 8, 5, 0.1);
      draw::fillOutlined(cr, hex(0x50b040), 1.0);
      for (int i = 0; i < 3; ++i) {
        draw::ellipse(cr, x + 10 + i * 6, y + 15 + (i % 2) * 5, 2.5, 2.5);
        draw::fillFlat(cr, hex(0xff6080));
      }
      break;
    case Mushrooms:
      groundTile(cr, x, y, 0x78c850);
      for (int i = 0; i < 2; ++i) {
        const double mx = x + 10 + i * 12, my = y + 18 - i * 4;
        cairo_rectangle(cr, mx - 2, my, 4, 6);
        draw::fillFlat(cr, hex(0xfff0e0));
        cairo_arc(cr, mx, my, 6, kPi, 2 * kPi);
        draw::fillOutlined(cr, hex(0xe84040), 1.0);
      }
      break;
    case AshCrack:
      groundTile(cr, x, y, 0x8a7a78);
      cairo_move_to(cr, x + 4, y + 10);
      cairo_line_to(cr, x + 14, y + 16);
      cairo_line_to(cr, x + 12, y + 24);
      cairo_line_to(cr, x + 26, y + 28);
      setColor(cr, hex(0xff6020));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    case SandShell:
      groundTile(cr, x, y, 0xf0d890);
      draw::ellipse(cr, x + 16, y + 16, 5, 4);
      draw::fillOutlined(cr, hex(0xffb0a0), 1.0);
      break;
    case Stump:
      groundTile(cr, x, y, 0x78c850);
      draw::ellipse(cr, x + 16, y + 18, 8, 5);
      draw::fillOutlined(cr, hex(0xa06a30), 1.2);
      break;
    default: break;
  }
}

// Multi-tile pieces are drawn whole over their block of the tileset, on their ground.
void drawVolcano(cairo_t* cr, double x, double y) {
  for (int i = 0; i < 9; ++i) drawTile(cr, Ash, x + (i % 3) * kTile, y + (i / 3) * kTile);
  draw::polygon(cr, {x + 4, y + 94, x + 34, y + 12, x + 62, y + 12, x + 92, y + 94});
  draw::fillOutlined(cr, hex(0x7a5040), 2.0);
  draw::ellipse(cr, x + 48, y + 13, 15, 5);
  draw::fillOutlined(cr, hex(0xff7020), 1.5);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, x + 48 + side * 8, y + 16);
    cairo_curve_to(cr, x + 48 + side * 12, y + 40, x + 48 + side * 6, y + 55, x + 48 + side * 16, y + 75);
  }
  setColor(cr, hex(0xff6020));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void drawPond(cairo_t* cr, double x, double y) {
  for (int i = 0; i < 4; ++i) drawTile(cr, Grass, x + (i % 2) * kTile, y + (i / 2) * kTile);
  draw::ellipse(cr, x + 32, y + 32, 29, 26);
  draw::fillOutlined(cr, hex(0x4ab0f0), 2.0);
  draw::ellipse(cr, x + 24, y + 24, 8, 3);
  draw::fillFlat(cr, hex(0xffffff), 0.5);
  draw::ellipse(cr, x + 42, y + 40, 6, 4);
  draw::fillOutlined(cr, hex(0x50c040), 1.0);
}

Canvas tileset() {
  Canvas c(kTile * kTileColumns, kTile * kTileRows);
  for (int id = 0; id < 16; ++id) drawTile(c.cr(), id, (id % kTileColumns) * kTile, (id / kTileColumns) * kTile);
  drawVolcano(c.cr(), (kVolcanoFirst % kTileColumns) * kTile, (kVolcanoFirst / kTileColumns) * kTile);
  drawPond(c.cr(), (kPondFirst % kTileColumns) * kTile, (kPondFirst / kTileColumns) * kTile);
  return c;
}

// Object rectangles as the editor stores them: x, y of the top-left corner, y down.
struct MapRect {
  double x = 0, y = 0, width = 0, height = 0;
  double midX() const { return x + width / 2; }
  double midY() const { return y + height / 2; }
};

double attribute(const std::string& element, const char* name) {
  const std::regex pattern(std::string("\\b") + name + "=\"([-+0-9.eE]+)\"");
  std::smatch match;
  return std::regex_search(element, match, pattern) ? std::stod(match[1]) : 0.0;
}

// The objects of one object group in file order; empty when the group is missing.
std::vector<MapRect> objectGroup(const std::string& map, const std::string& group) {
  std::vector<MapRect> rects;
  const std::regex groupPattern("<objectgroup[^>]*name=\"" + group + "\"[^>]*>([\\s\\S]*?)</objectgroup>");
  std::smatch groupMatch;
  if (!std::regex_search(map, groupMatch, groupPattern)) return rects;
  const std::string body = groupMatch[1];
  const std::regex objectPattern("<object\\b[^>]*>");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), objectPattern); it != std::sregex_iterator(); ++it) {
    const std::string element = it->str();
    rects.push_back({attribute(element, "x"), attribute(element, "y"), attribute(element, "width"),
                     attribute(element, "height")});
  }
  return rects;
}

// Road piece: a sandy trail with stepping dots from one level mark to the next, in the
// rectangle of its "line" object.
Canvas roadPiece(const MapRect& area, const MapRect& from, const MapRect& to) {
  Canvas c(std::max(1, static_cast<int>(std::lround(area.width))), std::max(1, static_cast<int>(std::lround(area.height))));
  cairo_t* cr = c.cr();
  const double x0 = from.midX() - area.x, y0 = from.midY() - area.y, x1 = to.midX() - area.x, y1 = to.midY() - area.y;
  // A gentle S-bend so the road does not look ruled.
  const double bend = 0.18 * ((x1 - x0) >= 0 ? 1 : -1);
  const double cx0 = x0 + (x1 - x0) * 0.33 - (y1 - y0) * bend, cy0 = y0 + (y1 - y0) * 0.33 + (x1 - x0) * bend;
  const double cx1 = x0 + (x1 - x0) * 0.66 + (y1 - y0) * bend, cy1 = y0 + (y1 - y0) * 0.66 - (x1 - x0) * bend;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, cx0, cy0, cx1, cy1, x1, y1);
  setColor(cr, hex(0x8a5a20));
  cairo_set_line_width(cr, 18);
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xf0c870));
  cairo_set_line_width(cr, 13);
  cairo_stroke_preserve(cr);
  const double dashes[] = {1, 14};
  cairo_set_dash(cr, dashes, 2, 0);
  setColor(cr, hex(0xffffff));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  return c;
}

void addRoads(AssetSet& assets, const std::string& sourceAssets) {
  const std::string path = sourceAssets + "/maps/xuanguan.tmx";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const auto roads = objectGroup(text.str(), "line");
  const auto levels = objectGroup(text.str(), "lv");
  if (levels.size() != kLevelCount || roads.size() + 1 != levels.size()) {
    assets.fail(path + ": needs " + std::to_string(kLevelCount) + " \"lv\" objects and one \"line\" object fewer (has " +
                std::to_string(levels.size()) + " and " + std::to_string(roads.size()) + ")");
    return;
  }
  for (std::size_t k = 0; k < roads.size(); ++k) {
    assets.writePicture("maps/UIMap/" + std::to_string(k + 1) + ".png", roadPiece(roads[k], levels[k], levels[k + 1]));
  }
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
    const double t = std::fmod((frame - 1) / 12.0 + i / 4.0, 1.0);
    const double y = 92 - t * 80, r = 8 + t * 14, x = 40 + std::sin(t * kPi * 2 + i) * 6;
    draw::puff(cr, x, y, r, r * 0.8, 5, t);
    draw::fillOutlined(cr, hex(0xd0c8c8), 1.2, 1.0 - t * 0.8);
  }
  return c;
}

// The pineapple on the map, frames 1..3 of a little hop.
Canvas pineapple(int frame) {
  Canvas c(60, 80);
  cairo_t* cr = c.cr();
  const double lift = frame == 2 ? 6 : frame == 3 ? 2 : 0;
  draw::ellipse(cr, 30, 74, 16, 4);
  draw::fillFlat(cr, hex(0x000000), 0.25);
  for (int i = -2; i <= 2; ++i) {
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
  draw::roundRect(c.cr(), -20, 10, 520, 120, 30);
  draw::fillOutlined(c.cr(), hex(colors::kWood), 2.0);
  return c;
}

}  // namespace

void addMapSelect(AssetSet& assets, const std::string& sourceAssets) {
  writeTileset(assets, "maps/xuanguan_tiles.png", tileset(), kTile);
  addRoads(assets, sourceAssets);
  assets.writePicture("maps/UIMap/star.png", levelMark());
  for (int stars = 1; stars <= 3; ++stars) assets.writePicture("Lv" + std::to_string(stars) + ".png", starRating(stars));
  assets.writePicture("maps/UIMap/d1.png", ripple());
  for (int frame = 1; frame <= 12; ++frame) assets.writePicture("maps/UIMap/y" + std::to_string(frame) + ".png", smoke(frame));
  for (int frame = 1; frame <= 3; ++frame) assets.writePicture("maps/UIMap/lb" + std::to_string(frame) + ".png", pineapple(frame));
  assets.writePicture("maps/UIMap/meg.png", nextLevelFlag());
  assets.writePicture("ui/UI/UI_jinbibg.png", goldPlate());
  assets.writePicture("ui/UI/xuanguan_title.png", chapterPlaque());
  assets.writePicture("ui/UI/caidanbg.png", menuBar());
}

}  // namespace art
