// The helpers a player reaches for around the level: the fast-forward button (off and on), the
// coming-wave plate with its "call now" button and road mark, the enemy card's frame, the
// bestiary button of the map and the map's resume badge. None carries words: the game puts its
// texts on them from its text table, so every language fits the same picture.
#include <cmath>

#include "Draw.h"
#include "Families.h"
#include "ScreenKit.h"

namespace art {
namespace {

using draw::kPi;
using screen::Look;

// Two triangles pointing right: play on, faster.
void fastForward(cairo_t* cr, double cx, double cy, double r, Rgb fill) {
  for (int i = 0; i < 2; ++i) {
    const double left = cx - r * 0.85 + i * r * 0.8;
    draw::polygon(cr, {left, cy - r * 0.6, left + r * 0.8, cy, left, cy + r * 0.6});
    draw::fillOutlined(cr, fill, 2.0);
  }
}

// Off: a calm grey-blue button; on: a hot orange one with a glow and brighter arrows.
Canvas speedButton(bool fast) {
  constexpr int kSize = 56;
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  if (fast) draw::glow(cr, kSize / 2.0, kSize / 2.0, kSize * 0.5, hex(0xffd040), 0.6);
  const double r = screen::drawRoundBody(cr, kSize, hex(fast ? 0xff8a20 : 0x5a7090), Look::Normal);
  fastForward(cr, kSize / 2.0, kSize / 2.0, r * 0.62, fast ? hex(0xfff060) : hex(0xd8e0ea));
  return c;
}

// The dark strip the coming wave's enemy faces line up on.
Canvas wavePreviewPlate() {
  Canvas c(252, 52);
  draw::roundRect(c.cr(), 2, 2, 248, 48, 16);
  draw::fillOutlined(c.cr(), hex(0x2a1a40), 1.5, 0.8);
  return c;
}

// Where the coming wave's road starts: a bouncing down arrow in a ring.
Canvas roadMark() {
  Canvas c(44, 52);
  cairo_t* cr = c.cr();
  draw::ellipse(cr, 22, 40, 18, 8);
  cairo_set_line_width(cr, 3);
  setColor(cr, hex(0xff3a30));
  cairo_stroke(cr);
  draw::polygon(cr, {12, 4, 32, 4, 32, 18, 40, 18, 22, 36, 4, 18, 12, 18});
  draw::fillOutlined(cr, hex(0xff5a3a), 2.0);
  return c;
}

// The enemy card: a cream board with a framed window for the enemy's picture under its name,
// four bands for its numbers and room for a button at the foot.
Canvas cardFrame() {
  Canvas c(360, 500);
  cairo_t* cr = c.cr();
  screen::drawBoard(cr, 4, 4, 352, 492, hex(screen::colors::kCream), hex(0x7a4a20));
  draw::roundRect(cr, 90, 66, 180, 132, 18);
  draw::fillOutlined(cr, hex(0x9ad0ff), 2.5);
  for (int row = 0; row < 4; ++row) {
    draw::roundRect(cr, 30, 214 + row * 50, 300, 40, 12);
    draw::fillFlat(cr, hex(0xf0d8a8), 0.8);
  }
  return c;
}

// An open book with a monster's eye on its page: the bestiary.
Canvas bestiaryButton() {
  constexpr int kSize = 72;
  Canvas c(kSize, kSize);
  cairo_t* cr = c.cr();
  const double r = screen::drawRoundBody(cr, kSize, hex(0x8a5ae0), Look::Normal);
  const double cx = kSize / 2.0, cy = kSize / 2.0;
  for (int side = -1; side <= 1; side += 2) {
    draw::polygon(cr, {cx, cy - r * 0.4, cx + side * r * 0.7, cy - r * 0.55, cx + side * r * 0.7, cy + r * 0.4,
                       cx, cy + r * 0.55});
    draw::fillOutlined(cr, hex(0xfff4dc), 1.5);
  }
  draw::ellipse(cr, cx + r * 0.35, cy, r * 0.2, r * 0.2);
  draw::fillOutlined(cr, {1, 1, 1}, 1.2);
  draw::ellipse(cr, cx + r * 0.38, cy + r * 0.03, r * 0.09, r * 0.09);
  draw::fillFlat(cr, hex(0x202020));
  return c;
}

// A small capsule the game writes on; in its three looks for a menu item.
void writeBlankCapsule(AssetSet& assets, const std::string& base, int w, int h, std::uint32_t color) {
  const struct {
    const char* suffix;
    Look look;
  } looks[] = {{".png", Look::Normal}, {"_p.png", Look::Pressed}, {"_d.png", Look::Disabled}};
  for (const auto& each : looks) {
    Canvas c(w, h);
    screen::drawButtonBody(c.cr(), 0, 0, w, h, hex(color), each.look);
    assets.writePicture(base + each.suffix, c);
  }
}

}  // namespace

void addPlayAidPictures(AssetSet& assets) {
  assets.writePicture("ui/speed_x1.png", speedButton(false));
  assets.writePicture("ui/speed_x2.png", speedButton(true));
  assets.writePicture("ui/wave_preview.png", wavePreviewPlate());
  assets.writePicture("ui/road_mark.png", roadMark());
  assets.writePicture("ui/enemy_card.png", cardFrame());
  assets.writePicture("ui/bestiary.png", bestiaryButton());
  writeBlankCapsule(assets, "ui/call_now", 70, 40, screen::colors::kGreen);
  writeBlankCapsule(assets, "ui/resume_badge", 88, 36, screen::colors::kOrange);
  writeBlankCapsule(assets, "ui/card_button", 150, 50, screen::colors::kBlue);
}

}  // namespace art
