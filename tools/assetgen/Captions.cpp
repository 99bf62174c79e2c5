#include "Captions.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace art {
namespace {

// The faces captions are set in, in order of preference: the CJK face draws the game's texts,
// the Latin face the characters it lacks (it has no ASCII besides the space).
const char* const kCaptionFamilies[] = {"Droid Sans Fallback", "DejaVu Sans:bold"};

struct CaptionFace {
  FT_Face face = nullptr;
  cairo_font_face_t* cairoFace = nullptr;
};

struct CaptionFonts {
  FT_Library library = nullptr;
  std::vector<CaptionFace> faces;  // as kCaptionFamilies, when every one loaded
  std::string problem;
};

// "Droid Sans Fallback" of "Droid Sans Fallback:bold".
std::string familyName(const std::string& pattern) { return pattern.substr(0, pattern.find(':')); }

// The file fontconfig knows for the family, or empty when only a substitute would be found.
std::string captionFontFile(const std::string& familyPattern) {
  std::string file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(familyPattern.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* family = nullptr;
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string(reinterpret_cast<char*>(family)) == familyName(familyPattern) &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file = reinterpret_cast<char*>(path);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

// Loaded once for the whole run; lives until the process ends.
CaptionFonts& captionFonts() {
  static CaptionFonts fonts = [] {
    CaptionFonts f;
    if (FT_Init_FreeType(&f.library) != 0) {
      f.problem = "cannot start FreeType for the caption fonts";
      return f;
    }
    std::vector<CaptionFace> faces;
    for (const char* family : kCaptionFamilies) {
      const std::string file = captionFontFile(family);
      CaptionFace face;
      if (file.empty()) {
        f.problem = "font \"" + familyName(family) + "\" not installed (Debian: fonts-droid-fallback, fonts-dejavu-core)";
        return f;
      }
      if (FT_New_Face(f.library, file.c_str(), 0, &face.face) != 0) {
        f.problem = "cannot open the caption font " + file;
        return f;
      }
      face.cairoFace = cairo_ft_font_face_create_for_ft_face(face.face, 0);
      faces.push_back(face);
    }
    f.faces = std::move(faces);
    return f;
  }();
  return fonts;
}

std::vector<std::string>& missingGlyphs() {
  static std::vector<std::string> messages;
  return messages;
}

// Code point of the UTF-8 sequence at text[i], advancing i past it; broken bytes read as U+FFFD.
char32_t nextCodePoint(const std::string& text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return U'\uFFFD';
  char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return U'\uFFFD';
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return code;
}

// A stretch of one line set in one face.
struct Run {
  std::size_t face = 0;
  std::string text;
};

// The first face that draws each character; a character none draws is reported once per caption
// and left to the first face (which shows it as a box).
std::vector<Run> runsOf(const std::string& line, const std::vector<CaptionFace>& faces) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const char32_t code = nextCodePoint(line, i);
    std::size_t face = 0;
    while (face < faces.size() && FT_Get_Char_Index(faces[face].face, code) == 0) ++face;
    if (face == faces.size()) {
      char message[160];
      std::snprintf(message, sizeof message, "caption \"%s\": no caption font draws U+%04X", line.c_str(),
                    static_cast<unsigned>(code));
      if (std::find(missingGlyphs().begin(), missingGlyphs().end(), message) == missingGlyphs().end())
        missingGlyphs().push_back(message);
      face = 0;
    }
    if (runs.empty() || runs.back().face != face) runs.push_back(Run{face, {}});
    runs.back().text += line.substr(start, i - start);
  }
  return runs;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

void setCaptionFace(cairo_t* cr, const CaptionFace& face, double size) {
  cairo_set_font_face(cr, face.cairoFace);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Sets the first face; false when the caption fonts are missing.
bool useCaptionFont(cairo_t* cr, double size) {
  const CaptionFonts& fonts = captionFonts();
  if (fonts.faces.empty()) return false;
  setCaptionFace(cr, fonts.faces.front(), size);
  return true;
}

double lineWidth(cairo_t* cr, const std::string& line, double size) {
  const auto& faces = captionFonts().faces;
  double width = 0;
  for (const Run& run : runsOf(line, faces)) {
    setCaptionFace(cr, faces[run.face], size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, run.text.c_str(), &extents);
    width += extents.x_advance;
  }
  setCaptionFace(cr, faces.front(), size);
  return width;
}

// Adds the line's glyph outlines from the current point on, each run in its face.
void lineOutline(cairo_t* cr, const std::string& line, double size) {
  const auto& faces = captionFonts().faces;
  for (const Run& run : runsOf(line, faces)) {
    setCaptionFace(cr, faces[run.face], size);
    cairo_text_path(cr, run.text.c_str());
  }
}

CaptionLanguage& currentLanguage() {
  static CaptionLanguage language = CaptionLanguage::Chinese;
  return language;
}

std::vector<std::string>& untranslated() {
  static std::vector<std::string> messages;
  return messages;
}

double widestLine(cairo_t* cr, const std::string& utf8, double size) {
  double widest = 0;
  for (const auto& line : linesOf(utf8)) widest = std::max(widest, lineWidth(cr, line, size));
  return widest;
}

// Digits, Latin letters and marks read the same in both languages.
bool hasChinese(const std::string& utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    if (nextCodePoint(utf8, i) >= 0x2E80) return true;
  }
  return false;
}

// English runs about twice as wide as Chinese for the same word, and the pictures were laid out
// for the Chinese: an English caption gets at most this much more room (spilling 15 % of the
// Chinese width on each side of a centred one) and is set smaller when it needs more.
constexpr double kEnglishRoom = 1.3;

struct ShownCaption {
  std::string text;
  CaptionStyle style;
};

// What a caption draws in the current language. Needs the caption font set on cr.
ShownCaption shownCaption(cairo_t* cr, const std::string& utf8, const CaptionStyle& style) {
  if (currentLanguage() == CaptionLanguage::Chinese || !hasChinese(utf8)) return {utf8, style};
  std::string english = englishCaption(utf8);
  if (english.empty()) {
    const std::string message = "caption \"" + utf8 + "\" has no English text (CaptionsEnglish.cpp)";
    if (std::find(untranslated().begin(), untranslated().end(), message) == untranslated().end())
      untranslated().push_back(message);
    return {utf8, style};
  }
  ShownCaption shown{std::move(english), style};
  const double room = kEnglishRoom * widestLine(cr, utf8, style.size);
  const double width = widestLine(cr, shown.text, style.size);
  if (width > room && width > 0) shown.style.size = style.size * room / width;
  return shown;
}

// Lines laid out around cy; x of each line from its width (align 0.5 centred, 0 left).
void drawLines(cairo_t* cr, const std::string& caption, double x, double cy, double align,
               const CaptionStyle& captionStyle) {
  cairo_save(cr);
  if (!useCaptionFont(cr, captionStyle.size)) {
    cairo_restore(cr);
    return;
  }
  const ShownCaption shown = shownCaption(cr, caption, captionStyle);
  const std::string& utf8 = shown.text;
  const CaptionStyle& style = shown.style;
  setCaptionFace(cr, captionFonts().faces.front(), style.size);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const auto lines = linesOf(utf8);
  const double step = style.size * style.lineGap;
  const double firstMiddle = cy - step * (lines.size() - 1) / 2.0;
  // Glyph middle: half-way between the ascent and the baseline of a CJK face.
  const double baselineBelowMiddle = (font.ascent - font.descent) / 2.0;
  cairo_new_path(cr);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double width = lineWidth(cr, lines[i], style.size);
    cairo_move_to(cr, x - width * align, firstMiddle + i * step + baselineBelowMiddle);
    lineOutline(cr, lines[i], style.size);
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
  problem = captionFonts().problem;
  return !captionFonts().faces.empty();
}

double captionWidth(const std::string& utf8, const CaptionStyle& style) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  double widest = 0;
  if (useCaptionFont(cr, style.size)) {
    const ShownCaption shown = shownCaption(cr, utf8, style);
    widest = widestLine(cr, shown.text, shown.style.size);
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

const std::vector<std::string>& missingCaptionGlyphs() { return missingGlyphs(); }

void setCaptionLanguage(CaptionLanguage language) { currentLanguage() = language; }

const std::vector<std::string>& missingEnglishCaptions() { return untranslated(); }

}  // namespace art
