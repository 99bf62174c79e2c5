// Character-map fonts: one row of equal cells, the first cell holding the first character.
// Cell sizes and first characters are what the game's labels are built with.
#include <string>

#include "Draw.h"
#include "Families.h"
#include "StrokeFont.h"

namespace art {
namespace {

struct CharMapFont {
  const char* path;
  int cellWidth, cellHeight;
  const char* characters;  // in cell order
  std::uint32_t fill, outline;
  double weight;
  // Some labels print ':' where a minus sign should show: draw that cell as '-'.
  bool colonIsMinus;
};

const CharMapFont kFonts[] = {
    {"fonts/attack_num_font.png", 28, 42, "0123456789", 0xffd21e, 0x7a1a00, 0.19, false},
    {"fonts/vorn_heart_font.png", 13, 23, "0123456789", 0xffffff, 0x8a0018, 0.2, false},
    {"fonts/game_ui_fonts.png", 16, 23, "0123456789", 0xffffff, 0x2a1a40, 0.18, false},
    {"fonts/gold_diamod_num.png", 23, 23, "0123456789:", 0xffe040, 0x6a3800, 0.2, true},
    {"fonts/wave_fonts.png", 16, 20, "0123456789", 0xfff4c0, 0x3a2000, 0.18, false},
    {"fonts/label_guanshu_fonts.png", 50, 64, "0123456789:", 0xffffff, 0x1a4a8a, 0.17, false},
    {"ui/number.png", 18, 22, "0123456789", 0xfff0a0, 0x4a2800, 0.18, false},
};

void addFont(AssetSet& assets, const CharMapFont& font) {
  const std::string characters = font.characters;
  Canvas canvas(font.cellWidth * static_cast<int>(characters.size()), font.cellHeight);
  const double outline = font.cellHeight >= 40 ? 3.0 : font.cellHeight >= 20 ? 1.6 : 1.2;
  TextStyle style;
  style.height = font.cellHeight * 0.84;
  style.weight = font.weight;
  style.fill = hex(font.fill);
  style.outline = hex(font.outline);
  style.outlineWidth = outline;
  // Narrow cells: keep the glyph inside its cell by limiting the height to what the width allows.
  const double widest = (font.cellWidth - 2.0) / (4.0 / 6.0 * 0.84 + 0.05);
  if (style.height > widest) style.height = widest;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char c = characters[i] == ':' && font.colonIsMinus ? '-' : characters[i];
    drawGlyphInCell(canvas.cr(), c, static_cast<double>(i * font.cellWidth), 0, font.cellWidth, font.cellHeight,
                    style);
  }
  assets.writePicture(font.path, canvas);
}

}  // namespace

void addFonts(AssetSet& assets) {
  for (const auto& font : kFonts) addFont(assets, font);
}

}  // namespace art
