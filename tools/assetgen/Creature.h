#pragma once
// Walking monsters built from a body, a face, legs and a few features, posed frame by frame.
#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Draw.h"

namespace art {

enum class Body { Round, Pear, Wide, Tall, Fish, Twin, Coin, Mound };

enum class Feature {
  RamHorns, BullHorns, CrabClaws, EyeStalks, Shell, Mane, LongHair, Flower, ScalePans, ScorpionTail, Bow,
  Hood, GoatHorns, Beard, FishTail, Fins, WaterJar, Crown, Spikes, NoseRing, Wool, Cape
};

struct CreatureLook {
  Body body;
  double width, height;  // body size in pixels
  std::uint32_t skin, belly, accent;
  draw::Eyes eyes;
  draw::Mouth mouth;
  int legs;  // 0, 2, 4 or 6
  std::vector<Feature> features;
};

struct Pose {
  double phase = 0;    // walk cycle 0..1
  bool hurt = false;   // hit: red flash, squint, open mouth, tilt
  double tilt = 0;     // degrees, clockwise
  double squash = 0;   // 0 upright, 1 flattened
};

// Draws the creature standing on the bottom edge of the canvas, centred horizontally.
void drawCreature(cairo_t* cr, const CreatureLook& look, const Pose& pose, double canvasWidth, double canvasHeight);

}  // namespace art
