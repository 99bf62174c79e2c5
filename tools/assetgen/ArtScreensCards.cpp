// Reward cards and the card introduction, the lesson captions and hand, the mission pictures.
#include <cmath>
#include <string>

#include "Draw.h"
#include "Families.h"
#include "ScreenKit.h"
#include "StrokeFont.h"

namespace art {
namespace {

using draw::kPi;

// Holds just the three presentation pieces added as frames: the light ray, the rainbow and the
// unlock caption. The cards themselves are written as separate pictures.
const char* const kCardSheet = "card/card_zhuangshi.plist";
// Shared by the card back and the reward cards, so that both sides of a card have the same size;
// roleCard uses its own 220 by 300.
constexpr int kCardW = 150, kCardH = 200;

// Draws a cream border card and, 8 units further in, the coloured face. cardBack repeats the inner
// rectangle as its clip, so the two sets of numbers have to change together.
void cardFrame(cairo_t* cr, double w, double h, Rgb face) {
  draw::roundRect(cr, 3, 3, w - 6, h - 6, 16);
  draw::fillOutlined(cr, hex(0xfff4d8), 2.0);
  draw::roundRect(cr, 11, 11, w - 22, h - 22, 10);
  draw::fillOutlined(cr, face, 1.5);
}

Canvas cardBack() {
  Canvas c(kCardW, kCardH);
  cairo_t* cr = c.cr();
  cardFrame(cr, kCardW, kCardH, hex(0x5a3aa0));
  cairo_save(cr);
  draw::roundRect(cr, 11, 11, kCardW - 22, kCardH - 22, 10);
  cairo_clip(cr);
  // Each stripe runs 200 right over 200 down, a 45 degree slant. Starting at x = -160 lets stripes
  // reach the lower left part of the card; those from i = 9 on lie right of the clip and leave no
  // mark.
  for (int i = -10; i < 20; ++i) {
    cairo_move_to(cr, i * 16, 0);
    cairo_line_to(cr, i * 16 + kCardH, kCardH);
  }
  setColor(cr, hex(0x7a5ac8));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Lifts the clip, so that the disc and question mark are drawn without it.
  cairo_restore(cr);
  draw::ellipse(cr, kCardW / 2.0, kCardH / 2.0, 38, 38);
  draw::fillOutlined(cr, hex(0xffd040), 2.0);
  CaptionStyle style;
  style.size = 46;
  style.outline = hex(0x6a3a00);
  drawCaption(cr, "?", kCardW / 2.0, kCardH / 2.0, style);
  return c;
}

// The counts say how many symbols are drawn, while amount is only the text after the X. They are
// independent: six coins stand for 2000.
struct RewardFace {
  int coins, diamonds;
  bool shake;
  const char* amount;
};

// The position is the number in the file name: row 0 becomes card_reward0.png. The loop in
// addCardAndLessonPictures runs to 6 and must match the number of rows.
const RewardFace kRewardFaces[] = {
    {0, 1, false, "1"}, {0, 3, false, "3"}, {0, 0, true, "1"}, {1, 0, false, "200"}, {3, 0, false, "500"}, {6, 0, false, "2000"},
};

Canvas rewardCard(const RewardFace& face) {
  Canvas c(kCardW, kCardH);
  cairo_t* cr = c.cr();
  cardFrame(cr, kCardW, kCardH, hex(0xfff0b0));
  screen::drawRays(cr, kCardW / 2.0, 86, 70, 12, hex(0xffc040), 0.5);
  const double cx = kCardW / 2.0;
  // Spreads the diamonds evenly about the centre, 30 apart: three get offsets -30, 0 and 30, with
  // the middle one raised by 10. Dividing by 2.0 keeps the half steps an even count needs.
  for (int i = 0; i < face.diamonds; ++i) screen::drawDiamond(cr, cx + (i - (face.diamonds - 1) / 2.0) * 30, 86 - (i % 2) * 10, 24);
  // Fills rows of three from the bottom up. With six coins the first row sits at y 100, 94, 100
  // and the second at 72, 78, 72, because the odd index is the raised one.
  for (int i = 0; i < face.coins; ++i) screen::drawCoin(cr, cx + ((i % 3) - 1) * 26, 100 - (i / 3) * 22 - (i % 2) * 6, 22);
  if (face.shake) {
    draw::roundRect(cr, cx - 22, 50, 44, 72, 8);
    draw::fillOutlined(cr, hex(0x404860), 2.0);
    cairo_rectangle(cr, cx - 16, 58, 32, 50);
    draw::fillFlat(cr, hex(0x9ae0ff));
  }
  TextStyle style;
  style.height = 26;
  style.fill = hex(0xffffff);
  style.outline = hex(0x8a4000);
  style.outlineWidth = 3;
  drawText(cr, std::string("X") + face.amount, cx, 160, style);
  return c;
}

// The card that presents a newly unlocked stone: its face large, its name on a ribbon.
Canvas roleCard(int role, const std::string& name) {
  Canvas c(220, 300);
  cairo_t* cr = c.cr();
  cardFrame(cr, 220, 300, hex(0x8ad0ff));
  screen::drawRays(cr, 110, 130, 110, 14, hex(0xffffff), 0.6);
  screen::drawRoleFace(cr, role, 110, 130, 62, false);
  screen::drawRibbon(cr, 110, 246, 190, 50, hex(screen::colors::kRed), name);
  return c;
}

Canvas rainbow() {
  Canvas c(320, 170);
  cairo_t* cr = c.cr();
  const std::uint32_t bands[] = {0xff4a4a, 0xff9a2a, 0xffe040, 0x5cc83a, 0x3aa0ff, 0x8a5ae0};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // The radius shrinks by 14 per band, equal to the line width, so neighbours touch without a
    // gap: the first covers 138 to 152, the next 124 to 138. As y grows downwards, pi to 2 pi is
    // the upper half.
    cairo_arc(cr, 160, 160, 145 - i * 14, kPi, 2 * kPi);
    setColor(cr, hex(bands[i]));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
  }
  // The clouds come last so that they sit over the cut ends of the bands.
  draw::puff(cr, 40, 150, 42, 20, 6, 0.2);
  draw::fillOutlined(cr, hex(0xffffff), 1.5);
  draw::puff(cr, 280, 150, 42, 20, 6, 0.6);
  draw::fillOutlined(cr, hex(0xffffff), 1.5);
  return c;
}

Canvas unlockText() {
  CaptionStyle style;
  style.size = 40;
  style.fill = hex(0xfff060);
  style.outline = hex(0x8a2a00);
  style.outlineWidth = 4;
  return screen::captionPicture(320, 64, "解锁新内容！", style);
}

// One ray of the light behind a presented card; the sprite turns about a point below its foot.
Canvas cardLight() {
  Canvas c(60, 220);
  // The ray is 12 wide at the foot and 60 at the top, both centred on x = 30.
  draw::polygon(c.cr(), {24, 220, 36, 220, 60, 0, 0, 0});
  draw::fillFading(c.cr(), 0, 220, 0, 0, {1, 1, 0.85}, 0.75);
  return c;
}

Canvas lessonCaption(const std::string& text) {
  const CaptionStyle measure{24};
  // The plate is as wide as the text plus 24 on each side. The size measured here has to equal the
  // one drawn below, or the margins no longer fit.
  const int w = static_cast<int>(captionWidth(text, measure)) + 48;
  Canvas c(w, 56);
  draw::roundRect(c.cr(), 2, 2, w - 4, 52, 24);
  draw::fillOutlined(c.cr(), hex(0x203a6a), 2.0, 0.85);
  CaptionStyle style;
  style.size = 24;
  style.fill = hex(0xffffff);
  style.outline = hex(0x0a1a3a);
  drawCaption(c.cr(), text, w / 2.0, 28, style);
  return c;
}

// The pointing hand: the fingertip at the top middle of the picture.
Canvas hand() {
  Canvas c(70, 90);
  cairo_t* cr = c.cr();
  const Rgb skin = hex(0xffe0c0);
  draw::roundRect(cr, 26, 4, 16, 46, 8);
  draw::fillOutlined(cr, skin, 2.0);
  // The palm is painted after the finger and hides its lower end, from y = 36 down.
  draw::roundRect(cr, 14, 36, 46, 44, 16);
  draw::fillOutlined(cr, skin, 2.0);
  for (int i = 0; i < 3; ++i) {
    // The folded fingers are 12 high but only 11 apart, so their outlines overlap. All three start
    // at x = 40, since the term with i adds zero.
    draw::roundRect(cr, 40 + i * 0.0, 38 + i * 11, 24, 12, 6);
    draw::fillOutlined(cr, skin, 1.5);
  }
  draw::roundRect(cr, 8, 44, 14, 26, 7);
  draw::fillOutlined(cr, skin, 1.5);
  draw::roundRect(cr, 18, 78, 36, 10, 3);
  draw::fillOutlined(cr, hex(0x3a8ae0), 1.5);
  return c;
}

// Steps 0, 1 and 2 give radii 10, 18 and 26, alpha 1, 0.75 and 0.5, and line widths 5, 4 and 3:
// the ring grows while it fades. Step 3 would already have radius 34 and leave the 61-pixel
// canvas.
Canvas tapRing(int step) {
  Canvas c(61, 61);
  const double r = 10 + step * 8;
  cairo_arc(c.cr(), 30.5, 30.5, r, 0, 2 * kPi);
  setColor(c.cr(), hex(0xffffff), 1.0 - step * 0.25);
  cairo_set_line_width(c.cr(), 5 - step);
  cairo_stroke(c.cr());
  draw::glow(c.cr(), 30.5, 30.5, r, hex(0xfff080), 0.5);
  return c;
}

// A thumbnail of a level: its landscape and the number of the picture.
Canvas levelThumb(int n, std::uint32_t ground) {
  Canvas c(200, 140);
  cairo_t* cr = c.cr();
  draw::roundRect(cr, 2, 2, 196, 136, 14);
  draw::fillOutlined(cr, hex(0x8ad0ff), 2.0);
  cairo_save(cr);
  // The frame outline is laid again as a clip, because the hills reach below the picture: both
  // have their centres under its lower edge and their tops at y = 90.
  draw::roundRect(cr, 2, 2, 196, 136, 14);
  cairo_clip(cr);
  draw::ellipse(cr, 60, 150, 120, 60);
  draw::fillOutlined(cr, hex(ground), 1.5);
  draw::ellipse(cr, 170, 160, 110, 70);
  draw::fillOutlined(cr, shade(hex(ground), 0.85), 1.5);
  draw::puff(cr, 140, 36, 34, 14, 6, 0.3 * n);
  draw::fillOutlined(cr, hex(0xffffff), 1.0);
  // The number is drawn after the clip is lifted, on top of the landscape.
  cairo_restore(cr);
  TextStyle style;
  style.height = 30;
  style.fill = hex(0xffffff);
  style.outline = hex(0x1a3a6a);
  style.outlineWidth = 3;
  drawText(cr, std::to_string(n), 40, 40, style);
  return c;
}

Canvas completedMark() {
  Canvas c(60, 60);
  screen::drawDoneMark(c.cr(), 30, 30, 26);
  return c;
}

}  // namespace

void addCardAndLessonPictures(AssetSet& assets) {
  assets.writePicture("card/card_back.png", cardBack());
  for (int i = 0; i < 6; ++i) assets.writePicture("card/card_reward" + std::to_string(i) + ".png", rewardCard(kRewardFaces[i]));
  assets.writePicture("card/card_renwu_dapang.png", roleCard(1, "大胖"));
  assets.writePicture("card/card_renwu_tuhao.png", roleCard(2, "土豪"));
  // The presentation pieces are asked for as pictures and may be asked for as frames.
  assets.writePicture("card_caihong.png", rainbow());
  assets.writePicture("card_text_unlock_newcontent.png", unlockText());
  assets.addFrame(kCardSheet, "card_light.png", cardLight());
  assets.addFrame(kCardSheet, "card_caihong.png", rainbow());
  assets.addFrame(kCardSheet, "card_text_unlock_newcontent.png", unlockText());

  assets.writePicture("guide/pulltext.png", lessonCaption("向下拉弹弓，松手发射"));
  assets.writePicture("guide/pullholdtext.png", lessonCaption("拉住不放可以蓄力"));
  assets.writePicture("guide/birdtext.png", lessonCaption("打下飞鸟能得到金币"));
  assets.writePicture("guide/inktext.png", lessonCaption("来回擦掉墨汁"));
  assets.writePicture("guide/guide_hand.png", hand());
  // Steps count from 0 but the file names from 1, so step 0 is written as guidehand_click1.png.
  for (int step = 0; step < 3; ++step) {
    assets.writePicture("guide/guidehand_click" + std::to_string(step + 1) + ".png", tapRing(step));
  }

  assets.writePicture("mission/SHB1.png", levelThumb(1, 0x6ac84a));
  assets.writePicture("mission/SHB2.png", levelThumb(2, 0xd8b060));
  assets.writePicture("mission/SHB3.png", levelThumb(3, 0x4aa870));
  assets.writePicture("mission/mission_completed.png", completedMark());
}

}  // namespace art
