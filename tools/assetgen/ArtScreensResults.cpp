// The popups of a level: win (sun rays, star places, the dragon-fruit mascot), fail, the gold
// run's result, the level missions, pause, the back-to-menu question and the booster lessons;
// and the banner that crowns the last level of the game.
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

// Draws a caption in dark brown at (cx, cy) of a board.
void boardCaption(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  CaptionStyle style;
  style.size = size;
  style.fill = hex(0x6a3a10);
  // A width of 0 turns the outline off, leaving plain dark text for the cream boards.
  style.outlineWidth = 0;
  drawCaption(cr, text, cx, cy, style);
}

// Right-hand pictures are the left-hand ones mirrored about the middle of a picture w wide.
void mirrorForRight(cairo_t* cr, bool right, double w) {
  if (!right) return;
  // Together these map x to w - x, so with w 90 a point at x 70 lands at 20. Nothing is saved or
  // restored, and the mirror holds for everything drawn afterwards. Call this on a fresh canvas
  // before the first path.
  cairo_translate(cr, w, 0);
  cairo_scale(cr, -1, 1);
}

Canvas winBoard() {
  Canvas c(400, 400);
  cairo_t* cr = c.cr();
  // The popups with a ribbon share this layout: the board starts at y 40 and the ribbon, 72 high
  // around y 52, covers its top edge from 16 to 88. Move one and the other has to follow.
  screen::drawBoard(cr, 0, 40, 400, 360, hex(colors::kCream), hex(colors::kWood));
  screen::drawRibbon(cr, 200, 52, 300, 72, hex(colors::kRed), "胜利！");
  // Three star places; the stars of the rating are laid over them.
  screen::drawStar(cr, 110, 150, 40, false);
  // The middle place is larger and stands 22 higher than its neighbours, so the three form an
  // arch.
  screen::drawStar(cr, 200, 128, 48, false);
  screen::drawStar(cr, 290, 150, 40, false);
  boardCaption(cr, "获得奖励", 200, 212, 22);
  screen::drawNumberSlot(cr, 70, 232, 120, 40);
  screen::drawNumberSlot(cr, 210, 232, 120, 40);
  // The coin and the diamond are centred on the slots' mid-height, 232 + 20 = 252, and hang 8 over
  // their left ends. They come after the slots so as to lie on top, and the number has the space
  // to their right.
  screen::drawCoin(cr, 82, 252, 20);
  screen::drawDiamond(cr, 222, 252, 20);
  return c;
}

Canvas sunRays() {
  Canvas c(460, 460);
  // The radius of 230 is half the canvas, so the rays reach exactly to its edges.
  screen::drawRays(c.cr(), 230, 230, 230, 16, hex(0xfff0a0), 0.7);
  return c;
}

// The wings beside the star places: a laurel branch, mirrored for the right side.
Canvas laurel(bool right) {
  Canvas c(90, 140);
  cairo_t* cr = c.cr();
  mirrorForRight(cr, right, 90);
  cairo_move_to(cr, 70, 130);
  cairo_curve_to(cr, 20, 110, 10, 50, 40, 10);
  setColor(cr, hex(0x3a7a20));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    // The leaves follow the stem's bow with a sine instead of evaluating the curve itself. At t 0
    // a pair sits at (60, 120), at t 0.4 near (24, 78) and at t 0.8 near (29, 36). A change to the
    // stem's curve needs a matching change here.
    const double t = i / 5.0, x = 60 - 40 * std::sin(t * kPi * 0.9), y = 120 - t * 105;
    // Each pair is drawn around its own origin. Without the save and restore, the shifts and turns
    // of the five pairs would add up.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.7 + t * 0.4);
    draw::ellipse(cr, -12, 0, 14, 7);
    draw::fillOutlined(cr, hex(0x6ac83a), 1.5);
    draw::ellipse(cr, 10, -4, 13, 6);
    draw::fillOutlined(cr, hex(0x5ab02a), 1.5);
    cairo_restore(cr);
  }
  return c;
}

Canvas bigStar() {
  Canvas c(84, 84);
  // The last argument tells this filled star from the empty places on winBoard. Its radius of 38
  // is close to that of the side places, which is 40.
  screen::drawStar(c.cr(), 42, 44, 38, true);
  return c;
}

// The dragon-fruit mascot that drops onto the win board.
Canvas dragonFruit(bool sad) {
  Canvas c(150, 150);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 7; ++i) {
    // The angles run from 1.1 pi to 1.88 pi. With y growing downwards that is the upper half, so
    // the seven leaves fan out over the head, the fourth almost straight up.
    const double a = kPi * (1.1 + i * 0.13);
    const double x = 75 + std::cos(a) * 58, y = 84 + std::sin(a) * 52;
    draw::polygon(cr, {x - 10, y + 6, x + std::cos(a) * 22, y + std::sin(a) * 22 - 6, x + 10, y + 6});
    draw::fillOutlined(cr, hex(0x6ad03a), 1.5);
  }
  // The body comes after the leaves and hides their bases.
  draw::ellipse(cr, 75, 88, 58, 54);
  draw::fillOutlined(cr, hex(0xf04a8a), 2.5);
  for (int side = -1; side <= 1; side += 2) {
    const double x = 75 + side * 50, y = 104;
    draw::polygon(cr, {x, y - 10, x + side * 16, y - 2, x, y + 8});
    draw::fillOutlined(cr, hex(0x7ad84a), 1.2);
  }
  draw::shine(cr, 52, 60, 16, 8);
  // The sad flag changes just the eyes and the mouth, so the win, fail and all-clear pictures keep
  // the same figure.
  draw::eyes(cr, 75, 82, 34, 8, sad ? draw::Eyes::Hurt : draw::Eyes::Happy);
  draw::mouth(cr, 75, 104, 26, sad ? draw::Mouth::Frown : draw::Mouth::Open);
  return c;
}

Canvas failTitle() {
  Canvas c(340, 220);
  cairo_t* cr = c.cr();
  screen::drawRibbon(cr, 170, 160, 320, 80, hex(0x6a6a8a), "失败了");
  Canvas fruit = dragonFruit(true);
  // The fruit's canvas is 150 wide, so x 95 centres it on the ribbon at 170. It is pasted after
  // the ribbon and its lower edge overlaps the band.
  fruit.paintOnto(cr, 95, 0);
  // A tear, at (41, 96) in the fruit's own coordinates, left of the face and just below the eyes
  // at y 82. It moves with the fruit only if both offsets are changed.
  draw::ellipse(cr, 136, 96, 4, 7);
  draw::fillFlat(cr, hex(0x60b0ff));
  return c;
}

// A stage lamp throwing its cone down and inwards; mirrored for the right side.
Canvas stageLight(bool right) {
  Canvas c(140, 240);
  cairo_t* cr = c.cr();
  mirrorForRight(cr, right, 140);
  // The light cone is painted before the lamp's housing, which then covers its narrow end.
  draw::polygon(cr, {14, 30, 34, 18, 140, 220, 60, 240});
  draw::fillFading(cr, 20, 20, 120, 240, {1, 1, 0.8}, 0.7);
  draw::roundRect(cr, 6, 6, 36, 28, 8);
  draw::fillOutlined(cr, hex(0x505060), 2.0);
  return c;
}

Canvas failBoard() {
  Canvas c(400, 400);
  cairo_t* cr = c.cr();
  screen::drawBoard(cr, 0, 0, 400, 400, hex(colors::kCream), hex(0x8a7a9a));
  boardCaption(cr, "关卡", 200, 150, 24);
  // The two slots lie evenly around x 200 with a gap of 40 between them. The dash goes into that
  // gap at y 197, half way down the slots.
  screen::drawNumberSlot(cr, 90, 172, 90, 50);
  screen::drawNumberSlot(cr, 220, 172, 90, 50);
  TextStyle dash;
  dash.height = 30;
  dash.fill = hex(0x6a3a10);
  dash.outline = hex(0x3a2008);
  drawText(cr, "-", 200, 197, dash);
  boardCaption(cr, "Vorn倒下了，再试一次吧！", 200, 255, 20);
  return c;
}

Canvas goldRunBoard() {
  Canvas c(400, 420);
  cairo_t* cr = c.cr();
  screen::drawBoard(cr, 0, 40, 400, 380, hex(colors::kCream), hex(colors::kWood));
  screen::drawRibbon(cr, 200, 52, 300, 72, hex(colors::kGold), "捡钱结束");
  // The coins form a heap in rows of 4, 4 and 1. Each row is 22 higher and shifted 14 to the
  // right: the first starts at (150, 190), the second at (164, 168), and the last coin is at (178,
  // 146). The lower rows are drawn first, so the upper ones lie over them.
  for (int i = 0; i < 9; ++i) screen::drawCoin(cr, 150 + (i % 4) * 32 + (i / 4) * 14, 190 - (i / 4) * 22, 24);
  boardCaption(cr, "这次捡到的金币", 200, 250, 22);
  screen::drawNumberSlot(cr, 100, 272, 200, 50);
  return c;
}

Canvas missionBoard() {
  Canvas c(420, 460);
  cairo_t* cr = c.cr();
  screen::drawBoard(cr, 0, 40, 420, 420, hex(colors::kCream), hex(colors::kWood));
  screen::drawRibbon(cr, 210, 52, 300, 72, hex(colors::kBlue), "关卡任务");
  const char* goals[] = {"任务一", "任务二", "任务三"};
  for (int i = 0; i < 3; ++i) {
    // The rows start at y 130, 206 and 282, each 60 high with a gap of 16. The goal's name is set
    // at the left on the row's mid-height, and the rest of the row stays blank.
    const double y = 130 + i * 76;
    draw::roundRect(cr, 34, y, 352, 60, 16);
    draw::fillOutlined(cr, hex(0xffe4b0), 1.5);
    CaptionStyle style;
    style.size = 21;
    style.fill = hex(0x6a3a10);
    style.outlineWidth = 0;
    drawCaptionLeft(cr, goals[i], 56, y + 30, style);
  }
  return c;
}

// Both states are drawn on the same 48 by 48 canvas around the same centre, so one can take the
// other's place without shifting.
Canvas goalMark(bool done) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  if (done) {
    screen::drawDoneMark(cr, 24, 24, 20);
    return c;
  }
  draw::ellipse(cr, 24, 24, 20, 20);
  draw::fillOutlined(cr, hex(0xd8c8b0), 2.0);
  draw::ellipse(cr, 24, 24, 12, 12);
  draw::fillFlat(cr, hex(0xb8a890));
  return c;
}

// The red bar over the sound button while the sound is off.
Canvas soundOffBar() {
  // The canvas has the same 84 as the btn_sound icon in addResultScreens, so the bar lines up when
  // the two share a position. Change both sizes together.
  Canvas c(84, 84);
  cairo_move_to(c.cr(), 16, 16);
  cairo_line_to(c.cr(), 68, 68);
  cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
  draw::strokeEdged(c.cr(), hex(0xff3030), 9, hex(0x6a0000), 14);
  return c;
}

Canvas pauseBoard() {
  Canvas c(380, 440);
  cairo_t* cr = c.cr();
  screen::drawBoard(cr, 0, 40, 380, 400, hex(colors::kCream), hex(colors::kWood));
  screen::drawRibbon(cr, 190, 52, 280, 72, hex(colors::kPurple), "暂停");
  boardCaption(cr, "声音", 190, 306, 20);
  return c;
}

// Tall enough that the yes and no buttons of its layout stand on the face, clear of the rim.
Canvas confirmBoard() {
  Canvas c(380, 280);
  // There is no ribbon here, so the board fills the canvas from y 0 instead of starting at 40.
  screen::drawBoard(c.cr(), 0, 0, 380, 280, hex(colors::kCream), hex(colors::kWood));
  boardCaption(c.cr(), "要返回主菜单吗？", 190, 90, 28);
  CaptionStyle hint;
  hint.size = 18;
  hint.fill = hex(0x9a6a40);
  hint.outlineWidth = 0;
  drawCaption(c.cr(), "这一关的进度不会保存", 190, 136, hint);
  return c;
}

Canvas lessonBoard() {
  Canvas c(420, 520);
  screen::drawBoard(c.cr(), 0, 40, 420, 480, hex(colors::kCream), hex(colors::kWood));
  screen::drawRibbon(c.cr(), 210, 52, 300, 72, hex(colors::kOrange), "道具说明");
  return c;
}

// Inside the board's wooden rim.
Canvas lessonTextBack() {
  // At 360 wide it leaves 30 on each side when centred on the 420 wide lessonBoard.
  Canvas c(360, 120);
  draw::roundRect(c.cr(), 4, 4, 352, 112, 20);
  draw::fillOutlined(c.cr(), hex(0x3a5a8a), 2.0);
  return c;
}

// The booster pictures of the lesson: double gold, and the gold run.
Canvas doubleGoldLesson() {
  Canvas c(240, 170);
  cairo_t* cr = c.cr();
  screen::drawRays(cr, 120, 85, 110, 12, hex(0xffe080), 0.6);
  screen::drawCoin(cr, 90, 95, 50);
  screen::drawCoin(cr, 140, 80, 50);
  // Drawn last, at the lower right, so that it overlaps the second coin.
  screen::drawTimesTwo(cr, 190, 130, 44);
  return c;
}

Canvas goldRunLesson() {
  Canvas c(240, 170);
  cairo_t* cr = c.cr();
  screen::drawRays(cr, 120, 85, 110, 12, hex(0xffc060), 0.6);
  // The coins are scattered by fixed steps with a remainder, so the picture is the same on each
  // run. Coin 4 lands at x 30 + 212 % 180 = 62, y 30 + 148 % 120 = 58, with radius 20. With these
  // steps all twelve coins stay inside the canvas, which has to be checked again if a step or the
  // count changes.
  for (int i = 0; i < 12; ++i) screen::drawCoin(cr, 30 + (i * 53) % 180, 30 + (i * 37) % 120, 16 + (i % 3) * 4);
  return c;
}

// The all-clear banner, shown alone over the dimmed level once the last level is won: a golden
// ribbon in a burst of light, three full stars above it, the happy mascot peeking over the band.
Canvas allClearBanner() {
  Canvas c(420, 300);
  cairo_t* cr = c.cr();
  draw::glow(cr, 210, 160, 140, hex(0xfff0a0), 0.6);
  screen::drawRays(cr, 210, 160, 158, 18, hex(0xfff0a0), 0.75);
  Canvas fruit = dragonFruit(false);
  cairo_save(cr);
  // Scaled by 0.8, the 150 wide fruit becomes 120 wide, so half of that, 60, is taken off to
  // centre it on x 210. The shift is set before the scale and is therefore not shrunk.
  cairo_translate(cr, 210 - 60, 36);
  cairo_scale(cr, 0.8, 0.8);
  fruit.paintOnto(cr, 0, 0);
  cairo_restore(cr);
  screen::drawStar(cr, 96, 96, 34, true);
  screen::drawStar(cr, 324, 96, 34, true);
  // Two stars stand beside the mascot at y 96, and this one is centred under the band, its top at
  // the band's lower edge, y 232.
  screen::drawStar(cr, 210, 262, 30, true);
  // The ribbon covers y 140 to 232, and the fruit's body ends near y 150. Drawn after the fruit,
  // it hides the lower edge, which makes the mascot look out from behind the band.
  screen::drawRibbon(cr, 210, 186, 360, 92, hex(colors::kGold), "通关！");
  draw::sparkle(cr, 52, 168, 12, hex(0xffffff));
  draw::sparkle(cr, 372, 150, 14, hex(0xffffff));
  draw::sparkle(cr, 150, 40, 10, hex(0xfff8d0));
  draw::sparkle(cr, 288, 252, 11, hex(0xfff8d0));
  return c;
}

}  // namespace

// The pictures are grouped by popup: win, fail, gold run, missions, pause, the menu question, the
// lessons and the banner. For the paired pictures, false gives the left one and true the mirrored
// right one.
void addResultScreens(AssetSet& assets) {
  assets.writePicture("ui/UI/win_board.png", winBoard());
  assets.writePicture("ui/UI/win_rays.png", sunRays());
  assets.writePicture("ui/UI/win_laurel_l.png", laurel(false));
  assets.writePicture("ui/UI/win_laurel_r.png", laurel(true));
  assets.writePicture("ui/UI/star_big.png", bigStar());
  assets.writePicture("ui/UI/win_fruit.png", dragonFruit(false));
  // Caption buttons are given a base name without an extension, while writePicture needs the full
  // file name.
  screen::writeCaptionButton(assets, "ui/UI/btn_next", 220, 76, colors::kGreen, "下一关");
  screen::writeCaptionButton(assets, "ui/UI/btn_replay", 120, 64, colors::kOrange, "重玩");
  screen::writeCaptionButton(assets, "ui/UI/btn_upgrade", 120, 64, colors::kBlue, "升级");
  screen::writeCaptionButton(assets, "ui/UI/btn_menu", 150, 60, colors::kPurple, "主菜单");

  assets.writePicture("ui/UI/fail_title.png", failTitle());
  assets.writePicture("ui/UI/fail_light_l.png", stageLight(false));
  assets.writePicture("ui/UI/fail_light_r.png", stageLight(true));
  assets.writePicture("ui/UI/fail_board.png", failBoard());
  screen::writeCaptionButton(assets, "ui/UI/btn_restart", 240, 76, colors::kOrange, "重新开始");

  assets.writePicture("ui/UI/goldrun_board.png", goldRunBoard());
  screen::writeCaptionButton(assets, "ui/UI/btn_collect", 200, 72, colors::kGold, "领取");

  assets.writePicture("ui/UI/mission_board.png", missionBoard());
  assets.writePicture("ui/UI/mark_open.png", goalMark(false));
  assets.writePicture("ui/UI/mark_done.png", goalMark(true));
  screen::writeCaptionButton(assets, "ui/UI/btn_go", 200, 72, colors::kGreen, "开始");

  assets.writePicture("ui/UI/pause_board.png", pauseBoard());
  screen::writeCaptionButton(assets, "ui/UI/btn_continue", 240, 76, colors::kGreen, "继续游戏");
  screen::writeRoundIcon(assets, "ui/UI/btn_sound", 84, colors::kBlue, Symbol::Sound);
  assets.writePicture("ui/UI/sound_off_bar.png", soundOffBar());

  assets.writePicture("ui/UI/confirm_board.png", confirmBoard());
  screen::writeCaptionButton(assets, "ui/UI/btn_yes", 130, 64, colors::kGreen, "是");
  screen::writeCaptionButton(assets, "ui/UI/btn_no", 130, 64, colors::kRed, "否");

  assets.writePicture("ui/UI/jiaoxue_board.png", lessonBoard());
  assets.writePicture("ui/UI/jiaoxue_textbg.png", lessonTextBack());
  assets.writePicture("ui/UI/jiaoxue_double.png", doubleGoldLesson());
  assets.writePicture("ui/UI/jiaoxue_goldrun.png", goldRunLesson());

  // The banner goes to the pop folder, unlike the rest of this function's pictures, which go to
  // ui/UI.
  assets.writePicture("pop/tongguan.png", allClearBanner());
}

}  // namespace art
