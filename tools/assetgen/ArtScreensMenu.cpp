// The cover and main menu (background, the bouncing start badge, the settings fan, the send box),
// the help page and the loading screen.
#include <cmath>
#include <string>

#include "Draw.h"
#include "Families.h"
#include "ScreenKit.h"
#include "StrokeFont.h"

namespace art {
namespace {

using draw::kPi;
using screen::Symbol;
namespace colors = screen::colors;

// Fills the w by h area with a vertical blend. Both ends of the gradient have x 0, so the colour
// changes with y alone, from top at y 0 to bottom at y h.
void sky(cairo_t* cr, int w, int h, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern. This gives up the one from the
  // create call, which would otherwise leak.
  cairo_pattern_destroy(p);
}

// The ellipse is centred at y bottom with a vertical radius of bottom - top, so its crest lies
// exactly at top. For top 560 and bottom 900 that is a centre at 900 and a radius of 340. Callers
// here pass a bottom below the 800 high canvas, so just the upper part of the hill shows.
void hill(cairo_t* cr, double cx, double top, double rx, double bottom, std::uint32_t color) {
  draw::ellipse(cr, cx, top + (bottom - top), rx, bottom - top);
  draw::fillOutlined(cr, hex(color), 2.0);
}

// The game's title, letter by letter in candy colours.
void title(cairo_t* cr, double cx, double cy) {
  // The loop takes four letters and four fills, so both lists and the loop bound change together.
  // Each letter is cut out as a single char, which works for ASCII alone.
  const char* letters = "VORN";
  const std::uint32_t fills[] = {0xff7a3a, 0xffd030, 0x5cd84a, 0x4ab0ff};
  TextStyle style;
  style.height = 92;
  style.weight = 0.24;
  style.outline = hex(0x2a1030);
  style.outlineWidth = 7;
  for (int i = 0; i < 4; ++i) {
    style.fill = hex(fills[i]);
    // Letters stand 84 apart and centred on cx. For cx 240 they fall at 114, 198, 282 and 366,
    // alternately 8 below and 8 above cy.
    drawText(cr, std::string(1, letters[i]), cx + (i - 1.5) * 84, cy + (i % 2 ? -8 : 8), style);
  }
}

// Painted from back to front: sky, rays, clouds, hills, the figures and last the title board. A
// step moved earlier is covered by those after it.
Canvas coverBackground() {
  Canvas c(480, 800);
  cairo_t* cr = c.cr();
  sky(cr, 480, 800, hex(0x5ac0ff), hex(0xd0f4ff));
  screen::drawRays(cr, 240, 170, 520, 18, hex(0xffffff), 0.25);
  // Each entry is a cloud's centre and its scale. Naming std::tuple on the first one gives the
  // whole list its element type, so the bare braces after it depend on it.
  for (auto [x, y, s] : {std::tuple{80.0, 300.0, 1.0}, {400.0, 250.0, 0.8}, {300.0, 560.0, 0.6}}) {
    draw::puff(cr, x, y, 60 * s, 24 * s, 7, x / 100);
    draw::fillOutlined(cr, hex(0xffffff), 1.5);
  }
  hill(cr, 60, 560, 260, 900, 0x7ad84a);
  hill(cr, 430, 600, 240, 900, 0x5cc83a);
  // This middle hill has the lowest crest, at 660, and is painted last so that it overlaps the
  // feet of the other two.
  hill(cr, 240, 660, 330, 960, 0x8ae05a);
  // The Vorn in its bandages, watching over the field, and a stone friend.
  draw::ellipse(cr, 215, 725, 40, 44);
  draw::fillOutlined(cr, hex(0xf4ead0), 2.0);
  for (int i = 0; i < 3; ++i) {
    // Three bandage strips, 16 apart, each rising 10 from left to right. They span x 179 to 251,
    // just inside the body's 175 to 255, and are stroked together after the loop.
    cairo_move_to(cr, 179, 705 + i * 16);
    cairo_line_to(cr, 251, 695 + i * 16);
  }
  setColor(cr, hex(0xd8c8a0));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The eyes follow the strips, since the middle strip crosses their height and would otherwise
  // run over them.
  draw::eyes(cr, 215, 717, 26, 6, draw::Eyes::Round);
  screen::drawRoleFace(cr, 0, 300, 748, 30, false);
  screen::drawRoleFace(cr, 2, 340, 705, 22, false);
  // Title board.
  draw::roundRect(cr, 40, 100, 400, 150, 40);
  draw::fillOutlined(cr, hex(0x3a2a6a), 3.0, 0.55);
  title(cr, 240, 165);
  CaptionStyle subtitle;
  subtitle.size = 26;
  subtitle.outline = hex(0x2a1030);
  drawCaption(cr, "弹弓保卫战", 240, 232, subtitle);
  return c;
}

// The start badge; frame 1..7 sweeps a shine across it.
Canvas startBadge(int frame) {
  Canvas c(280, 120);
  cairo_t* cr = c.cr();
  screen::drawButtonBody(cr, 6, 8, 268, 104, hex(colors::kOrange), screen::Look::Normal);
  cairo_save(cr);
  // The clip lies slightly inside the button body, so the slanted shine cannot spill past its
  // round ends. Only the restore below lifts it, and the caption and sparkle need it gone.
  draw::roundRect(cr, 8, 10, 264, 95, 47);
  cairo_clip(cr);
  // The streak is 60 wide and moves 66 per frame. Frame 1 puts it at x -60 to 0 and frame 7 at 336
  // to 396, both outside the badge, so the sweep can repeat without a visible jump.
  const double x = -60 + (frame - 1) * 66.0;
  draw::polygon(cr, {x, 110, x + 30, 0, x + 60, 0, x + 30, 110});
  draw::fillFlat(cr, hex(0xffffff), 0.35);
  cairo_restore(cr);
  CaptionStyle style;
  style.size = 46;
  style.outline = hex(0x8a3000);
  style.outlineWidth = 5;
  drawCaption(cr, "开始游戏", 140, 57, style);
  // The sparkle drifts left from x 246 to 222 while its size cycles through 9, 12 and 6.
  draw::sparkle(cr, 250 - frame * 4, 22, 6 + (frame % 3) * 3, hex(0xffffff));
  return c;
}

Canvas sendCaption() {
  CaptionStyle style;
  style.size = 22;
  style.outline = hex(0x1a3a6a);
  return screen::captionPicture(180, 40, "分享游戏", style);
}

Canvas helpBoard() {
  Canvas c(440, 620);
  cairo_t* cr = c.cr();
  screen::drawBoard(cr, 0, 30, 440, 590, hex(colors::kCream), hex(colors::kWood));
  // The ribbon is 64 high around y 40, so it starts at y 8. The board begins at y 30 to leave it
  // that room.
  screen::drawRibbon(cr, 220, 40, 260, 64, hex(colors::kBlue), "游戏帮助");
  CaptionStyle text;
  text.size = 22;
  text.fill = hex(0x5a3010);
  text.outlineWidth = 0;
  text.lineGap = 1.6;
  // One string holds all five rules, two lines each. The six spaces after a line break indent the
  // second line under the text of the first.
  drawCaptionLeft(cr,
                  "一、按住弹弓向下拉，瞄准敌人，\n      松手发射石头。\n"
                  "二、拉住不放可以蓄力，\n      打得更远更狠。\n"
                  "三、别让敌人走到Vorn身边，\n      它的生命用完就失败了。\n"
                  "四、打倒敌人和障碍能得到金币，\n      金币可以升级石头。\n"
                  "五、冰冻、摇一摇和爱心道具\n      在危急时刻帮你一把。",
                  40, 330, text);
  return c;
}

Canvas loadingBackground() {
  Canvas c(480, 800);
  cairo_t* cr = c.cr();
  sky(cr, 480, 800, hex(0x1a2a5a), hex(0x4a6ab0));
  for (int i = 0; i < 40; ++i) {
    // The stars are scattered by fixed steps wrapped at the edges, not by random numbers, so each
    // run gives the same sky. Star 4 lands at x 548 - 480 = 68, y 356. Wrapping y at 520 keeps the
    // centres above the hill's crest at 560.
    const double x = std::fmod(i * 137.0, 480), y = std::fmod(i * 89.0, 520);
    draw::sparkle(cr, x, y, 2 + (i % 3), hex(0xffffff), 0.7);
  }
  hill(cr, 240, 560, 360, 900, 0x3a6a3a);
  title(cr, 240, 160);
  return c;
}

Canvas loadingDot() {
  Canvas c(18, 18);
  draw::ellipse(c.cr(), 9, 9, 7, 7);
  draw::fillOutlined(c.cr(), hex(0xffe060), 1.5);
  return c;
}

// Stands where the Vorn's idle animation plays; the game makes it transparent.
Canvas loadingVorn() {
  Canvas c(100, 110);
  draw::ellipse(c.cr(), 50, 60, 42, 46);
  draw::fillOutlined(c.cr(), hex(0xf4ead0), 2.0);
  draw::eyes(c.cr(), 50, 52, 28, 6, draw::Eyes::Round);
  return c;
}

}  // namespace

// The fan opens its buttons 59 points apart where they stand closest, so they stay smaller than that.
constexpr int kFanButtonSize = 56;

void addMenuScreens(AssetSet& assets) {
  std::string problem;
  // Captions are drawn throughout this function, so the font is checked first and a problem is
  // reported with its text. There is no return here: if fail comes back, the drawing goes on.
  if (!captionFontReady(problem)) assets.fail(problem);
  assets.writePicture("ui/UI/fengmian_bg.png", coverBackground());
  // The file number is the frame number, and startBadge is laid out for exactly 1 to 7.
  for (int frame = 1; frame <= 7; ++frame) assets.writePicture("ui/start" + std::to_string(frame) + ".png", startBadge(frame));
  assets.writePicture("ui/game_sound_open.png", screen::roundIcon(kFanButtonSize, hex(colors::kGreen), Symbol::Sound, screen::Look::Normal));
  assets.writePicture("ui/game_sound_close.png", screen::roundIcon(kFanButtonSize, hex(0x8a8a9a), Symbol::SoundOff, screen::Look::Normal));
  assets.writePicture("ui/UI/btn_language.png", screen::captionButton(96, 48, hex(colors::kBlue), "中文", screen::Look::Normal));
  assets.writePicture("ui/exit_button.png", screen::roundIcon(68, hex(colors::kRed), Symbol::Exit, screen::Look::Normal));
  // These helpers take a base name without an extension, unlike writePicture, which takes the full
  // file name.
  screen::writeRoundIcon(assets, "ui/UI/btn_chengjiu", kFanButtonSize, colors::kGold, Symbol::Trophy);
  screen::writeRoundIcon(assets, "ui/UI/btn_more", kFanButtonSize, colors::kPurple, Symbol::More);
  screen::writeRoundIcon(assets, "ui/UI/btn_help", kFanButtonSize, colors::kBlue, Symbol::Help);
  screen::writeRoundIcon(assets, "ui/UI/btn_about", kFanButtonSize, colors::kOrange, Symbol::About);
  // This button has its own size of 76 and is not held to kFanButtonSize.
  screen::writeRoundIcon(assets, "ui/UI/btn_set", 76, 0x5a6a8a, Symbol::Settings);
  assets.writePicture("information/check_box_send.png", screen::tickBox(40, screen::Look::Normal));
  assets.writePicture("information/g_send.png", screen::tickMark(40));
  assets.writePicture("information/text_send.png", sendCaption());

  assets.writePicture("ui/UI/help_board.png", helpBoard());
  screen::writeCaptionButton(assets, "ui/UI/btn_ok", 180, 68, colors::kGreen, "确定");

  assets.writePicture("ui/UI/loading_bg.png", loadingBackground());
  assets.writePicture("ui/UI/loading_dot.png", loadingDot());
  assets.writePicture("ui/UI/loading_vorn.png", loadingVorn());
  CaptionStyle loading;
  loading.size = 30;
  loading.outline = hex(0x1a1a4a);
  assets.writePicture("ui/UI/loading_text.png", screen::captionPicture(140, 44, "加载中", loading));
}

}  // namespace art
