// The level HUD around the world: the game_ui sheet (pause, tool icons, wave plate, booster
// glows), the ice button, the gold box, the booster buttons and their frames, the shake prompt
// and the black hole's prompt and refusal.
#include <cmath>
#include <string>

#include "Draw.h"
#include "Families.h"
#include "Fx.h"
#include "ScreenKit.h"
#include "StrokeFont.h"

namespace art {
namespace {

using draw::kPi;
using screen::Look;
using screen::Symbol;

// Pictures passed to addFrame with this path are frames of one shared sheet. The others in
// addHudPictures go through writePicture, each under its own file name.
const char* const kHudSheet = "ui/game/game_ui.plist";
constexpr int kToolSize = 64;

// A round tool button with its own picture inside.
Canvas toolButton(std::uint32_t color, void (*inside)(cairo_t*, double, double, double)) {
  Canvas c(kToolSize, kToolSize);
  const double r = screen::drawRoundBody(c.cr(), kToolSize, hex(color), Look::Normal);
  // The inner picture is sized from the radius drawRoundBody hands back, not from kToolSize, so it
  // follows the body if that is drawn larger or smaller. All the pictures drawn here share the
  // (cr, cx, cy, r) signature for this call.
  inside(c.cr(), kToolSize / 2.0, kToolSize / 2.0, r * 0.62);
  return c;
}

// Draws two shake waves on each side, then the tilted phone over them. The arc radii are 0.8r and
// 1.05r, and their centres are shifted 0.1r outwards, so the drawing reaches 1.15r sideways, a
// little past r.
void phone(cairo_t* cr, double cx, double cy, double r) {
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 1; i <= 2; ++i) {
      // Without a fresh sub-path cairo_arc would draw a straight line from the end of the last arc
      // to the start of this one.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + side * r * 0.1, cy, r * (0.55 + 0.25 * i), side < 0 ? kPi * 0.8 : -kPi * 0.2,
                side < 0 ? kPi * 1.2 : kPi * 0.2);
    }
  }
  setColor(cr, {1, 1, 1});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The tilt is about 14 degrees counter-clockwise around (cx, cy). The restore below undoes it,
  // so what a caller draws next, such as the caption in shakePrompt, stays upright.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.25);
  draw::roundRect(cr, -r * 0.42, -r * 0.75, r * 0.84, r * 1.5, r * 0.15);
  draw::fillOutlined(cr, hex(0x404860), 1.5);
  cairo_rectangle(cr, -r * 0.3, -r * 0.55, r * 0.6, r * 0.95);
  draw::fillFlat(cr, hex(0x9ae0ff));
  cairo_restore(cr);
}

// The outline starts at the bottom tip, climbs the left side to the notch at cy - 0.45r and comes
// back down the right. The two curves mirror each other about cx, so a control point changed in
// one needs the same change in the other.
void heart(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx, cy + r * 0.8);
  cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.1, cx - r * 0.6, cy - r * 1.1, cx, cy - r * 0.45);
  cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.1, cx + r * 1.3, cy - r * 0.1, cx, cy + r * 0.8);
  cairo_close_path(cr);
  draw::fillOutlined(cr, hex(0xff4060), 1.5);
  draw::shine(cr, cx - r * 0.45, cy - r * 0.4, r * 0.2, r * 0.12, 0.7);
}

void question(cairo_t* cr, double cx, double cy, double r) {
  CaptionStyle style;
  style.size = r * 2.0;
  style.outline = hex(0x5a2a80);
  style.outlineWidth = 2.5;
  drawCaption(cr, "?", cx, cy, style);
}

void snowflake(cairo_t* cr, double cx, double cy, double r) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3, ca = std::cos(a), sa = std::sin(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + ca * r, cy + sa * r);
    const double bx = cx + ca * r * 0.6, by = cy + sa * r * 0.6;
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + std::cos(a + side * 0.8) * r * 0.3, by + std::sin(a + side * 0.8) * r * 0.3);
    }
  }
  draw::strokeEdged(cr, {1, 1, 1}, 3, hex(0x1a5a9a), 6);
}

Canvas pauseButton() { return screen::roundIcon(56, hex(0x3a8ae0), Symbol::Pause, Look::Normal); }

// The wave plate: the current wave sits left of the slash, the number of waves right of it.
Canvas wavePlate() {
  Canvas c(150, 44);
  cairo_t* cr = c.cr();
  draw::roundRect(cr, 2, 2, 146, 40, 18);
  draw::fillOutlined(cr, hex(0x3a2a5a), 1.5);
  TextStyle slash;
  slash.height = 20;
  slash.fill = hex(0xfff4c0);
  slash.outline = hex(0x3a2000);
  // The slash stands at x 52, about a third of the way along, because the word takes the right end
  // around x 116. The total therefore has to fit between the two.
  drawText(cr, "/", 52, 21, slash);
  CaptionStyle word;
  word.size = 18;
  word.fill = hex(0xfff4c0);
  word.outline = hex(0x1a1030);
  drawCaption(cr, "波次", 116, 21, word);
  return c;
}

// A glow behind a booster button; phase 0 or 1 for the two frames of its blink.
Canvas boosterGlow(std::uint32_t color, int phase) {
  Canvas c(90, 40);
  // Phase 0 gives rays of 0.55 and a glow radius of 30, phase 1 gives 0.9 and 36. The rays reach
  // 44 from the centre but the canvas is only 40 high, so its top and bottom edges cut them into a
  // wide band.
  screen::drawRays(c.cr(), 45, 20, 44, 10, hex(color), phase ? 0.9 : 0.55);
  draw::glow(c.cr(), 45, 20, 30 + phase * 6, hex(color), 0.5);
  return c;
}

Canvas goldBox() {
  Canvas c(170, 50);
  screen::drawWalletPlate(c.cr(), 10, 6, 156, 38, hex(0x4a2a10));
  return c;
}

Canvas boosterFrame() {
  Canvas c(84, 76);
  draw::roundRect(c.cr(), 3, 3, 78, 70, 16);
  draw::fillOutlined(c.cr(), hex(0x203050), 2.0, 0.45);
  return c;
}

Canvas doubleGoldButton() {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  screen::drawCoin(cr, 26, 34, 22);
  // Drawn after the coin so that it lies over the coin's upper right.
  screen::drawTimesTwo(cr, 44, 16, 22);
  return c;
}

Canvas goldModeButton() {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  // A magnet pulling coins.
  cairo_arc(cr, 32, 30, 17, kPi, 2 * kPi);
  // The arc runs over the top from (15, 30) to (49, 30), so this line continues it down the right
  // leg. The left leg is a separate piece that ends where the arc began.
  cairo_line_to(cr, 49, 46);
  cairo_move_to(cr, 15, 46);
  cairo_line_to(cr, 15, 30);
  draw::strokeEdged(cr, hex(0xe83030), 10, hex(0x6a1010), 14);
  for (double x : {15.0, 49.0}) {
    // The pale tips span y 40 to 48 and cover the leg ends at y 46, so they must come after the
    // red stroke.
    cairo_rectangle(cr, x - 5, 40, 10, 8);
    draw::fillFlat(cr, hex(0xe0e0e8));
  }
  screen::drawCoin(cr, 20, 56, 7);
  screen::drawCoin(cr, 40, 58, 6);
  screen::drawCoin(cr, 54, 54, 5);
  return c;
}

Canvas freeTag() {
  Canvas c(64, 28);
  // A corner radius of 12 is half the height of 24, which makes both ends full half circles.
  draw::roundRect(c.cr(), 2, 2, 60, 24, 12);
  draw::fillOutlined(c.cr(), hex(0x40c040), 1.5);
  CaptionStyle style;
  style.size = 17;
  style.outline = hex(0x105010);
  style.outlineWidth = 2;
  drawCaption(c.cr(), "免费", 32, 14, style);
  return c;
}

Canvas shakePrompt() {
  Canvas c(220, 220);
  cairo_t* cr = c.cr();
  draw::ellipse(cr, 110, 100, 90, 90);
  draw::fillFlat(cr, hex(0x102040), 0.55);
  phone(cr, 110, 92, 70);
  CaptionStyle style;
  style.size = 30;
  style.fill = hex(0xfff060);
  style.outline = hex(0x6a2000);
  // The caption is centred at y 196, just below the disc's lower rim at y 190, so it straddles
  // that rim.
  drawCaption(cr, "摇一摇！", 110, 196, style);
  return c;
}

// The black hole the item drops, small enough to sit in a tool button.
void vortex(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // blackHole is given a box of 2r by 2r, so the origin moves to the box's top left corner to
  // centre it on (cx, cy).
  cairo_translate(cr, cx - r, cy - r);
  fx::blackHole(cr, 2 * r, 2 * r, 0, {hex(0x7a40d0), hex(0x30a0ff)});
  cairo_restore(cr);
}

// A dark board with a caption, for the black hole's notes over the field.
Canvas captionBoard(int w, int h, const char* caption, std::uint32_t fill) {
  Canvas c(w, h);
  draw::roundRect(c.cr(), 3, 3, w - 6, h - 6, 14);
  draw::fillOutlined(c.cr(), hex(0x180c30), 2.5, 0.8);
  CaptionStyle style;
  // The size does not follow w and h, so a longer caption needs a wider board. Ten glyphs at about
  // 24 each take some 240 of the 340 wide board.
  style.size = 24;
  style.fill = hex(fill);
  style.outline = hex(0x100020);
  drawCaption(c.cr(), caption, w / 2.0, h / 2.0, style);
  return c;
}

// The coin hint over a stone slot during its lesson: this stone costs gold per shot.
Canvas slotCostHint() {
  Canvas c(64, 64);
  screen::drawCoin(c.cr(), 32, 26, 22);
  // A pointer just under the coin, whose lower edge is at y 48, with its tip down at y 62.
  draw::polygon(c.cr(), {22, 50, 42, 50, 32, 62});
  draw::fillOutlined(c.cr(), hex(0xffe070), 1.5);
  return c;
}

}  // namespace

void addHudPictures(AssetSet& assets) {
  assets.addFrame(kHudSheet, "game_ui_pause.png", pauseButton());
  assets.addFrame(kHudSheet, "shake_icon.png", toolButton(0x3aa0ff, phone));
  assets.addFrame(kHudSheet, "heart_icon.png", toolButton(0xffa0c0, heart));
  assets.addFrame(kHudSheet, "wenhao_icon.png", toolButton(0xa070f0, question));
  assets.addFrame(kHudSheet, "heidong_icon.png", toolButton(0x403060, vortex));
  assets.addFrame(kHudSheet, "wave_bg.png", wavePlate());
  // Phases count from 0 but the frame names from 1, so phase 0 becomes _1 and phase 1 becomes _2.
  for (int phase = 0; phase < 2; ++phase) {
    const std::string n = std::to_string(phase + 1);
    assets.addFrame(kHudSheet, "ui/gold_double_bt_" + n + ".png", boosterGlow(0xffd040, phase));
    assets.addFrame(kHudSheet, "ui/gold_bt_" + n + ".png", boosterGlow(0xff8030, phase));
  }
  assets.writePicture("bdBtn.png", toolButton(0x60c8ff, snowflake));
  assets.writePicture("free.png", freeTag());
  assets.writePicture("shake_anim.png", shakePrompt());
  assets.writePicture("heidong_tip.png", captionBoard(340, 56, "点一下地面，放下黑洞", 0xd0b0ff));
  assets.writePicture("heidong_no.png", captionBoard(170, 44, "这里放不了", 0xff9070));
  assets.writePicture("pop/gold.png", slotCostHint());
  assets.writePicture("ui/gold_box.png", goldBox());
  assets.writePicture("ui/diaphane_box.png", boosterFrame());
  assets.writePicture("ui/gold_double.png", doubleGoldButton());
  assets.writePicture("ui/gold_mode.png", goldModeButton());
}

}  // namespace art
