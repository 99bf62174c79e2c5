#include "Captions.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <vector>

namespace art {
namespace {

const char* const kCaptionFamily = "Droid Sans Fallback";

struct CaptionFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cairoFace = nullptr;
  std::string problem;
};

// The file fontconfig knows for the family, or empty when only a substitute would be found.
std::string captionFontFile() {
  std::string file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kCaptionFamily));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* family = nullptr;
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string(reinterpret_cast<char*>(family)) == kCaptionFamily &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file = reinterpret_cast<char*>(path);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

// Loaded once for the whole run; lives until the process ends.
CaptionFont& captionFont() {
  static CaptionFont font = [] {
    CaptionFont f;
    const std::string file = captionFontFile();
    if (file.empty()) {
      f.problem = std::string("font \"") + kCaptionFamily + "\" not installed (Debian: fonts-droid-fallback)";
      return f;
    }
    if (FT_Init_FreeType(&f.library) != 0 || FT_New_Face(f.library, file.c_str(), 0, &f.face) != 0) {
      f.problem = "cannot open the caption font " + file;
      return f;
    }
    f.cairoFace = cairo_ft_font_face_create_for_ft_face(f.face, 0);
    return f;
  }();
  return font;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

bool useCaptionFont(cairo_t* cr, double size) {
  CaptionFont& font = captionFont();
  if (!font.cairoFace) return false;
  cairo_set_font_face(cr, font.cairoFace);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  return true;
}

double lineWidth(cairo_t* cr, const std::string& line) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, line.c_str(), &extents);
  return extents.x_advance;
}

// Lines laid out around cy; x of each line from its width (align 0.5 centred, 0 left).
void drawLines(cairo_t* cr, const std::string& utf8, double x, double cy, double align, const CaptionStyle& style) {
  cairo_save(cr);
  if (!useCaptionFont(cr, style.size)) {
    cairo_restore(cr);
    return;
  }
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const auto lines = linesOf(utf8);
  const double step = style.size * style.lineGap;
  const double firstMiddle = cy - step * (lines.size() - 1) / 2.0;
  // Glyph middle: half-way between the ascent and the baseline of a CJK face.
  const double baselineBelowMiddle = (font.ascent - font.descent) / 2.0;
  cairo_new_path(cr);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double width = lineWidth(cr, lines[i]);
    cairo_move_to(cr, x - width * align, firstMiddle + i * step + baselineBelowMiddle);
    cairo_text_path(cr, lines[i].c_str());
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.outlineWidth > 0) {
    setColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

bool captionFontReady(std::string& problem) {
  problem = captionFont().problem;
  return captionFont().cairoFace != nullptr;
}

double captionWidth(const std::string& utf8, const CaptionStyle& style) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  double widest = 0;
  if (useCaptionFont(cr, style.size)) {
    for (const auto& line : linesOf(utf8)) widest = std::max(widest, lineWidth(cr, line));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return widest + 2 * style.outlineWidth;
}

void drawCaption(cairo_t* cr, const std::string& utf8, double cx, double cy, const CaptionStyle& style) {
  drawLines(cr, utf8, cx, cy, 0.5, style);
}

void drawCaptionLeft(cairo_t* cr, const std::string& utf8, double x, double cy, const CaptionStyle& style) {
  drawLines(cr, utf8, x, cy, 0.0, style);
}

}  // namespace art
