// The role select (seven role cards with ticks and upgrade buttons) and the weapon upgrade
// (role icons, value bars, rising arrows, the level-up button and the level-up letters).
#include <cmath>
#include <string>

#include "Draw.h"
#include "Families.h"
#include "ScreenKit.h"
#include "StrokeFont.h"

namespace art {
namespace {

using draw::kPi;
using screen::Look;
using screen::Symbol;
namespace colors = screen::colors;

// Path below the asset root. AssetSet::finish writes the plist here and puts its frames into
// upgrade/shengjila.png beside it.
const char* const kLevelUpSheet = "upgrade/shengjila.plist";

// The big icon of a role on the upgrade screen.
Canvas roleIcon(int role) {
  // The disc of radius 60 stops 5 pixels short of the canvas edges, which leaves room for its
  // outline, and the rays get 58 so they stay within the disc.
  Canvas c(130, 130);
  cairo_t* cr = c.cr();
  draw::ellipse(cr, 65, 65, 60, 60);
  draw::fillOutlined(cr, hex(0x5a8ad0), 2.5);
  screen::drawRays(cr, 65, 65, 58, 12, hex(0xffffff), 0.35);
  screen::drawRoleFace(cr, role, 65, 70, 42, false);
  return c;
}

// The portrait of a role on its card, open or locked.
Canvas rolePortrait(int role, bool locked, int size) {
  // Corners and face scale with size, so one function serves the small and the big card. At 66 the
  // corner radius is 13.2 and the face sits at (33, 36); at 110 they are 22 and (55, 58). Dividing
  // by 5.0 and 2.0 rather than whole numbers keeps the fractions.
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  draw::roundRect(cr, 3, 3, size - 6, size - 6, size / 5.0);
  draw::fillOutlined(cr, locked ? hex(0x6a6a78) : hex(0x8ad0ff), 2.0);
  screen::drawRoleFace(cr, role, size / 2.0, size / 2.0 + 3, size * 0.34, locked);
  return c;
}

// Only the lengths follow w and h. The insets, the corner radius and the 16 pixel gloss strip are
// fixed, so both card sizes keep the same edge; the strip is 180 wide on the 200 card and 90 on
// the 110 one.
Canvas roleCard(int w, int h) {
  Canvas c(w, h);
  draw::roundRect(c.cr(), 2, 2, w - 4, h - 4, 16);
  draw::fillOutlined(c.cr(), hex(0xffe8c0), 2.0);
  draw::roundRect(c.cr(), 10, 8, w - 20, 16, 8);
  draw::fillFlat(c.cr(), hex(0xffffff), 0.35);
  return c;
}

// The black layer is only 0.35 opaque, so whatever lies under this picture stays visible around
// the board, just darker. At 480 wide it counts as screen-wide in keepsItsSize, so writePicture
// saves it at its own size instead of growing it.
Canvas roleSelectBackground() {
  Canvas c(480, 800);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 480, 800);
  draw::fillFlat(cr, hex(0x000000), 0.35);
  screen::drawBoard(cr, 4, 40, 472, 740, hex(0xfff4dc), hex(colors::kWood));
  screen::drawRibbon(cr, 240, 50, 320, 76, hex(colors::kRed), "选择出战角色");
  return c;
}

// The canvas is sized from the measured text, so the style has to be complete before captionWidth
// runs. The 8 extra pixels leave room for the outline at both ends. The height is 1.5 times the
// type size, cut to whole pixels: size 17 gives 25.
Canvas captionTag(const std::string& text, double size, std::uint32_t color) {
  CaptionStyle style;
  style.size = size;
  style.fill = hex(color);
  style.outline = shade(hex(color), 0.3);
  style.outlineWidth = 2;
  const int w = static_cast<int>(captionWidth(text, style)) + 8;
  return screen::captionPicture(w, static_cast<int>(size * 1.5), text, style);
}

// Latin letters come from the stroked type: the caption font has no Latin glyphs.
Canvas latinTag(const std::string& text, double height, std::uint32_t color) {
  // As in captionTag the width comes from the measured text plus 8. The height gets the same 8, so
  // the 16 pixel "LV" lies on a 24 pixel canvas with its middle at y 12.
  TextStyle style;
  style.height = height;
  style.fill = hex(color);
  style.outline = shade(hex(color), 0.3);
  style.outlineWidth = 2;
  const int w = static_cast<int>(textWidth(text, style)) + 8;
  Canvas c(w, static_cast<int>(height) + 8);
  drawText(c.cr(), text, w / 2.0, (height + 8) / 2.0, style);
  return c;
}

// The caption fills the upper half. The dark slot from y 42 to 72 is left empty in the picture.
Canvas totalAttackPlate() {
  Canvas c(200, 80);
  draw::roundRect(c.cr(), 2, 2, 196, 76, 20);
  draw::fillOutlined(c.cr(), hex(0x6a3a1a), 1.5);
  draw::roundRect(c.cr(), 40, 42, 120, 30, 15);
  draw::fillFlat(c.cr(), hex(0x1a0c04), 0.8);
  CaptionStyle style;
  style.size = 22;
  style.fill = hex(0xfff0c0);
  style.outline = hex(0x3a1a08);
  drawCaption(c.cr(), "总攻击力", 100, 22, style);
  return c;
}

// The upgrade screen's wall; the game tints it grey behind the board.
Canvas upgradeWall() {
  Canvas c(480, 800);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 480, 800);
  draw::fillFlat(cr, hex(0x5a7ab0));
  // Bricks repeat every 60 by 40 pixels but are drawn 56 by 36, which leaves joints 4 pixels wide
  // in the base colour.
  for (int y = 0; y < 800; y += 40) {
    // Odd rows start half a brick to the left. They need nine bricks, from x -30 to 450, where
    // even rows need eight, from 0 to 420; the canvas edge cuts what sticks out.
    for (int x = (y / 40) % 2 ? -30 : 0; x < 480; x += 60) {
      draw::roundRect(cr, x + 2, y + 2, 56, 36, 4);
      draw::fillFlat(cr, hex(0x6a8ac0), 0.6);
    }
  }
  return c;
}

// The board with the captions of the role's values; the layout puts the numbers and bars on it.
Canvas upgradeBoard() {
  Canvas c(480, 800);
  cairo_t* cr = c.cr();
  // The positions from here on are fixed screen coordinates shared with the layout, so moving a
  // row, caption or slot means moving what the layout lays on it as well.
  screen::drawBoard(cr, 40, 80, 400, 600, hex(0xfff4dc), hex(colors::kWood));
  screen::drawRibbon(cr, 240, 96, 300, 76, hex(colors::kBlue), "石头升级");
  const char* names[] = {"攻击", "时间", "范围"};
  CaptionStyle label;
  label.size = 22;
  label.fill = hex(0x6a3a10);
  label.outlineWidth = 0;
  for (int i = 0; i < 3; ++i) {
    // Row centres fall at 400, 458 and 516. Each strip is 48 high, so 10 pixels stay free between
    // neighbours.
    const double y = 400 + i * 58;
    draw::roundRect(cr, 56, y - 24, 368, 48, 14);
    draw::fillOutlined(cr, hex(0xffe4b0), 1.5);
    drawCaption(cr, names[i], 92, y, label);
  }
  CaptionStyle small;
  small.size = 17;
  small.fill = hex(0x8a5a30);
  small.outlineWidth = 0;
  // These two head the columns of the rows below: at y 362 they clear the first strip, which
  // starts at 376.
  drawCaption(cr, "当前", 146, 362, small);
  drawCaption(cr, "下一级", 392, 362, small);
  drawCaption(cr, "等级", 300, 260, label);
  // The slot is 38 high from y 241, which puts its middle at 260, level with the caption to its
  // left.
  screen::drawNumberSlot(cr, 334, 241, 70, 38);
  drawCaption(cr, "升级需要", 134, 564, label);
  // Centred under its caption: 160 wide from x 54 gives a middle of 134, the caption's x.
  screen::drawNumberSlot(cr, 54, 594, 160, 34);
  return c;
}

Canvas barBack() {
  Canvas c(160, 24);
  draw::roundRect(c.cr(), 1, 1, 158, 22, 11);
  draw::fillOutlined(c.cr(), hex(0x3a2a20), 1.0);
  return c;
}

// Drawn 8 pixels smaller than barBack both ways, so a centred fill leaves a 4 pixel frame of the
// back showing. The gloss strip is white over any colour, which is why the three bars differ only
// in the colour passed in.
Canvas barFill(std::uint32_t color) {
  Canvas c(152, 16);
  draw::roundRect(c.cr(), 0, 0, 152, 16, 8);
  draw::fillOutlined(c.cr(), hex(color), 0.0);
  draw::roundRect(c.cr(), 4, 2, 144, 5, 2.5);
  draw::fillFlat(c.cr(), hex(0xffffff), 0.45);
  return c;
}

// The points run clockwise from the tip and mirror each other about x 20. The head spans 2 to 38,
// the shaft 13 to 27.
Canvas risingArrow() {
  Canvas c(40, 56);
  draw::polygon(c.cr(), {20, 2, 38, 24, 27, 24, 27, 54, 13, 54, 13, 24, 2, 24});
  draw::fillOutlined(c.cr(), hex(0x80ff80), 1.5, 0.55);
  return c;
}

// The same kind of outline turned to the right, mirrored about y 12, with the head starting at x
// 16.
Canvas nextArrow() {
  Canvas c(30, 24);
  draw::polygon(c.cr(), {2, 8, 16, 8, 16, 2, 28, 12, 16, 22, 16, 16, 2, 16});
  draw::fillOutlined(c.cr(), hex(0x40c040), 1.2);
  return c;
}

// The radius keeps 2 pixels free on each side, so size 40 gives a coin of radius 18 around (20,
// 20).
Canvas coinIcon(int size) {
  Canvas c(size, size);
  screen::drawCoin(c.cr(), size / 2.0, size / 2.0, size / 2.0 - 2);
  return c;
}

Canvas noGoldNotice() {
  Canvas c(320, 90);
  draw::roundRect(c.cr(), 3, 3, 314, 84, 30);
  draw::fillOutlined(c.cr(), hex(0x2a1a3a), 2.0, 0.9);
  // The coin reaches from x 28 to 76; the caption is placed at 180, right of the plate's middle,
  // to make way for it.
  screen::drawCoin(c.cr(), 52, 45, 24);
  CaptionStyle style;
  style.size = 32;
  style.fill = hex(0xff7060);
  style.outline = hex(0x3a0000);
  drawCaption(c.cr(), "金币不足！", 180, 45, style);
  return c;
}

// One letter of the level-up cheer, in a bursting star.
Canvas cheerLetter(const std::string& text, std::uint32_t color) {
  Canvas c(110, 110);
  // The star's points reach 52 of the 55 pixels to the edge. The outline colour of star and letter
  // both derive from the one colour, so a new letter needs only its text and a colour.
  draw::star(c.cr(), 55, 55, 52, 38, 12, 0.02);
  draw::fillOutlined(c.cr(), hex(color), 2.5);
  CaptionStyle style;
  style.size = 62;
  style.outline = shade(hex(color), 0.3);
  style.outlineWidth = 5;
  drawCaption(c.cr(), text, 55, 55, style);
  return c;
}

// The column of light behind the cheer; its anchor sits near the bottom.
Canvas levelUpLight(int phase) {
  // Two phases make the light flicker: 0 has a beam 180 wide at the top, any other value one of
  // 220, which fills the canvas. The foot stays 80 wide in both, so the beam opens and closes from
  // a fixed base.
  Canvas c(220, 340);
  cairo_t* cr = c.cr();
  const double spread = phase ? 110 : 90;
  draw::polygon(cr, {110 - 40, 320, 110 + 40, 320, 110 + spread, 0, 110 - spread, 0});
  draw::fillFading(cr, 0, 340, 0, 0, {1, 1, 0.7}, 0.8);
  draw::ellipse(cr, 110, 310, 80, 22);
  draw::fillFlat(cr, hex(0xfff0a0), 0.7);
  // The remainder scatters the sparkles without random numbers, so each run draws the same
  // picture. In phase 0 the x values are 50, 97, 144, 71, 118 and 165; phase 1 shifts the sequence
  // by 23, to 73, 120, 167, 94, 141 and 68.
  for (int i = 0; i < 6; ++i) draw::sparkle(cr, 50 + ((i * 47 + phase * 23) % 120), 40 + i * 45, 6, hex(0xffffff));
  return c;
}

}  // namespace

// Most results are loose pictures that writePicture saves at once. Only the level-up letters and
// lights at the end go into a sheet, which reaches the disk when AssetSet::finish runs.
void addRoleScreens(AssetSet& assets) {
  for (int role = 0; role < screen::kRoleCount; ++role) {
    // The role's index is part of the file names, counted from 0, so reordering the roles changes
    // which face each file holds.
    const std::string n = std::to_string(role);
    assets.writePicture("ui/zidan" + n + "_1.png", roleIcon(role));
    assets.writePicture("ui/UI/role" + n + "_open.png", rolePortrait(role, false, 66));
    assets.writePicture("ui/UI/role" + n + "_locked.png", rolePortrait(role, true, 66));
  }
  // The ordinary stone leads the team on the big card.
  assets.writePicture("ui/UI/role0_open_big.png", rolePortrait(0, false, 110));
  assets.writePicture("ui/UI/role0_locked_big.png", rolePortrait(0, true, 110));
  assets.writePicture("ui/UI/role_card_big.png", roleCard(200, 280));
  assets.writePicture("ui/UI/role_card.png", roleCard(110, 158));
  assets.writePicture("ui/UI/xuanren_bg.png", roleSelectBackground());
  // Both tick box sizes come in three looks, with _p for pressed and _d for disabled after the
  // name; the smaller set has _s before that.
  assets.writePicture("ui/UI/tick_box.png", screen::tickBox(48, Look::Normal));
  assets.writePicture("ui/UI/tick_box_p.png", screen::tickBox(48, Look::Pressed));
  assets.writePicture("ui/UI/tick_box_d.png", screen::tickBox(48, Look::Disabled));
  assets.writePicture("ui/UI/tick.png", screen::tickMark(48));
  assets.writePicture("ui/UI/tick_box_s.png", screen::tickBox(40, Look::Normal));
  assets.writePicture("ui/UI/tick_box_s_p.png", screen::tickBox(40, Look::Pressed));
  assets.writePicture("ui/UI/tick_box_s_d.png", screen::tickBox(40, Look::Disabled));
  screen::writeCaptionButton(assets, "ui/UI/btn_lvup_mini", 62, 42, colors::kBlue, "升级");
  screen::writeCaptionButton(assets, "ui/UI/btn_lvup_small", 96, 52, colors::kBlue, "升级");
  screen::writeCaptionButton(assets, "ui/UI/btn_back", 130, 60, colors::kOrange, "返回");
  screen::writeCaptionButton(assets, "ui/UI/btn_start", 190, 76, colors::kGreen, "开始");
  assets.writePicture("ui/UI/txt_lv.png", latinTag("LV", 16, 0x3a8ae0));
  assets.writePicture("ui/UI/txt_atk.png", captionTag("攻击", 17, 0xe05030));
  assets.writePicture("ui/UI/total_attack.png", totalAttackPlate());

  assets.writePicture("ui/UI/shengji_bg.png", upgradeWall());
  assets.writePicture("ui/UI/shengji_board.png", upgradeBoard());
  assets.writePicture("ui/UI/bar_back.png", barBack());
  assets.writePicture("ui/UI/bar_red.png", barFill(0xff5040));
  assets.writePicture("ui/UI/bar_blue.png", barFill(0x40a0ff));
  assets.writePicture("ui/UI/bar_green.png", barFill(0x50d040));
  assets.writePicture("ui/UI/arrow_up.png", risingArrow());
  assets.writePicture("ui/UI/next_arrow.png", nextArrow());
  assets.writePicture("ui/UI/cost_gold.png", coinIcon(40));
  assets.writePicture("ui/UI/UI_shengji.png", screen::captionButton(200, 80, hex(colors::kGreen), "升级", Look::Normal));
  // Same size and colour as the upgrade button above, so the two can trade places; the caption and
  // the disabled look tell them apart.
  assets.writePicture("ui/UI/UI_manji.png", screen::captionButton(200, 80, hex(colors::kGreen), "满级", Look::Disabled));
  assets.writePicture("noLvUp.png", screen::captionButton(200, 80, hex(0xb05050), "金币不足", Look::Normal));
  assets.writePicture("ui/noGold.png", noGoldNotice());

  // Each row ties a frame name to its letter and colour. The names must not occur in any other
  // sheet, because addFrame rejects a repeated name whatever sheet it is meant for.
  const struct {
    const char* frame;
    const char* text;
    std::uint32_t color;
  } cheer[] = {{"upgrade_sheng.png", "升", 0xff7a30}, {"upgrade_ji.png", "级", 0xffc030},
               {"upgrade_la.png", "啦", 0x50c840}, {"upgrade_1.png", "!", 0x40a0ff}};
  for (const auto& letter : cheer) assets.addFrame(kLevelUpSheet, letter.frame, cheerLetter(letter.text, letter.color));
  // No animation is registered for the two lights, so they can only be found by their frame names.
  assets.addFrame(kLevelUpSheet, "upgrade_light1.png", levelUpLight(0));
  assets.addFrame(kLevelUpSheet, "upgrade_light2.png", levelUpLight(1));
}

}  // namespace art
