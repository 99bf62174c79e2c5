/*
 * Draws the building blocks of the game's screens: boards, buttons, icons, ribbons, captions,
 * coins, stars and role faces. The draw functions paint onto a context the caller owns, while the
 * functions that return a Canvas make one of the right size and call them. The write functions
 * render a control three times, as normal, pressed and disabled, and store the pictures under one
 * base name. The look works through two things that must agree within a control: lookColor picks
 * the colour, and a small downward shift moves the body and its label when pressed.
 */
#include "ScreenKit.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"
#include "StrokeFont.h"

namespace art::screen {
namespace {

using draw::kPi;

const Rgb kWhite{1, 1, 1};

// The weights add up to 1 and give the perceived brightness. It is then squeezed into 0.1 to 0.9,
// so that black becomes dark grey and white light grey, and shading and outlines remain visible on
// a disabled control.
Rgb greyOf(Rgb c) {
  const double grey = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  return {grey * 0.8 + 0.1, grey * 0.8 + 0.1, grey * 0.8 + 0.1};
}

// The common source for the colour of a control in each state; body and caption outline both use
// it, so they change together.
Rgb lookColor(Rgb color, Look look) {
  if (look == Look::Disabled) return greyOf(color);
  if (look == Look::Pressed) return shade(color, 0.82);
  return color;
}

// Strokes the path the caller has just built and uses it up. Line caps, joins, colour and width
// stay set on the context afterwards.
void strokeWhite(cairo_t* cr, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, kWhite);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

// The bottom 6 pixels belong to the shadow: the rim ends at y + h - 6, and the face subtracts the
// same 6, so its border is equally wide on all sides.
void drawBoard(cairo_t* cr, double x, double y, double w, double h, Rgb face, Rgb rim, double radius) {
  // Drop shadow, rim, face, inner line, gloss.
  draw::roundRect(cr, x + 3, y + 6, w - 6, h - 6, radius);
  draw::fillFlat(cr, {0, 0, 0}, 0.3);
  draw::roundRect(cr, x + 2, y + 2, w - 4, h - 8, radius);
  draw::fillOutlined(cr, rim, 2.0);
  // An eighth of the shorter side, at most 14: a board of 200 x 80 gets 10, and from 112 on it
  // stays at 14. The radius below shrinks along with it but not under 4.
  const double inset = std::min(14.0, std::min(w, h) / 8);
  draw::roundRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset - 6, std::max(4.0, radius - inset / 2));
  draw::fillOutlined(cr, face, 1.5);
  draw::roundRect(cr, x + inset + 6, y + inset + 4, w - 2 * inset - 12, std::min(28.0, (h - 2 * inset) / 5), 10);
  draw::fillFlat(cr, kWhite, 0.18);
}

Canvas board(int w, int h, Rgb face, Rgb rim) {
  Canvas c(w, h);
  drawBoard(c.cr(), 0, 0, w, h, face, rim);
  return c;
}

// A dark slab lies under the coloured body and shows as a lip at the bottom. Normally the body
// ends 6 pixels above the slab; pressed, it sinks by 3 and half of the lip disappears, which reads
// as the button going down.
void drawButtonBody(cairo_t* cr, double x, double y, double w, double h, Rgb color, Look look) {
  const Rgb c = lookColor(color, look);
  const double sink = look == Look::Pressed ? 3 : 0;
  draw::roundRect(cr, x + 2, y + 5, w - 4, h - 6, (h - 6) / 2);
  draw::fillFlat(cr, shade(c, 0.45), 1.0);
  draw::roundRect(cr, x + 2, y + 2 + sink, w - 4, h - 9, (h - 9) / 2);
  draw::fillOutlined(cr, c, 2.0);
  draw::roundRect(cr, x + h * 0.3, y + 6 + sink, w - h * 0.6, (h - 9) * 0.32, (h - 9) * 0.16);
  draw::fillFlat(cr, kWhite, look == Look::Disabled ? 0.15 : 0.35);
}

Canvas captionButton(int w, int h, Rgb color, const std::string& caption, Look look, double textSize) {
  Canvas c(w, h);
  drawButtonBody(c.cr(), 0, 0, w, h, color, look);
  CaptionStyle style;
  // A size of zero or less means automatic: half the body height, so h = 69 gives 30.
  style.size = textSize > 0 ? textSize : (h - 9) * 0.5;
  const double room = w - h * 0.5;
  const double width = captionWidth(caption, style);
  // One proportional step is enough, because the width grows with the size: a caption of 200 in a
  // room of 150 is set at 0.75 of its size. The outline width is computed after this so that it
  // suits the final size.
  if (width > room) style.size *= room / width;
  style.outline = shade(lookColor(color, look), 0.35);
  style.outlineWidth = std::max(2.0, style.size / 9);
  if (look == Look::Disabled) style.fill = hex(0xe0e0e0);
  // The 3 pixels match the sink in drawButtonBody; change both together or the caption slides off
  // the pressed body.
  drawCaption(c.cr(), caption, w / 2.0, (h - 7) / 2.0 + (look == Look::Pressed ? 3 : 0), style);
  return c;
}

// A base of "ok" yields ok.png, ok_p.png for pressed and ok_d.png for disabled. The size and the
// caption are the same for all three, so the pictures can replace each other without a shift.
void writeCaptionButton(AssetSet& assets, const std::string& base, int w, int h, std::uint32_t color,
                        const std::string& caption, double textSize) {
  assets.writePicture(base + ".png", captionButton(w, h, hex(color), caption, Look::Normal, textSize));
  assets.writePicture(base + "_p.png", captionButton(w, h, hex(color), caption, Look::Pressed, textSize));
  assets.writePicture(base + "_d.png", captionButton(w, h, hex(color), caption, Look::Disabled, textSize));
}

// Symbols are laid out around (cx, cy) in units of r, so they scale freely. The line width alone
// has a floor: below r = 12.5 it stays at 2.5 so that thin strokes don't vanish.
void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double r) {
  const double lw = std::max(2.5, r * 0.2);
  // Drops a path left by the caller, which would otherwise be filled or stroked with the symbol.
  cairo_new_path(cr);
  switch (symbol) {
    case Symbol::Sound:
    case Symbol::SoundOff:
      draw::polygon(cr, {cx - r * 0.75, cy - r * 0.3, cx - r * 0.4, cy - r * 0.3, cx, cy - r * 0.7, cx, cy + r * 0.7,
                         cx - r * 0.4, cy + r * 0.3, cx - r * 0.75, cy + r * 0.3});
      draw::fillFlat(cr, kWhite);
      if (symbol == Symbol::Sound) {
        for (int i = 1; i <= 2; ++i) {
          // Without a new sub-path cairo would join the end of the first sound wave to the start
          // of the second with a straight line.
          cairo_new_sub_path(cr);
          cairo_arc(cr, cx + r * 0.05, cy, r * 0.32 * i, -kPi / 4, kPi / 4);
        }
        strokeWhite(cr, lw * 0.8);
      } else {
        cairo_move_to(cr, cx + r * 0.25, cy - r * 0.35);
        cairo_line_to(cr, cx + r * 0.85, cy + r * 0.35);
        cairo_move_to(cr, cx + r * 0.85, cy - r * 0.35);
        cairo_line_to(cr, cx + r * 0.25, cy + r * 0.35);
        strokeWhite(cr, lw * 0.8);
      }
      break;
    case Symbol::Trophy:
      cairo_move_to(cr, cx - r * 0.55, cy - r * 0.65);
      cairo_line_to(cr, cx + r * 0.55, cy - r * 0.65);
      cairo_curve_to(cr, cx + r * 0.55, cy + r * 0.05, cx + r * 0.2, cy + r * 0.2, cx, cy + r * 0.2);
      cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.2, cx - r * 0.55, cy + r * 0.05, cx - r * 0.55, cy - r * 0.65);
      draw::fillFlat(cr, kWhite);
      cairo_rectangle(cr, cx - r * 0.1, cy + r * 0.15, r * 0.2, r * 0.35);
      cairo_rectangle(cr, cx - r * 0.4, cy + r * 0.5, r * 0.8, r * 0.18);
      draw::fillFlat(cr, kWhite);
      // The handles are half circles open towards the bowl: the left one spans pi / 2 to 3 pi / 2,
      // the right one -pi / 2 to pi / 2. The sub-path between them prevents a line across the cup.
      cairo_arc(cr, cx - r * 0.55, cy - r * 0.35, r * 0.25, kPi / 2, 3 * kPi / 2);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + r * 0.55, cy - r * 0.35, r * 0.25, -kPi / 2, kPi / 2);
      strokeWhite(cr, lw * 0.6);
      break;
    case Symbol::More:
      for (int i = 0; i < 4; ++i) {
        // i % 2 selects the column and i / 2 the row, giving a grid of two by two tiles that share
        // one fill.
        draw::roundRect(cr, cx + (i % 2 ? 0.08 : -0.62) * r, cy + (i / 2 ? 0.08 : -0.62) * r, r * 0.54, r * 0.54,
                        r * 0.12);
      }
      draw::fillFlat(cr, kWhite);
      break;
    case Symbol::Help:
      // The arc starts at the left, passes over the top and stops at the lower right; the line
      // then leads back to the middle as the stem of the question mark.
      cairo_arc(cr, cx, cy - r * 0.3, r * 0.35, -kPi, kPi * 0.4);
      cairo_line_to(cr, cx, cy + r * 0.25);
      strokeWhite(cr, lw);
      draw::ellipse(cr, cx, cy + r * 0.62, lw * 0.6, lw * 0.6);
      draw::fillFlat(cr, kWhite);
      break;
    case Symbol::About:
      draw::ellipse(cr, cx, cy - r * 0.55, lw * 0.65, lw * 0.65);
      draw::fillFlat(cr, kWhite);
      cairo_move_to(cr, cx, cy - r * 0.15);
      cairo_line_to(cr, cx, cy + r * 0.65);
      strokeWhite(cr, lw * 1.1);
      break;
    case Symbol::Settings:
      draw::star(cr, cx, cy, r * 0.8, r * 0.6, 8, 0.0);
      draw::fillFlat(cr, kWhite);
      // The hub is painted in a fixed dark grey, not cut out, so it doesn't take on the colour of
      // the button behind it.
      draw::ellipse(cr, cx, cy, r * 0.28, r * 0.28);
      draw::fillFlat(cr, {0.3, 0.3, 0.35});
      break;
    case Symbol::Pause:
      draw::roundRect(cr, cx - r * 0.5, cy - r * 0.6, r * 0.33, r * 1.2, r * 0.1);
      draw::roundRect(cr, cx + r * 0.17, cy - r * 0.6, r * 0.33, r * 1.2, r * 0.1);
      draw::fillFlat(cr, kWhite);
      break;
    case Symbol::Exit:
      draw::roundRect(cr, cx - r * 0.6, cy - r * 0.7, r * 0.7, r * 1.4, r * 0.08);
      strokeWhite(cr, lw * 0.7);
      cairo_move_to(cr, cx - r * 0.1, cy);
      cairo_line_to(cr, cx + r * 0.7, cy);
      cairo_move_to(cr, cx + r * 0.4, cy - r * 0.3);
      cairo_line_to(cr, cx + r * 0.7, cy);
      cairo_line_to(cr, cx + r * 0.4, cy + r * 0.3);
      strokeWhite(cr, lw);
      break;
    case Symbol::Back:
      cairo_move_to(cr, cx + r * 0.6, cy);
      cairo_line_to(cr, cx - r * 0.5, cy);
      cairo_move_to(cr, cx - r * 0.1, cy - r * 0.45);
      cairo_line_to(cr, cx - r * 0.55, cy);
      cairo_line_to(cr, cx - r * 0.1, cy + r * 0.45);
      strokeWhite(cr, lw * 1.2);
      break;
    case Symbol::Tick:
      cairo_move_to(cr, cx - r * 0.6, cy);
      cairo_line_to(cr, cx - r * 0.15, cy + r * 0.45);
      cairo_line_to(cr, cx + r * 0.65, cy - r * 0.5);
      strokeWhite(cr, lw * 1.3);
      break;
    case Symbol::Cross:
      cairo_move_to(cr, cx - r * 0.5, cy - r * 0.5);
      cairo_line_to(cr, cx + r * 0.5, cy + r * 0.5);
      cairo_move_to(cr, cx + r * 0.5, cy - r * 0.5);
      cairo_line_to(cr, cx - r * 0.5, cy + r * 0.5);
      strokeWhite(cr, lw * 1.3);
      break;
    case Symbol::Replay:
      // The arc covers 306 degrees, from -54 to 252, which leaves a gap at the top. The arrowhead
      // is placed over its start at the upper right.
      cairo_arc(cr, cx, cy, r * 0.55, -kPi * 0.3, kPi * 1.4);
      strokeWhite(cr, lw);
      draw::polygon(cr, {cx + r * 0.2, cy - r * 0.75, cx + r * 0.75, cy - r * 0.55, cx + r * 0.35, cy - r * 0.1});
      draw::fillFlat(cr, kWhite);
      break;
    case Symbol::Home:
      draw::polygon(cr, {cx, cy - r * 0.75, cx + r * 0.75, cy - r * 0.05, cx + r * 0.5, cy - r * 0.05, cx + r * 0.5,
                         cy + r * 0.65, cx - r * 0.5, cy + r * 0.65, cx - r * 0.5, cy - r * 0.05, cx - r * 0.75,
                         cy - r * 0.05});
      draw::fillFlat(cr, kWhite);
      break;
  }
}

// Returns the radius of the body, which roundIcon needs to size the symbol: size 64 gives 28. The
// darker disc sits 3 pixels lower and forms the lip; a pressed body covers 2 of them.
double drawRoundBody(cairo_t* cr, int size, Rgb color, Look look) {
  const Rgb body = lookColor(color, look);
  const double r = size / 2.0 - 4, sink = look == Look::Pressed ? 2 : 0;
  draw::ellipse(cr, size / 2.0, size / 2.0 + 2, r, r);
  draw::fillFlat(cr, shade(body, 0.45));
  draw::ellipse(cr, size / 2.0, size / 2.0 - 1 + sink, r, r);
  draw::fillOutlined(cr, body, 2.0);
  draw::shine(cr, size / 2.0 - r * 0.25, size / 2.0 - r * 0.55 + sink, r * 0.5, r * 0.22, 0.4);
  return r;
}

Canvas roundIcon(int size, Rgb color, Symbol symbol, Look look) {
  Canvas c(size, size);
  // This sink repeats the value used inside drawRoundBody, and the symbol must move by the same
  // amount as the disc.
  const double r = drawRoundBody(c.cr(), size, color, look), sink = look == Look::Pressed ? 2 : 0;
  drawSymbol(c.cr(), symbol, size / 2.0, size / 2.0 + sink, r * 0.62);
  return c;
}

// Uses the same suffixes as writeCaptionButton, so icons and caption buttons can be loaded by one
// naming rule.
void writeRoundIcon(AssetSet& assets, const std::string& base, int size, std::uint32_t color, Symbol symbol) {
  assets.writePicture(base + ".png", roundIcon(size, hex(color), symbol, Look::Normal));
  assets.writePicture(base + "_p.png", roundIcon(size, hex(color), symbol, Look::Pressed));
  assets.writePicture(base + "_d.png", roundIcon(size, hex(color), symbol, Look::Disabled));
}

// The tails are painted first, in a darker shade, so that the band covers their inner ends and
// they seem to be folded behind it.
void drawRibbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb color, const std::string& caption) {
  const double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2, tail = h * 0.6;
  // Folded tails behind the band.
  draw::polygon(cr, {x0 - tail * 0.2, y0 + h * 0.25, x0 + tail, y0 + h * 0.25, x0 + tail, y1 + h * 0.2, x0 - tail * 0.2,
                     y1 + h * 0.2, x0 + tail * 0.4, (y0 + y1) / 2 + h * 0.22});
  draw::fillOutlined(cr, shade(color, 0.7), 1.5);
  draw::polygon(cr, {x1 + tail * 0.2, y0 + h * 0.25, x1 - tail, y0 + h * 0.25, x1 - tail, y1 + h * 0.2, x1 + tail * 0.2,
                     y1 + h * 0.2, x1 - tail * 0.4, (y0 + y1) / 2 + h * 0.22});
  draw::fillOutlined(cr, shade(color, 0.7), 1.5);
  cairo_move_to(cr, x0 + tail * 0.6, y0);
  // Both long edges arch upwards by the same 0.15 h in their control points, so the band keeps its
  // thickness along the curve. The caption is placed 0.1 h above the centre to suit the arch.
  cairo_curve_to(cr, cx - w * 0.2, y0 - h * 0.15, cx + w * 0.2, y0 - h * 0.15, x1 - tail * 0.6, y0);
  cairo_line_to(cr, x1 - tail * 0.6, y1 - h * 0.1);
  cairo_curve_to(cr, cx + w * 0.2, y1 - h * 0.25, cx - w * 0.2, y1 - h * 0.25, x0 + tail * 0.6, y1 - h * 0.1);
  cairo_close_path(cr);
  draw::fillOutlined(cr, color, 2.0);
  CaptionStyle style;
  style.size = h * 0.5;
  // The caption may use what the tails leave free: w = 300 and h = 50 give 300 - 60 - 10 = 230. w
  // has to be larger than 1.2 h + 10, or the room, and with it the shrunken text size, is no
  // longer positive.
  const double room = w - 2 * tail - 10, width = captionWidth(caption, style);
  if (width > room) style.size *= room / width;
  style.outline = shade(color, 0.35);
  style.outlineWidth = std::max(2.0, style.size / 8);
  drawCaption(cr, caption, cx, cy - h * 0.1, style);
}

Canvas ribbon(int w, int h, Rgb color, const std::string& caption) {
  Canvas c(w, h);
  // The ribbon is made narrower than the canvas because the tails stick out beyond the width
  // passed to drawRibbon.
  drawRibbon(c.cr(), w / 2.0, h / 2.0, w - h * 0.3, h * 0.72, color, caption);
  return c;
}

// Unlike captionButton and drawRibbon this doesn't shrink the text; the caller has to choose a
// size that fits into w.
Canvas captionPicture(int w, int h, const std::string& caption, const CaptionStyle& style) {
  Canvas c(w, h);
  drawCaption(c.cr(), caption, w / 2.0, h / 2.0, style);
  return c;
}

// Outline widths follow the radius but have lower limits, so a coin with r below 10 keeps a rim of
// 1 pixel. Sizes are relative to r, which lets one function serve large coins and small counters.
void drawCoin(cairo_t* cr, double cx, double cy, double r) {
  draw::ellipse(cr, cx, cy, r, r);
  draw::fillOutlined(cr, hex(0xffc828), std::max(1.0, r * 0.1));
  draw::ellipse(cr, cx, cy, r * 0.66, r * 0.66);
  draw::fillOutlined(cr, hex(0xffe070), std::max(0.8, r * 0.06));
  draw::star(cr, cx, cy, r * 0.42, r * 0.18, 5, 0);
  draw::fillFlat(cr, hex(0xe8a010));
  draw::shine(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.15);
}

// The lighter inner facets share their top and bottom points with the outer shape, which gives the
// cut look without separate outlines.
void drawDiamond(cairo_t* cr, double cx, double cy, double r) {
  draw::polygon(cr, {cx - r, cy - r * 0.3, cx - r * 0.5, cy - r * 0.8, cx + r * 0.5, cy - r * 0.8, cx + r, cy - r * 0.3,
                     cx, cy + r * 0.9});
  draw::fillOutlined(cr, hex(0x40d0ff), std::max(1.0, r * 0.08));
  draw::polygon(cr, {cx - r * 0.5, cy - r * 0.3, cx, cy - r * 0.8, cx + r * 0.5, cy - r * 0.3, cx, cy + r * 0.9});
  draw::fillFlat(cr, hex(0xa0f0ff), 0.7);
  draw::sparkle(cr, cx + r * 0.55, cy - r * 0.7, r * 0.4, kWhite);
}

// Both variants have the same outer shape, so an earned star covers an empty one exactly. The
// inner star is shifted up and left as a highlight when filled, and down as a dark hollow when
// not.
void drawStar(cairo_t* cr, double cx, double cy, double r, bool filled) {
  draw::star(cr, cx, cy, r, r * 0.5, 5, 0);
  if (filled) {
    draw::fillOutlined(cr, hex(0xffd230), std::max(1.5, r * 0.08));
    draw::star(cr, cx - r * 0.05, cy - r * 0.08, r * 0.55, r * 0.27, 5, 0);
    draw::fillFlat(cr, hex(0xfff4a0), 0.7);
  } else {
    draw::fillOutlined(cr, hex(0x6a5040), std::max(1.5, r * 0.08));
    draw::star(cr, cx, cy + r * 0.05, r * 0.7, r * 0.35, 5, 0);
    draw::fillFlat(cr, hex(0x3a2a20), 0.6);
  }
}

// Call it with no path pending, because whatever is there would be filled along with the rays. The
// gradient runs from alpha near the centre to fully transparent at r, so the rays have no hard
// end.
void drawRays(cairo_t* cr, double cx, double cy, double r, int count, Rgb c, double alpha) {
  cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0);
  for (int i = 0; i < count; ++i) {
    // A ray takes half of its share of the circle and leaves the other half free: with 12 rays
    // they start 30 degrees apart and are 15 degrees wide.
    const double a0 = i * 2 * kPi / count, a1 = a0 + kPi / count;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  // The context holds its own reference to the pattern after cairo_set_source, so this releases
  // just ours.
  cairo_pattern_destroy(fade);
}

// Draws the empty box alone; tickMark supplies the tick as a separate picture.
Canvas tickBox(int size, Look look) {
  Canvas c(size, size);
  draw::roundRect(c.cr(), 3, 3, size - 6, size - 6, size / 5.0);
  draw::fillOutlined(c.cr(), look == Look::Disabled ? hex(0x9a9aa0) : look == Look::Pressed ? hex(0xe0e0e0) : kWhite, 2.0);
  return c;
}

Canvas tickMark(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  // The points are laid out on a grid of 48, so size 96 doubles them all, line widths included.
  const double unit = size / 48.0;
  cairo_move_to(cr, 9 * unit, 24 * unit);
  cairo_line_to(cr, 20 * unit, 36 * unit);
  cairo_line_to(cr, 41 * unit, 8 * unit);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The dark edge is 11 units wide under a green line of 6, which leaves a border of 2.5 units on
  // each side.
  draw::strokeEdged(cr, hex(0x40d040), 6 * unit, hex(0x105010), 11 * unit);
  return c;
}

void drawDoneMark(cairo_t* cr, double cx, double cy, double r) {
  draw::ellipse(cr, cx, cy, r, r);
  draw::fillOutlined(cr, hex(0x40c040), 2.0);
  drawSymbol(cr, Symbol::Tick, cx, cy, r * 0.7);
}

void drawNumberSlot(cairo_t* cr, double x, double y, double w, double h) {
  draw::roundRect(cr, x, y, w, h, h / 2);
  draw::fillFlat(cr, hex(0x5a3a1a), 0.85);
}

// The coin fills the round left end, so the number field starts one plate height in. A plate of
// 200 x 40 gets a field 146 wide, ending 14 before the right edge; w must be more than 1.35 h for
// a field to remain.
void drawWalletPlate(cairo_t* cr, double x, double y, double w, double h, Rgb wood) {
  draw::roundRect(cr, x, y, w, h, h / 2);
  draw::fillOutlined(cr, wood, 2.0);
  draw::roundRect(cr, x + h, y + h * 0.1, w - h * 1.35, h * 0.75, h * 0.3);
  draw::fillFlat(cr, hex(0x1a0c04), 0.85);
  drawCoin(cr, x + h / 2, y + h / 2, h / 2 - 1);
}

void drawTimesTwo(cairo_t* cr, double cx, double cy, double height) {
  TextStyle style;
  style.height = height;
  style.fill = hex(0xfff060);
  style.outline = hex(0x8a2000);
  // The outline grows with the text but stays at 2.5 or more, which holds up to a height of about
  // 27.
  style.outlineWidth = std::max(2.5, height * 0.09);
  drawText(cr, "X2", cx, cy, style);
}

namespace {

// The parts of a face that differ by data alone; features with a shape of their own are drawn in
// roleExtras.
struct RoleLook {
  std::uint32_t skin, cheek;
  draw::Eyes eyes;
  draw::Mouth mouth;
};

// The index is the role number, and the cases in roleExtras follow the same order. A new or moved
// role has to be changed in both places, or faces get the wrong extras.
const RoleLook kRoles[kRoleCount] = {
    {0xffa8c4, 0xff7aa0, draw::Eyes::Round, draw::Mouth::Smile},  // baobao
    {0xc8843c, 0x8a5424, draw::Eyes::Sleepy, draw::Mouth::Teeth},  // dapang
    {0xffcc30, 0xffa000, draw::Eyes::Shades, draw::Mouth::Smile},  // tuhao
    {0x8ad86a, 0x5aa83a, draw::Eyes::Happy, draw::Mouth::Open},  // afei
    {0xff6a3a, 0xc83a1a, draw::Eyes::Angry, draw::Mouth::Teeth},  // baolong
    {0x9ee0ff, 0x5ab0e0, draw::Eyes::Round, draw::Mouth::Wavy},  // bingbing
    {0xc08aff, 0x8a5ae0, draw::Eyes::Happy, draw::Mouth::Smile},  // jingjing
};

// What sets each role apart, drawn before (behind) or after the face.
void roleExtras(cairo_t* cr, int role, double cx, double cy, double r, bool behind, Rgb skin) {
  // Called twice for an open face, before and after it is painted. Each role reacts to one of the
  // two passes, so its extra appears once, either behind the head or on top.
  switch (role) {
    case 0:  // a curl of hair
      if (!behind) {
        cairo_arc(cr, cx + r * 0.1, cy - r * 1.0, r * 0.18, kPi * 0.5, kPi * 2.2);
        setColor(cr, draw::outlineOf(skin));
        cairo_set_line_width(cr, std::max(1.5, r * 0.08));
        cairo_stroke(cr);
      }
      break;
    case 1:  // headband
      if (!behind) {
        cairo_save(cr);
        // The same ellipse as the head in drawRoleFace. Clipping to it makes the straight band end
        // at the curve of the head; the restore lifts the clip again, which would otherwise cut
        // off later drawing.
        draw::ellipse(cr, cx, cy, r, r * 0.92);
        cairo_clip(cr);
        cairo_rectangle(cr, cx - r, cy - r * 0.72, 2 * r, r * 0.26);
        draw::fillOutlined(cr, hex(0xe03030), 1.2);
        cairo_restore(cr);
      }
      break;
    case 2:  // crown
      if (!behind) {
        draw::polygon(cr, {cx - r * 0.5, cy - r * 0.8, cx - r * 0.55, cy - r * 1.25, cx - r * 0.25, cy - r * 1.0, cx,
                           cy - r * 1.35, cx + r * 0.25, cy - r * 1.0, cx + r * 0.55, cy - r * 1.25, cx + r * 0.5,
                           cy - r * 0.8});
        draw::fillOutlined(cr, hex(0xffe040), 1.2);
      }
      break;
    case 3:  // wings
      if (behind) {
        for (int side = -1; side <= 1; side += 2) {
          draw::ellipse(cr, cx + side * r * 1.0, cy - r * 0.2, r * 0.45, r * 0.28);
          draw::fillOutlined(cr, hex(0xffffff), 1.2);
        }
      }
      break;
    case 4:  // horns
      if (behind) {
        for (int side = -1; side <= 1; side += 2) {
          draw::polygon(cr, {cx + side * r * 0.35, cy - r * 0.7, cx + side * r * 0.75, cy - r * 1.3, cx + side * r * 0.7,
                             cy - r * 0.55});
          draw::fillOutlined(cr, hex(0xfff0c0), 1.2);
        }
      }
      break;
    case 5:  // ice spikes
      if (behind) {
        for (int i = -2; i <= 2; ++i) {
          const double x = cx + i * r * 0.32;
          // Even positions are taller, 1.3 r against 1.2 r, so the row alternates. The test also
          // works for negative i, since -1 % 2 is -1 and counts as true.
          draw::polygon(cr, {x - r * 0.15, cy - r * 0.8, x, cy - r * (1.2 + (i % 2 ? 0 : 0.1)), x + r * 0.15, cy - r * 0.8});
          draw::fillOutlined(cr, hex(0xe0f8ff), 1.0);
        }
      }
      break;
    case 6:  // sparkles
      if (!behind) {
        draw::sparkle(cr, cx + r * 0.85, cy - r * 0.8, r * 0.3, hex(0xffffff));
        draw::sparkle(cr, cx - r * 0.9, cy + r * 0.5, r * 0.2, hex(0xfff0ff));
      }
      break;
    default:
      break;
  }
}

}  // namespace

// Paints from back to front: rear extras, head, cheeks, eyes, mouth, front extras. A role outside
// the table draws nothing, which also protects the array access below.
void drawRoleFace(cairo_t* cr, int role, double cx, double cy, double r, bool locked) {
  if (role < 0 || role >= kRoleCount) return;
  const RoleLook& look = kRoles[role];
  const Rgb skin = locked ? hex(0x4a4a58) : hex(look.skin);
  cairo_new_path(cr);
  // The rear pass runs for locked roles too, so wings, horns and spikes still show around the grey
  // head.
  roleExtras(cr, role, cx, cy, r, true, skin);
  draw::ellipse(cr, cx, cy, r, r * 0.92);
  draw::fillOutlined(cr, skin, std::max(1.5, r * 0.06));
  if (locked) {
    // A padlock over the silhouette.
    cairo_arc(cr, cx, cy - r * 0.05, r * 0.28, kPi, 2 * kPi);
    setColor(cr, hex(0xd0d0d8));
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    // The body of the lock begins at the height where the shackle ends, so the two join without a
    // gap.
    draw::roundRect(cr, cx - r * 0.42, cy - r * 0.05, r * 0.84, r * 0.6, r * 0.1);
    draw::fillOutlined(cr, hex(0xd8b040), 1.5);
    draw::ellipse(cr, cx, cy + r * 0.22, r * 0.08, r * 0.1);
    draw::fillFlat(cr, hex(0x3a2a10));
    // Leaves before the face and the front pass, so a locked role shows neither its expression nor
    // extras such as the crown or headband.
    return;
  }
  draw::shine(cr, cx - r * 0.4, cy - r * 0.5, r * 0.32, r * 0.16);
  for (int side = -1; side <= 1; side += 2) {
    draw::ellipse(cr, cx + side * r * 0.55, cy + r * 0.25, r * 0.16, r * 0.1);
    draw::fillFlat(cr, hex(look.cheek), 0.7);
  }
  draw::eyes(cr, cx, cy - r * 0.1, r * 0.7, r * 0.16, look.eyes);
  draw::mouth(cr, cx, cy + r * 0.35, r * 0.5, look.mouth);
  roleExtras(cr, role, cx, cy, r, false, skin);
}

}  // namespace art::screen
