// Things that fly over, mark or decorate the map: birds and what they carry, diamonds and their
// glow, road arrows, ink, the black hole, spawn stars, sunbeams and the doors enemies pass through.
#include <cmath>

#include "Draw.h"
#include "Families.h"
#include "Fx.h"
#include "Shapes.h"

namespace art {
namespace {

// Paints map effects and overlays in code and files them in an AssetSet under fixed sheet and
// picture names. addMarkers drives it all: it passes the rows of the effect tables to addFx one at
// a time, then adds the stills made by rays, inkDrop, starMarker and render. Some images go out
// both as a sheet frame and as a picture of their own, so both copies have to be drawn with the
// same arguments.
const char* const kFlyersSheet = "gears/gears03.plist";
const char* const kFlyersPack = "gears/gear_anim03.xml";
const char* const kMarkersSheet = "gears/gears04.plist";
const char* const kMarkersPack = "gears/gear_anim04.xml";
const char* const kDropsSheet = "dropitems/dropitems.plist";

// The two integers after the pattern are the first frame number and the frame count: ink_anim
// starts at 2 with 5 frames, giving ink_anim2.png to ink_anim6.png. Number 1 belongs to the drop
// that addMarkers adds separately.
const FxAnimation kFlyers[] = {
    {"flybird_anim", "flybird_anim%d.png", 1, 4, 64, 48, 0.08, fx::bird, 0x50a0e0, 0xffa020},
    {"dimand_anim", "diamond%02d.png", 1, 4, 36, 36, 0.12, fx::gem, 0x40d0ff, 0xffffff},
    {"road_sign_anim", "road_sign%02d.png", 1, 4, 44, 52, 0.12, fx::arrow, 0xffe040, 0xff9020},
    {"ink_anim", "ink_anim%d.png", 2, 5, 220, 220, 0.05, fx::inkBlot, 0x141018, 0x141018},
};

// Two rows share the door_anim numbering so that two painters can fill one run: swirl makes 01 to
// 03, swirlClosing goes on with 04 and 05. A new count in the first row moves the second row's
// start and the frame list of door_appear_anim.
const FxAnimation kMarkers[] = {
    {"heidong_anim", "heidong_anim%02d.png", 1, 4, 100, 100, 0.08, fx::blackHole, 0x7a40d0, 0x30a0ff},
    {"star_rotate_anim", "star_rotate%02d.png", 1, 6, 44, 44, 0.07, fx::spinStar, 0xffd020, 0xffffff},
    {"star_wave_anim", "star_wave%02d.png", 1, 4, 44, 44, 0.1, fx::waveStar, 0xffd020, 0xffffff},
    {"star_xuanzhuan_anim", "star_xuanzhuan%02d.png", 1, 6, 44, 44, 0.05, fx::spinStar, 0xffe860, 0xff8020},
    {"door_disappear_anim", "door_anim%02d.png", 1, 3, 72, 72, 0.09, fx::swirl, 0x9040e0, 0x40e0ff},
    {"", "door_anim%02d.png", 4, 2, 72, 72, 0, fx::swirlClosing, 0x9040e0, 0x40e0ff},
};

// Pictures a bird carries, hanging below it.
const Picture kCarried[] = {
    {"bird_coin.png", 28, 30, {{Prim::Line, {14, 0, 14, 8, 1.5}, 0x6a4a20}, {Prim::Oval, {14, 19, 11, 10}, 0xc89040},
                               {Prim::Text, {14, 20, 10}, 0xffe040, "S"}}},
    {"bird_bomb.png", 28, 30, {{Prim::Line, {14, 0, 14, 8, 1.5}, 0x6a4a20}, {Prim::Oval, {14, 19, 11, 10}, 0x303038},
                               {Prim::Star, {21, 9, 4, 1.5, 5}, 0xffa020}, {Prim::Shine, {10, 15, 3, 2}, 0}}},
    {"bird_diamond.png", 28, 30, {{Prim::Line, {14, 0, 14, 8, 1.5}, 0x6a4a20},
                                  {Prim::Poly, {4, 14, 9, 9, 19, 9, 24, 14, 14, 28}, 0x40d0ff},
                                  {Prim::Shine, {11, 13, 3, 2}, 0}}},
};

// Each ray is a triangle 0.24 radians wide with its tip at the centre. Twelve rays stand about
// 0.52 radians apart, so the gaps are slightly wider than the rays; from 27 rays on they would
// overlap.
Canvas rays(int size, std::uint32_t color, int count, double alpha) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double h = size / 2.0;
  for (int i = 0; i < count; ++i) {
    const double a = i * 2 * draw::kPi / count;
    cairo_move_to(cr, h, h);
    cairo_line_to(cr, h + std::cos(a - 0.12) * h, h + std::sin(a - 0.12) * h);
    cairo_line_to(cr, h + std::cos(a + 0.12) * h, h + std::sin(a + 0.12) * h);
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(h, h, 0, h, h, h);
  const Rgb rgb = hex(color);
  cairo_pattern_add_color_stop_rgba(p, 0, rgb.r, rgb.g, rgb.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, rgb.r, rgb.g, rgb.b, 0);
  cairo_set_source(cr, p);
  // Filling all the triangles as one path keeps the alpha from adding up where they meet.
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this drops only the local one.
  cairo_pattern_destroy(p);
  return c;
}

Canvas inkDrop() {
  Canvas c(40, 56);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 20, 2);
  cairo_curve_to(cr, 34, 26, 36, 40, 20, 52);
  cairo_curve_to(cr, 4, 40, 6, 26, 20, 2);
  draw::fillOutlined(cr, hex(0x141018), 1.0);
  draw::shine(cr, 15, 36, 3, 6, 0.35);
  return c;
}

// Repeats the painter, size and colours of star_rotate_anim, so the still matches the animated
// star.
Canvas starMarker() {
  Canvas c(44, 44);
  fx::spinStar(c.cr(), 44, 44, 0, {hex(0xffd020), hex(0xffffff)});
  return c;
}

}  // namespace

void addMarkers(AssetSet& assets) {
  for (const auto& flyer : kFlyers) addFx(assets, kFlyersSheet, kFlyersPack, flyer);
  assets.addFrame(kFlyersSheet, "ink_anim1.png", inkDrop());
  assets.addFrame(kFlyersSheet, "diamond_light_bg.png", rays(110, 0xfff0a0, 12, 0.7));
  assets.addFrame(kFlyersSheet, "diamond_light_fg.png", rays(80, 0xffffff, 8, 0.8));
  assets.writePicture("diamond_light_bg.png", rays(110, 0xfff0a0, 12, 0.7));
  assets.writePicture("diamond_light_fg.png", rays(80, 0xffffff, 8, 0.8));

  for (const auto& marker : kMarkers) addFx(assets, kMarkersSheet, kMarkersPack, marker);
  // An enemy coming out of a door plays the door closing: the swirl at its widest, then shrinking.
  assets.addAnimation(kMarkersPack, {"door_appear_anim", 0.09, {"door_anim03.png", "door_anim04.png", "door_anim05.png"}});
  assets.writePicture("start0.png", starMarker());
  assets.addFrame(kMarkersSheet, "sunchine_bg.png", rays(120, 0xfff4b0, 16, 0.35));
  assets.addFrame(kMarkersSheet, "sunchine_forground.png", rays(220, 0xfff8d0, 7, 0.45));

  for (const auto& picture : kCarried) {
    assets.writePicture(picture.name, render(picture));
    assets.addFrame(kDropsSheet, picture.name, render(picture));
  }
}

}  // namespace art
