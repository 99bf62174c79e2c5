// Pictures the level shows around the world: the red flash of a hurt Vorn, the combo banner and
// number plate, drifting clouds, banners, the reward coins and notes, the crystal's prize.
#include "Draw.h"
#include "Families.h"
#include "Shapes.h"

namespace art {
namespace {

using P = Prim;

// The table is a function-local static, built on the first call and returned by reference, so the
// reference stays valid for the rest of the run. Rows give file name, width, height and shapes.
// The banners list the dark plate before the smaller light one, as in "lianji.png": 348 x 64, then
// 328 x 48, set in by 10 and 8 pixels.
const std::vector<Picture>& levelPictures() {
  static const std::vector<Picture> table = {
      {"lianji.png", 360, 84, {{P::Rect, {6, 10, 348, 64, 30}, 0xff8a20}, {P::Rect, {16, 18, 328, 48, 24}, 0xffb040},
                               {P::Text, {180, 42, 34}, 0xffffff, "COMBO"}, {P::Star, {40, 42, 16, 7, 5}, 0xfff060},
                               {P::Star, {320, 42, 16, 7, 5}, 0xfff060}}},
      {"fonts/attack_num_bg.png", 120, 52, {{P::Star, {34, 26, 25, 16, 10}, 0xff5020},
                                           {P::Text, {72, 26, 22}, 0xfff060, "HITS"}}},
      {"fonts/x2.png", 48, 34, {{P::Text, {24, 17, 26}, 0xffe040, "x2"}}},
      {"fonts/get_gold_bg.png", 84, 36, {{P::Rect, {2, 4, 80, 28, 12}, 0x6a3a10}, {P::Oval, {16, 18, 9, 9}, 0xffc828}}},
      {"cloud.png", 160, 76, {{P::Cloud, {80, 40, 74, 32, 8}, 0xffffff}}},
      {"gears/gear_clear_up.png", 320, 96, {{P::Rect, {4, 8, 312, 80, 36}, 0x30a050}, {P::Rect, {14, 16, 292, 64, 30}, 0x50c870},
                                            {P::Text, {160, 48, 36}, 0xffffff, "ALL CLEAR"}}},
      {"last_wave.png", 340, 96, {{P::Rect, {4, 8, 332, 80, 36}, 0xc02030}, {P::Rect, {14, 16, 312, 64, 30}, 0xe84040},
                                  {P::Text, {170, 48, 34}, 0xffffff, "FINAL WAVE"}}},
      {"ui/gold.png", 30, 30, {{P::Oval, {15, 15, 13, 13}, 0xffc828}, {P::Oval, {15, 15, 8, 8}, 0xffe070},
                               {P::Shine, {10, 9, 4, 2}, 0}}},
      {"ui/dia.png", 30, 30, {{P::Poly, {2, 11, 8, 4, 22, 4, 28, 11, 15, 28}, 0x40d0ff}, {P::Shine, {11, 9, 4, 2}, 0}}},
      {"ui/add.png", 26, 26, {{P::Text, {13, 13, 22}, 0x70ff70, "+"}}},
      {"Icon-72.png", 72, 72, {{P::Rect, {2, 2, 68, 68, 14}, 0x3a2a6a}, {P::Poly, {10, 28, 22, 14, 50, 14, 62, 28, 36, 62}, 0x60e0ff},
                               {P::Poly, {22, 28, 36, 14, 50, 28, 36, 62}, 0xa0f0ff}, {P::Star, {56, 16, 8, 2.5, 4}, 0xffffff}}},
  };
  return table;
}

// The red flash over the whole screen: clear in the middle, red at the edges.
Canvas redFlash() {
  Canvas c(480, 800);
  // The gradient starts 180 pixels from the centre and ends at 520, beyond the corners, which are
  // about 466 away. A corner therefore gets (466 - 180) / 340 * 0.75, about 0.63 opacity, and the
  // middle of a side edge only about 0.13. Inside 180 the first stop carries on, so the centre
  // stays clear.
  cairo_pattern_t* p = cairo_pattern_create_radial(240, 400, 180, 240, 400, 520);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0, 0, 0.75);
  cairo_set_source(c.cr(), p);
  cairo_paint(c.cr());
  // The context holds its own reference to the pattern, so this releases only the one from
  // creation; without it the pattern would leak.
  cairo_pattern_destroy(p);
  return c;
}

}  // namespace

void addLevelPictures(AssetSet& assets) {
  // The flash goes separately because it is a gradient painted straight on a canvas, not a row of
  // shapes.
  for (const auto& picture : levelPictures()) assets.writePicture(picture.name, render(picture));
  assets.writePicture("damage.png", redFlash());
}

}  // namespace art
