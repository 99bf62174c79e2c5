// The breakable props and walls of the maps, and the animated gear of the first gear pack:
// hit bursts, the rolling log, the electrified wire, the crystal, the thundercloud, the cloud puff.
#include <vector>

#include "Families.h"
#include "Fx.h"
#include "Shapes.h"

namespace art {
namespace {

// Fills one sprite sheet with still props and with the frames of the gear effects, and registers
// those effects in one animation pack. The stills are data: propTable lists primitives with
// coordinates and colours, and render turns each entry into an image. The effects are painted by
// functions from fx, chosen row by row in kGearEffects and run through addFx. addProps ties the
// two together and is the only way in. Since both kinds land on the same sheet, they share one set
// of frame names.
const char* const kSheet = "gears/gears01.plist";
// Only the effects use this pack; the still props are added as plain frames and get no animation
// entry here. The name goes to addFx together with kSheet, so the pack's animations and the frames
// they show are produced in the same call.
const char* const kPack = "gears/gear_anim01.xml";

using P = Prim;

// Walls keep their brickwork in the upper half of the frame: their physics outline stands on the
// sprite's centre and rises about 66 points (the narrow wall about 86).
const std::vector<Picture>& propTable() {
  // Coordinates start at the top left with y growing downwards, and parts are listed from back to
  // front: shadow, body, then trim and highlights. For a wall of height 136 the centre is at y =
  // 68; its bricks start at 4, are 62 high and so end at 66, just above the centre, with the
  // shadow at 70. In qiang2.png the centre is at 88 and the bricks end exactly there. The empty
  // lower half therefore matters: cropping it would move the centre into the bricks and shift the
  // wall against its physics outline.
  static const std::vector<Picture> table = {
      {"qiang.png", 128, 136, {{P::Shadow, {64, 70, 60, 5}, 0}, {P::Bricks, {2, 4, 124, 62, 12}, 0xb85a3a},
                               {P::Rect, {0, 0, 128, 8, 3}, 0x8a4a30}}},
      {"actor_qiangbi.png", 128, 136, {{P::Shadow, {64, 70, 60, 5}, 0}, {P::Bricks, {2, 4, 124, 62, 15}, 0x9a9aa8},
                                       {P::Rect, {0, 0, 128, 8, 3}, 0x6a6a78}}},
      {"jinqiang.png", 128, 136, {{P::Shadow, {64, 70, 60, 5}, 0}, {P::Bricks, {2, 4, 124, 62, 12}, 0xe8b830},
                                  {P::Rect, {0, 0, 128, 8, 3}, 0xffd850}, {P::Shine, {30, 20, 18, 5}, 0},
                                  {P::Star, {100, 36, 7, 3, 4}, 0xffffff}}},
      {"qiang2.png", 28, 176, {{P::Shadow, {14, 90, 12, 3}, 0}, {P::Bricks, {3, 4, 22, 84, 12}, 0xb85a3a},
                               {P::Rect, {1, 0, 26, 7, 3}, 0x8a4a30}}},
      {"actor_yunxiao.png", 64, 40, {{P::Cloud, {32, 21, 28, 15, 5}, 0xf4f8ff}, {P::Shine, {24, 14, 8, 3}, 0}}},
      {"actor_yunda.png", 96, 58, {{P::Cloud, {48, 30, 44, 24, 7}, 0xf4f8ff}, {P::Shine, {34, 18, 12, 4}, 0}}},
      {"actor_liwu.png", 56, 58, {{P::Rect, {6, 20, 44, 36, 3}, 0xe84060}, {P::Rect, {24, 20, 8, 36}, 0xffd040},
                                  {P::Rect, {3, 14, 50, 10, 3}, 0xf05070}, {P::Rect, {24, 14, 8, 10}, 0xffd040},
                                  {P::Oval, {20, 9, 9, 6}, 0xffd040}, {P::Oval, {36, 9, 9, 6}, 0xffd040}}},
      {"actor_tianping.png", 64, 64, {{P::Rect, {22, 54, 20, 8, 2}, 0x8a6a30}, {P::Line, {32, 56, 32, 12, 4}, 0xd0a030},
                                      {P::Line, {6, 18, 58, 18, 3}, 0xd0a030}, {P::Poly, {0, 34, 16, 34, 12, 40, 4, 40}, 0xffd048},
                                      {P::Poly, {48, 34, 64, 34, 60, 40, 52, 40}, 0xffd048}, {P::Line, {8, 18, 4, 34, 1}, 0x6a5010},
                                      {P::Line, {8, 18, 12, 34, 1}, 0x6a5010}, {P::Line, {56, 18, 52, 34, 1}, 0x6a5010},
                                      {P::Line, {56, 18, 60, 34, 1}, 0x6a5010}, {P::Oval, {32, 10, 5, 5}, 0xffe080}}},
      {"tangguo.png", 56, 34, {{P::Poly, {2, 6, 14, 17, 2, 28}, 0xff70a0}, {P::Poly, {54, 6, 42, 17, 54, 28}, 0xff70a0},
                               {P::Oval, {28, 17, 16, 13}, 0xff4080}, {P::Line, {18, 10, 24, 24, 3}, 0xffffff},
                               {P::Line, {30, 8, 36, 24, 3}, 0xffffff}}},
      {"beizi.png", 40, 48, {{P::Shadow, {20, 45, 16, 3}, 0}, {P::Poly, {4, 6, 36, 6, 31, 44, 9, 44}, 0xf0f0f0},
                             {P::Rect, {3, 4, 34, 6, 3}, 0xffffff}, {P::Rect, {8, 18, 24, 10}, 0x40a0e0},
                             {P::Shine, {12, 16, 3, 8}, 0}}},
      {"feiji.png", 88, 48, {{P::Poly, {30, 22, 52, 22, 40, 2, 34, 2}, 0x4a8ae0}, {P::Poly, {30, 28, 52, 28, 40, 46, 34, 46}, 0x3a70c0},
                             {P::Poly, {70, 20, 84, 6, 86, 24}, 0x4a8ae0}, {P::Oval, {44, 25, 40, 9}, 0xf0f0f8},
                             {P::Oval, {14, 22, 6, 4}, 0x60c8ff}, {P::Rect, {2, 15, 4, 20, 2}, 0x606070},
                             {P::Line, {40, 25, 70, 25, 2}, 0xe04040}}},
      {"huojian.png", 40, 84, {{P::Poly, {20, 2, 32, 20, 32, 62, 8, 62, 8, 20}, 0xf0f0f0}, {P::Oval, {20, 30, 6, 6}, 0x60c8ff},
                               {P::Poly, {8, 46, 0, 66, 8, 62}, 0xe04040}, {P::Poly, {32, 46, 40, 66, 32, 62}, 0xe04040},
                               {P::Poly, {20, 2, 28, 14, 12, 14}, 0xe04040}, {P::Poly, {12, 62, 28, 62, 20, 82}, 0xffa020},
                               {P::Poly, {16, 62, 24, 62, 20, 74}, 0xfff080}}},
      {"paizi.png", 60, 66, {{P::Line, {30, 30, 30, 64, 5}, 0x8a5a30}, {P::Rect, {4, 4, 52, 32, 4}, 0xd8a860},
                             {P::Text, {30, 20, 14}, 0xfff4d0, "GO"}}},
      {"shoubing.png", 64, 44, {{P::Rect, {4, 8, 56, 30, 14}, 0x505870}, {P::Line, {14, 23, 26, 23, 4}, 0xe0e0e8},
                                {P::Line, {20, 17, 20, 29, 4}, 0xe0e0e8}, {P::Oval, {44, 18, 4, 4}, 0xe04040},
                                {P::Oval, {52, 26, 4, 4}, 0x40c040}}},
      {"youtong.png", 46, 58, {{P::Shadow, {23, 55, 20, 3}, 0}, {P::Rect, {4, 4, 38, 50, 6}, 0x2a8a4a},
                               {P::Rect, {2, 14, 42, 5, 2}, 0x1a5a30}, {P::Rect, {2, 38, 42, 5, 2}, 0x1a5a30},
                               {P::Oval, {23, 28, 7, 7}, 0xffd040}, {P::Shine, {12, 26, 3, 10}, 0}}},
      {"baoxiang.png", 64, 52, {{P::Rect, {4, 20, 56, 30, 3}, 0x9a5a28}, {P::Rect, {4, 6, 56, 18, 9}, 0xb06a30},
                                {P::Rect, {2, 20, 60, 5}, 0xe8b830}, {P::Rect, {26, 18, 12, 14, 2}, 0xffd040},
                                {P::Rect, {8, 6, 5, 44}, 0xe8b830}, {P::Rect, {51, 6, 5, 44}, 0xe8b830}}},
      {"box_anim01.png", 64, 52, {{P::Rect, {4, 20, 56, 30, 3}, 0x9a5a28}, {P::Rect, {4, 6, 56, 18, 9}, 0xb06a30},
                                  {P::Rect, {2, 20, 60, 5}, 0xe8b830}, {P::Rect, {26, 18, 12, 14, 2}, 0xffd040}}},
      {"chengbao.png", 120, 120, {{P::Shadow, {60, 116, 52, 4}, 0}, {P::Bricks, {28, 40, 64, 76, 12}, 0xc8c0b0},
                                  {P::Bricks, {4, 30, 26, 86, 12}, 0xb8b0a0}, {P::Bricks, {90, 30, 26, 86, 12}, 0xb8b0a0},
                                  {P::Poly, {0, 32, 17, 4, 34, 32}, 0xd84040}, {P::Poly, {86, 32, 103, 4, 120, 32}, 0xd84040},
                                  {P::Poly, {26, 42, 60, 12, 94, 42}, 0xe05050}, {P::Rect, {48, 78, 24, 38, 12}, 0x6a3a1a},
                                  {P::Rect, {54, 50, 12, 14, 6}, 0x3a3a58}, {P::Line, {60, 12, 60, 0, 2}, 0x8a5a30},
                                  {P::Poly, {61, 0, 74, 4, 61, 8}, 0xffd040}}},
      {"daocaoren.png", 56, 84, {{P::Line, {28, 30, 28, 82, 4}, 0x8a5a30}, {P::Line, {4, 38, 52, 38, 4}, 0x8a5a30},
                                 {P::Poly, {14, 34, 42, 34, 46, 62, 10, 62}, 0x5a8ad0}, {P::Oval, {28, 20, 12, 12}, 0xf0d890},
                                 {P::Poly, {10, 14, 46, 14, 28, 0}, 0xc89040}, {P::Rect, {6, 12, 44, 4, 2}, 0xc89040},
                                 {P::Line, {23, 19, 25, 21, 2}, 0x202020}, {P::Line, {33, 19, 31, 21, 2}, 0x202020},
                                 {P::Line, {22, 26, 34, 26, 1.5}, 0x202020}}},
      {"dashu.png", 100, 124, {{P::Shadow, {50, 120, 34, 4}, 0}, {P::Rect, {40, 70, 20, 52, 4}, 0x8a5a30},
                               {P::Cloud, {50, 46, 46, 40, 8}, 0x3aa040}, {P::Cloud, {38, 34, 22, 18, 5}, 0x5ac050},
                               {P::Oval, {30, 56, 4, 4}, 0xe03030}, {P::Oval, {70, 40, 4, 4}, 0xe03030},
                               {P::Oval, {60, 66, 4, 4}, 0xe03030}}},
      {"mudui.png", 76, 50, {{P::Shadow, {38, 47, 34, 3}, 0}, {P::Rect, {6, 30, 64, 16, 8}, 0xa86a38},
                             {P::Rect, {14, 16, 50, 16, 8}, 0xb87a40}, {P::Rect, {24, 2, 30, 16, 8}, 0xa86a38},
                             {P::Oval, {62, 38, 6, 7}, 0xe0b880}, {P::Oval, {56, 24, 6, 7}, 0xe0b880},
                             {P::Oval, {48, 10, 6, 7}, 0xe0b880}}},
      {"shuichi.png", 100, 50, {{P::Oval, {50, 26, 48, 22}, 0x9a9088}, {P::Oval, {50, 26, 40, 16}, 0x3a90e0},
                                {P::Shine, {36, 20, 12, 4}, 0}, {P::Oval, {66, 30, 6, 2}, 0x80c8ff}}},
      {"songshu.png", 68, 104, {{P::Shadow, {34, 100, 22, 4}, 0}, {P::Rect, {28, 78, 12, 24, 3}, 0x7a4a28},
                                {P::Poly, {34, 40, 64, 84, 4, 84}, 0x2a7a40}, {P::Poly, {34, 20, 58, 60, 10, 60}, 0x3a8a48},
                                {P::Poly, {34, 0, 52, 36, 16, 36}, 0x4a9a50}}},
      {"TNT.png", 50, 62, {{P::Shadow, {25, 59, 21, 3}, 0}, {P::Rect, {3, 4, 44, 54, 8}, 0xd82a20},
                           {P::Rect, {1, 12, 48, 5, 2}, 0x6a1a10}, {P::Rect, {1, 45, 48, 5, 2}, 0x6a1a10},
                           {P::Text, {25, 31, 15}, 0xfff4c0, "TNT"}, {P::Line, {25, 4, 30, 0, 2}, 0x404040},
                           {P::Star, {31, 2, 4, 1.5, 5}, 0xffd040}}},
      {"tong.png", 46, 54, {{P::Shadow, {23, 51, 19, 3}, 0}, {P::Planks, {5, 6, 36, 44, 7}, 0xb07840},
                            {P::Rect, {3, 12, 40, 4, 2}, 0x505060}, {P::Rect, {3, 38, 40, 4, 2}, 0x505060},
                            {P::Oval, {23, 6, 18, 4}, 0xc88850}}},
      {"xiaoshu.png", 58, 76, {{P::Shadow, {29, 72, 18, 3}, 0}, {P::Rect, {24, 44, 10, 30, 3}, 0x8a5a30},
                               {P::Cloud, {29, 28, 26, 24, 6}, 0x5ab848}, {P::Shine, {20, 18, 7, 4}, 0}}},
      {"xiaosongshu.png", 46, 76, {{P::Shadow, {23, 72, 14, 3}, 0}, {P::Rect, {19, 58, 8, 16, 2}, 0x7a4a28},
                                   {P::Poly, {23, 26, 44, 62, 2, 62}, 0x2a8a48}, {P::Poly, {23, 2, 40, 38, 6, 38}, 0x4aa058}}},
  };
  // The table is built on the first call and kept until the program ends, so the returned
  // reference stays valid and later calls cost nothing. Some entries depend on each other's shapes
  // or on exact fits. baoxiang.png and box_anim01.png share body, lid and lock and differ only in
  // the two upright bands, so a change to the chest belongs in both. In chengbao.png the middle
  // block spans x 28 to 92 and the towers 4 to 30 and 90 to 116, which gives an overlap of 2 on
  // each side and leaves no gap in the castle.
  return table;
}

// Each row gives the animation name, the frame name pattern, the first number, the count, the
// frame size, a timing value, the painter and two colours. The pattern decides the digits:
// danzha%02d.png with 1 and 5 yields danzha01.png to danzha05.png, while elec_ware_anim%d.png with
// 1 and 4 yields elec_ware_anim1.png to elec_ware_anim4.png without a leading zero. Changing the
// padding renames the frames, so whatever asks for them by name has to follow. Together the rows
// add 33 frames to the sheet.
const FxAnimation kGearEffects[] = {
    {"danzha_anim", "danzha%02d.png", 1, 5, 72, 72, 0.05, fx::splash, 0xffffff, 0xfff0a0},
    {"gear_attack_anim", "gear_attacked%02d.png", 1, 4, 56, 56, 0.05, fx::sparks, 0xffe060, 0xffffff},
    {"yunbao_anim", "yunbao%02d.png", 1, 6, 96, 96, 0.06, fx::poof, 0xf4f4f8, 0xfff080},
    {"gunmuanim", "gunmu%02d.png", 1, 4, 84, 40, 0.08, fx::log, 0x9a6030, 0xe0b070},
    {"elecware_anim", "elec_ware_anim%d.png", 1, 4, 100, 50, 0.07, fx::electricFence, 0xffffff, 0x60d0ff},
    {"crystail_ice_anim", "actor_crystail_ice_%02d.png", 1, 4, 60, 76, 0.18, fx::crystal, 0x80d8ff, 0xffffff},
    {"leiyun_anim", "actor_leiyun%d.png", 1, 6, 84, 70, 0.12, fx::thunderCloud, 0x6a6a88, 0xfff040},
};

}  // namespace

// Adds the 27 stills first and then the effect frames. Neither loop reads what the other made;
// what they share is the target sheet, so a new prop must not take a name that an effect pattern
// expands to, such as yunbao01.png to yunbao06.png. box_anim01.png is numbered like an animation
// frame but comes from the table as a still, and no row here animates it.
void addProps(AssetSet& assets) {
  // The name in the table becomes the frame name unchanged, extension included, so renaming an
  // entry renames the sprite for everything that looks it up.
  for (const auto& picture : propTable())
    assets.addFrame(kSheet, picture.name, render(picture));
  // Sheet and pack are the same for every row; an effect meant for another pack belongs in another
  // table with its own pair of names, as the flyers and markers do it.
  for (const auto& effect : kGearEffects) addFx(assets, kSheet, kPack, effect);
}

}  // namespace art
