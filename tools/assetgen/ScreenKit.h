#pragma once
// The pieces the screens are built of: boards, candy buttons with captions, round icon buttons,
// ribbons, coins, diamonds, stars and the faces of the seven roles. Canvas pixels, y down.
#include <string>

#include "AssetSet.h"
#include "Captions.h"

namespace art::screen {

enum class Look { Normal, Pressed, Disabled };

// Palette shared by the screens.
namespace colors {
constexpr std::uint32_t kGreen = 0x5cc83a, kOrange = 0xff9a2a, kBlue = 0x3aa0ff, kRed = 0xf0503c,
                        kPurple = 0xa070f0, kGold = 0xffc828, kWood = 0xc88a4a, kCream = 0xfff2d0,
                        kNight = 0x2a3a6a;
}

// A framed popup board: rim, inner face, gloss along the top.
void drawBoard(cairo_t* cr, double x, double y, double w, double h, Rgb face, Rgb rim, double radius = 26);
// A plain board picture of the given size.
Canvas board(int w, int h, Rgb face, Rgb rim);
// A capsule button body (no caption) in its look.
void drawButtonBody(cairo_t* cr, double x, double y, double w, double h, Rgb color, Look look);
// A capsule button with a caption, the caption sized to fit unless textSize is given.
Canvas captionButton(int w, int h, Rgb color, const std::string& caption, Look look, double textSize = 0);
// Writes base + ".png", base + "_p.png" (pressed) and base + "_d.png" (disabled).
void writeCaptionButton(AssetSet& assets, const std::string& base, int w, int h, std::uint32_t color,
                        const std::string& caption, double textSize = 0);

// Symbols drawn on round icon buttons, centred on (cx, cy) within radius r, in white.
enum class Symbol { Sound, SoundOff, Trophy, More, Help, About, Settings, Pause, Exit, Back, Tick, Cross, Replay, Home };
void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double r);
// The body of a round button filling a size x size picture, in its look; gives the radius of its face.
double drawRoundBody(cairo_t* cr, int size, Rgb color, Look look);
Canvas roundIcon(int size, Rgb color, Symbol symbol, Look look);
void writeRoundIcon(AssetSet& assets, const std::string& base, int size, std::uint32_t color, Symbol symbol);

// A title ribbon with folded ends and a caption.
Canvas ribbon(int w, int h, Rgb color, const std::string& caption);
void drawRibbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb color, const std::string& caption);
// Only a caption, on a transparent picture of the given size.
Canvas captionPicture(int w, int h, const std::string& caption, const CaptionStyle& style);

void drawCoin(cairo_t* cr, double cx, double cy, double r);
void drawDiamond(cairo_t* cr, double cx, double cy, double r);
// A five-pointed star; an empty one is a dark socket.
void drawStar(cairo_t* cr, double cx, double cy, double r, bool filled);
// Rays of light around a centre (alternating wedges), fading outwards.
void drawRays(cairo_t* cr, double cx, double cy, double r, int count, Rgb c, double alpha);

// A white rounded box of the given size for a tick to sit in, in its look.
Canvas tickBox(int size, Look look);
// A green tick on a transparent square of the given size.
Canvas tickMark(int size);
// A green disc with a white tick: a goal that is reached.
void drawDoneMark(cairo_t* cr, double cx, double cy, double r);
// A dark slot where a number is printed.
void drawNumberSlot(cairo_t* cr, double x, double y, double w, double h);
// The wallet: a plate of the given wood with a coin at its left end and a dark slot for the digits.
void drawWalletPlate(cairo_t* cr, double x, double y, double w, double h, Rgb wood);
// The "X2" of the double-gold booster, centred on (cx, cy), letters height pixels tall.
void drawTimesTwo(cairo_t* cr, double cx, double cy, double height);

// The seven roles in the role-select order: baobao, dapang, tuhao, afei, baolong, bingbing, jingjing.
constexpr int kRoleCount = 7;
// The role's face centred on (cx, cy) with radius r; a locked role is a dark silhouette.
void drawRoleFace(cairo_t* cr, int role, double cx, double cy, double r, bool locked);

}  // namespace art::screen
