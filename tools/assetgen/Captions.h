#pragma once
// Captions of the screens: the game's texts are Chinese, which the stroked type cannot draw, so
// they are set in one fixed CJK font file (found through fontconfig once), unhinted, so that
// the pictures come out the same wherever the same font file is installed. Characters that face
// lacks (Latin letters, digits, ASCII marks) come from one fixed Latin face.
#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct CaptionStyle {
  double size = 26;  // em size, pixels
  Rgb fill{1, 1, 1};
  Rgb outline{0.24, 0.12, 0.05};
  double outlineWidth = 3;  // pixels around the glyphs; 0 for none
  double lineGap = 1.25;    // line distance as a multiple of the size
};

// False (with the reason) when the caption font cannot be loaded; captions then draw nothing.
bool captionFontReady(std::string& problem);
// Width of the widest line, pixels.
double captionWidth(const std::string& utf8, const CaptionStyle& style);
// Draws text centred on (cx, cy); '\n' starts a new line, lines centred on each other.
void drawCaption(cairo_t* cr, const std::string& utf8, double cx, double cy, const CaptionStyle& style);
// The same, lines starting at x (left-aligned), the block centred on cy.
void drawCaptionLeft(cairo_t* cr, const std::string& utf8, double x, double cy, const CaptionStyle& style);

// The language captions are set in. The screens are drawn in Chinese first; the English pass
// draws them again, each caption replaced by its English text (CaptionsEnglish.cpp).
enum class CaptionLanguage { Chinese, English };
void setCaptionLanguage(CaptionLanguage language);

// One message for each character a caption asked for that neither face draws (drawn as a box).
const std::vector<std::string>& missingCaptionGlyphs();
// One message for each caption the English pass met that has no English text.
const std::vector<std::string>& missingEnglishCaptions();

// The English text of a Chinese caption; empty when the table has none.
std::string englishCaption(const std::string& chinese);

}  // namespace art
