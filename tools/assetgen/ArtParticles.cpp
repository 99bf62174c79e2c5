// Particle systems in the designer format the engine's particle loader reads.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Draw.h"
#include "Families.h"

namespace art {
namespace {

using Entry = std::pair<const char*, double>;

// The burst of stars around a stone that has just been upgraded.
const std::vector<Entry> kUpgradeStars = {
    {"maxParticles", 60},        {"duration", 0.8},
    {"emitterType", 0},          {"particleLifespan", 0.9},
    {"particleLifespanVariance", 0.3},
    {"angle", 90},               {"angleVariance", 180},
    {"speed", 180},              {"speedVariance", 60},
    {"gravityx", 0},             {"gravityy", -260},
    {"radialAcceleration", 0},   {"radialAccelVariance", 0},
    {"tangentialAcceleration", 0}, {"tangentialAccelVariance", 0},
    {"sourcePositionx", 0},      {"sourcePositiony", 0},
    {"sourcePositionVariancex", 20}, {"sourcePositionVariancey", 10},
    {"startParticleSize", 28},   {"startParticleSizeVariance", 10},
    {"finishParticleSize", 6},   {"finishParticleSizeVariance", 2},
    {"rotationStart", 0},        {"rotationStartVariance", 180},
    {"rotationEnd", 360},        {"rotationEndVariance", 180},
    {"startColorRed", 1},        {"startColorGreen", 0.92}, {"startColorBlue", 0.35}, {"startColorAlpha", 1},
    {"startColorVarianceRed", 0}, {"startColorVarianceGreen", 0.08}, {"startColorVarianceBlue", 0.2},
    {"startColorVarianceAlpha", 0},
    {"finishColorRed", 1},       {"finishColorGreen", 0.6}, {"finishColorBlue", 0.1}, {"finishColorAlpha", 0},
    {"finishColorVarianceRed", 0}, {"finishColorVarianceGreen", 0}, {"finishColorVarianceBlue", 0},
    {"finishColorVarianceAlpha", 0},
    {"blendFuncSource", 770},    {"blendFuncDestination", 1},
    {"maxRadius", 0},            {"maxRadiusVariance", 0}, {"minRadius", 0},
    {"rotatePerSecond", 0},      {"rotatePerSecondVariance", 0},
};

// Writes the entries in table order, one key and value per line, and puts the texture name last
// before closing the dictionary. An empty table still gives a complete plist holding only the
// texture. Keys and texture go into the XML unescaped, so they must not contain characters such as
// & or <.
std::string particlePlist(const std::vector<Entry>& entries, const std::string& texture) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : entries) {
    char number[32];
    // The number's value, not its key, picks the tag: 60 becomes an integer element and 0.8 a real
    // one, while a colour channel of exactly 1 is also written as an integer. Whole values must
    // fit an int because of the cast.
    if (value == std::floor(value)) {
      std::snprintf(number, sizeof number, "%d", static_cast<int>(value));
      out << "  <key>" << key << "</key><integer>" << number << "</integer>\n";
    } else {
      // %g keeps six significant digits and drops trailing zeros, so 0.92 stays 0.92.
      std::snprintf(number, sizeof number, "%g", value);
      out << "  <key>" << key << "</key><real>" << number << "</real>\n";
    }
  }
  out << "  <key>textureFileName</key><string>" << texture << "</string>\n</dict>\n</plist>\n";
  return out.str();
}

Canvas starTexture() {
  Canvas c(32, 32);
  // The glow goes down first so that the star lies on top of it; its radius of 16 just reaches the
  // edges of the 32-pixel canvas.
  draw::glow(c.cr(), 16, 16, 16, {1, 1, 0.8}, 0.6);
  draw::star(c.cr(), 16, 16, 14, 6, 5, 0);
  draw::fillFlat(c.cr(), {1, 1, 1});
  return c;
}

}  // namespace

void addParticles(AssetSet& assets) {
  assets.writePicture("upgrade/upgrade_star.png", starTexture());
  // The texture is named without its folder, and the picture is written beside the plist under
  // that same name. Renaming or moving one means changing the other.
  assets.writeText("upgrade/upgrade_star.plist", particlePlist(kUpgradeStars, "upgrade_star.png"));
}

}  // namespace art
