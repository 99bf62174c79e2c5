// The ground of the level maps: one tileset per look (maps/scheme1/level_<look>.png), in the
// layout the level writer tools/levelgen/make_levels.py places: road pieces joined by the way
// enemies walk, ground, small decorations, the two door rings, a big tree and the black-hole mark.
#include <cmath>
#include <string>

#include "Draw.h"
#include "Families.h"
#include "Tilesets.h"

namespace art {
namespace {

using draw::kPi;

constexpr int kTile = 32, kColumns = 8, kRows = 6;

// Tile indices of the layout (reading order, 8 a row).
constexpr int kRoadFirst = 0;  // + joins: 1 up, 2 right, 4 down, 8 left
constexpr int kGroundFirst = 16;
enum Decor { Rock = 20, Bush = 21, FlowerPatch = 22, LookThing = 23, Tuft = 31 };
constexpr int kEntryRing = 24, kExitRing = 27;  // 3 x 3 blocks
constexpr int kBlackHoleMark = 30;
constexpr int kBigTree = 38;  // 2 x 2 block
constexpr int kUp = 1, kRight = 2, kDown = 4, kLeft = 8;

enum class Thing { Mushrooms, Pumpkin, Cactus, LavaCrack };

struct Look {
  const char* name;
  std::uint32_t ground, groundDark, groundLight;
  std::uint32_t road, roadEdge, roadPebble;
  std::uint32_t rock, bush, flower;
  std::uint32_t crown, fruit;  // fruit 0: none
  Thing thing;
};

// Levels 1-4, 5-8 and the gold map, 9-12, 13-16.
const Look kLooks[] = {
    {"meadow", 0x78c850, 0x66b444, 0x8ad860, 0xecd29a, 0xb89860, 0xc8ac78, 0xa0a0a8, 0x4aa838, 0xffe040,
     0x3a9a30, 0, Thing::Mushrooms},
    {"orchard", 0x5aa848, 0x4c963c, 0x6cba58, 0xc89a64, 0x8a6038, 0xa87c4c, 0x9a968c, 0x3e8a34, 0xff7080,
     0x2e8a2c, 0xe83830, Thing::Pumpkin},
    {"desert", 0xe6c884, 0xd6b470, 0xf2d898, 0xb4aca4, 0x7a7068, 0x968e86, 0xb08a68, 0x7aa040, 0xff9040,
     0x6a9a3a, 0, Thing::Cactus},
    {"ember", 0x6a5e64, 0x5a5056, 0x7c7076, 0xd2b48a, 0x8a6a48, 0xb09470, 0x4a4248, 0x5a6a3a, 0xff8030,
     0x3a3236, 0xff6a20, Thing::LavaCrack},
};

std::uint32_t noise(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// Small dots kept inside the tile, so that tiles side by side never cut one in half.
void speckle(cairo_t* cr, double x, double y, int seed, Rgb color, int count, double size, double alpha) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t n = noise(seed, i);
    draw::ellipse(cr, x + 4 + n % 24, y + 4 + (n >> 8) % 24, size, size * 0.7);
    draw::fillFlat(cr, color, alpha);
  }
}

void grassBlades(cairo_t* cr, double x, double y, Rgb color, int seed) {
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t n = noise(seed, i + 11);
    const double tx = x + 7 + n % 18, ty = y + 12 + (n >> 8) % 12;
    draw::polygon(cr, {tx - 4, ty + 5, tx - 2, ty - 4, tx, ty + 2, tx + 2, ty - 5, tx + 4, ty + 5});
    draw::fillFlat(cr, color);
  }
}

void ground(cairo_t* cr, const Look& look, int variant, double x, double y) {
  cairo_rectangle(cr, x, y, kTile, kTile);
  draw::fillFlat(cr, hex(look.ground));
  speckle(cr, x, y, 100 + variant, hex(look.groundDark), 5, 2, 0.8);
  switch (variant) {
    case 1: speckle(cr, x, y, 200, hex(look.groundLight), 6, 2.5, 0.9); break;
    case 2: grassBlades(cr, x, y, hex(look.groundDark), variant); break;
    case 3:
      for (int i = 0; i < 3; ++i) {
        const std::uint32_t n = noise(7, i);
        draw::star(cr, x + 7 + n % 18, y + 7 + (n >> 8) % 18, 3.5, 1.6, 5, 0);
        draw::fillFlat(cr, i % 2 ? hex(0xffffff) : hex(look.flower));
      }
      break;
    default: break;
  }
}

// A road piece: a band 22 pixels across with darker sides, from the centre to every side the
// road leaves by; pieces side by side meet band to band.
void road(cairo_t* cr, const Look& look, int joins, double x, double y) {
  ground(cr, look, 0, x, y);
  const double cx = x + kTile / 2.0, cy = y + kTile / 2.0;
  for (const auto& [half, colour] : {std::pair{13.0, look.roadEdge}, std::pair{11.0, look.road}}) {
    cairo_arc(cr, cx, cy, half, 0, 2 * kPi);
    draw::fillFlat(cr, hex(colour));
    if (joins & kUp) cairo_rectangle(cr, cx - half, y, 2 * half, kTile / 2.0);
    if (joins & kDown) cairo_rectangle(cr, cx - half, cy, 2 * half, kTile / 2.0);
    if (joins & kLeft) cairo_rectangle(cr, x, cy - half, kTile / 2.0, 2 * half);
    if (joins & kRight) cairo_rectangle(cr, cx, cy - half, kTile / 2.0, 2 * half);
    draw::fillFlat(cr, hex(colour));
  }
  // Pebbles and ruts near the middle of the band.
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t n = noise(300 + joins, i);
    draw::ellipse(cr, cx - 7 + n % 14, cy - 7 + (n >> 8) % 14, 1.6, 1.2);
    draw::fillFlat(cr, hex(look.roadPebble));
  }
}

void rock(cairo_t* cr, const Look& look, double x, double y) {
  draw::ellipse(cr, x + 16, y + 24, 10, 3);
  draw::fillFlat(cr, hex(0x000000), 0.2);
  draw::ellipse(cr, x + 16, y + 19, 9, 7);
  draw::fillOutlined(cr, hex(look.rock), 1.2);
}

void bush(cairo_t* cr, const Look& look, double x, double y, bool flowers) {
  draw::puff(cr, x + 16, y + 18, 10, 7, 5, 0.2);
  draw::fillOutlined(cr, hex(look.bush), 1.0);
  if (!flowers) return;
  for (int i = 0; i < 3; ++i) {
    draw::ellipse(cr, x + 10 + i * 6, y + 15 + (i % 2) * 5, 2.2, 2.2);
    draw::fillFlat(cr, hex(look.flower));
  }
}

void lookThing(cairo_t* cr, const Look& look, double x, double y) {
  switch (look.thing) {
    case Thing::Mushrooms:  // one big spotted toadstool
      draw::roundRect(cr, x + 13, y + 17, 6, 10, 2);
      draw::fillOutlined(cr, hex(0xfff0e0), 1.0);
      cairo_arc(cr, x + 16, y + 18, 9, kPi, 2 * kPi);
      draw::fillOutlined(cr, hex(0xe84040), 1.2);
      for (const auto& [sx, sy] : {std::pair{11.5, 15.0}, std::pair{16.0, 12.0}, std::pair{20.5, 15.5}}) {
        draw::ellipse(cr, x + sx, y + sy, 1.6, 1.3);
        draw::fillFlat(cr, hex(0xffffff));
      }
      break;
    case Thing::Pumpkin:
      draw::ellipse(cr, x + 16, y + 19, 9, 7);
      draw::fillOutlined(cr, hex(0xf08a20), 1.2);
      cairo_rectangle(cr, x + 15, y + 9, 3, 5);
      draw::fillFlat(cr, hex(0x4a7a20));
      break;
    case Thing::Cactus:
      draw::limb(cr, x + 16, y + 27, x + 16, y + 7, 7, hex(0x4a9a3a));
      draw::curveLimb(cr, x + 16, y + 18, x + 9, y + 18, x + 9, y + 11, 4, hex(0x4a9a3a));
      draw::curveLimb(cr, x + 16, y + 20, x + 23, y + 20, x + 23, y + 13, 4, hex(0x4a9a3a));
      break;
    case Thing::LavaCrack:
      cairo_move_to(cr, x + 5, y + 9);
      cairo_line_to(cr, x + 14, y + 15);
      cairo_line_to(cr, x + 12, y + 22);
      cairo_line_to(cr, x + 26, y + 26);
      setColor(cr, hex(look.fruit));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
  }
}

void tuft(cairo_t* cr, const Look& look, double x, double y) { grassBlades(cr, x, y, hex(look.bush), 31); }

// Where enemies step in (purple) or come out (blue): a glowing ring over a dark hollow, drawn
// whole across its 3 x 3 block and centred on the block's middle tile.
void doorRing(cairo_t* cr, double x, double y, bool entry) {
  const Rgb ring = hex(entry ? 0x9a48e8 : 0x40c8f0), glow = hex(entry ? 0xd8a0ff : 0xb0f4ff);
  const double cx = x + 48, cy = y + 48;
  draw::glow(cr, cx, cy, 46, ring, 0.45);
  draw::ellipse(cr, cx, cy, 33, 33);
  draw::fillOutlined(cr, ring, 2.0);
  draw::ellipse(cr, cx, cy, 24, 24);
  draw::fillFlat(cr, hex(entry ? 0x2a1040 : 0x0a3040));
  // Three arms of a swirl: turning inwards for the way in, outwards for the way out.
  for (int arm = 0; arm < 3; ++arm) {
    const double a = arm * 2 * kPi / 3;
    const double turn = entry ? 1.6 : -1.6;
    cairo_move_to(cr, cx + 21 * std::cos(a), cy + 21 * std::sin(a));
    cairo_curve_to(cr, cx + 16 * std::cos(a + turn * 0.4), cy + 16 * std::sin(a + turn * 0.4),
                   cx + 9 * std::cos(a + turn * 0.8), cy + 9 * std::sin(a + turn * 0.8), cx + 3 * std::cos(a + turn),
                   cy + 3 * std::sin(a + turn));
    setColor(cr, glow, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  draw::sparkle(cr, cx + 18, cy - 20, 6, glow);
}

void bigTree(cairo_t* cr, const Look& look, double x, double y) {
  draw::ellipse(cr, x + 32, y + 56, 20, 6);
  draw::fillFlat(cr, hex(0x000000), 0.22);
  cairo_rectangle(cr, x + 28, y + 36, 8, 20);
  draw::fillOutlined(cr, hex(0x7a4a20), 1.2);
  draw::puff(cr, x + 32, y + 26, 24, 20, 7, 0.35);
  draw::fillOutlined(cr, hex(look.crown), 1.5);
  draw::shine(cr, x + 24, y + 16, 9, 5, 0.25);
  if (!look.fruit) return;
  for (int i = 0; i < 5; ++i) {
    const std::uint32_t n = noise(41, i);
    draw::ellipse(cr, x + 16 + n % 32, y + 14 + (n >> 8) % 22, 2.8, 2.8);
    draw::fillOutlined(cr, hex(look.fruit), 0.8);
  }
}

// Only the tile-layer editor sees it: the layer that marks black-hole ground is hidden in game.
void blackHoleMark(cairo_t* cr, double x, double y) {
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, x + 2 + i * 8, y + 30);
    cairo_line_to(cr, x + 2 + i * 8 + 6, y + 2);
  }
  setColor(cr, hex(0x4040ff), 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

double columnX(int index) { return (index % kColumns) * kTile; }
double rowY(int index) { return (index / kColumns) * kTile; }

Canvas tileset(const Look& look) {
  Canvas c(kTile * kColumns, kTile * kRows);
  cairo_t* cr = c.cr();
  for (int joins = 0; joins < 16; ++joins)
    road(cr, look, joins, columnX(kRoadFirst + joins), rowY(kRoadFirst + joins));
  for (int variant = 0; variant < 4; ++variant)
    ground(cr, look, variant, columnX(kGroundFirst + variant), rowY(kGroundFirst + variant));
  rock(cr, look, columnX(Rock), rowY(Rock));
  bush(cr, look, columnX(Bush), rowY(Bush), false);
  bush(cr, look, columnX(FlowerPatch), rowY(FlowerPatch), true);
  lookThing(cr, look, columnX(LookThing), rowY(LookThing));
  tuft(cr, look, columnX(Tuft), rowY(Tuft));
  doorRing(cr, columnX(kEntryRing), rowY(kEntryRing), true);
  doorRing(cr, columnX(kExitRing), rowY(kExitRing), false);
  blackHoleMark(cr, columnX(kBlackHoleMark), rowY(kBlackHoleMark));
  bigTree(cr, look, columnX(kBigTree), rowY(kBigTree));
  return c;
}

}  // namespace

void addLevelGround(AssetSet& assets) {
  for (const Look& look : kLooks)
    writeTileset(assets, std::string("maps/scheme1/level_") + look.name + ".png", tileset(look), kTile);
}

}  // namespace art
