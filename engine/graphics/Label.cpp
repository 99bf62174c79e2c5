#include "engine/graphics/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/graphics/FontLibrary.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

namespace {

/// One character of the text with the font that draws it and how far it advances the pen.
struct Glyph {
    char32_t codePoint = 0;
    std::size_t byteStart = 0;
    std::size_t byteLength = 0;
    TTF_Font* font = nullptr;
    int advance = 0;
};

using Line = std::vector<Glyph>;

std::vector<Glyph> decode(const std::string& utf8) {
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        const std::size_t byteLength = std::min(length, utf8.size() - i);
        glyphs.push_back(Glyph{point, i, byteLength, nullptr, 0});
        i += byteLength;
    }
    return glyphs;
}

/// Breaks at line feeds and, with a positive width, before the glyph that would overflow:
/// at the last space of the line when there is one (the space is dropped), else mid-word
/// (Chinese has no spaces).
std::vector<Line> breakLines(const std::vector<Glyph>& glyphs, int wrapWidth) {
    std::vector<Line> lines(1);
    int width = 0;
    for (const Glyph& glyph : glyphs) {
        if (glyph.codePoint == '\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        Line& line = lines.back();
        if (wrapWidth > 0 && !line.empty() && width + glyph.advance > wrapWidth) {
            auto space = std::find_if(line.rbegin(), line.rend(), [](const Glyph& g) { return g.codePoint == ' '; });
            Line next;
            if (space != line.rend() && space.base() - 1 != line.begin()) {
                next.assign(space.base(), line.end());
                line.erase(space.base() - 1, line.end());
            }
            lines.push_back(std::move(next));
            width = 0;
            for (const Glyph& carried : lines.back()) width += carried.advance;
        }
        lines.back().push_back(glyph);
        width += glyph.advance;
    }
    return lines;
}

struct Run {
    SDL_Surface* surface = nullptr;
    TTF_Font* font = nullptr;
};

/// Renders the line's runs of one font each, white; the caller frees the surfaces.
std::vector<Run> renderRuns(const std::string& text, const Line& line) {
    std::vector<Run> runs;
    for (std::size_t start = 0; start < line.size();) {
        std::size_t end = start;
        std::string bytes;
        while (end < line.size() && line[end].font == line[start].font) {
            bytes += text.substr(line[end].byteStart, line[end].byteLength);
            ++end;
        }
        SDL_Surface* surface = line[start].font ? TTF_RenderUTF8_Blended(line[start].font, bytes.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (surface) runs.push_back(Run{surface, line[start].font});
        start = end;
    }
    return runs;
}

}  // namespace

int Label::undrawableCharacters() const {
    int undrawable = 0;
    for (const Glyph& glyph : decode(m_text)) {
        if (glyph.codePoint != '\n' && !FontLibrary::shared().draws(m_fontName, glyph.codePoint)) ++undrawable;
    }
    return undrawable;
}

Label* Label::create(const std::string& utf8Text, const std::string& fontName, float fontSize) {
    return create(utf8Text, fontName, fontSize, Size(), TextAlignment::Left);
}

Label* Label::create(const std::string& utf8Text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment) {
    return createAutoreleased<Label>(utf8Text, fontName, fontSize, dimensions, alignment);
}

bool Label::init(const std::string& utf8Text, const std::string& fontName, float fontSize, Size dimensions,
                 TextAlignment alignment) {
    if (!Sprite::init()) return false;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_alignment = alignment;
    setString(utf8Text);
    return true;
}

void Label::setString(const std::string& utf8Text) {
    m_text = utf8Text;
    render();
}

void Label::render() {
    SDL_Surface* picture = layOut();
    setTexture(picture ? Texture2D::createWithSurface(picture) : nullptr);
    SDL_FreeSurface(picture);
    const Size fixedSize = m_dimensions.width > 0 && m_dimensions.height > 0 ? m_dimensions : Size();
    if (fixedSize.width <= 0) return;
    // In a box of fixed size the text block is centred vertically and aligned sideways.
    const float slack = fixedSize.width - getTextureRect().size.width;
    const float shift = m_alignment == TextAlignment::Left ? -slack / 2 : m_alignment == TextAlignment::Right ? slack / 2 : 0;
    setContentSize(fixedSize);
    setPictureOffset(Point(shift, 0));
}

SDL_Surface* Label::layOut() const {
    const int pointSize = static_cast<int>(std::lround(m_fontSize));
    FontLibrary& fonts = FontLibrary::shared();
    TTF_Font* baseFont = fonts.fontFor(m_fontName, pointSize, 'A');
    if (!baseFont || m_text.empty()) return nullptr;
    std::vector<Glyph> glyphs = decode(m_text);
    TTF_Font* previous = baseFont;
    for (Glyph& glyph : glyphs) {
        // Spaces keep the font of the text around them so runs stay long.
        glyph.font = glyph.codePoint <= ' ' ? previous : fonts.fontFor(m_fontName, pointSize, glyph.codePoint);
        if (!glyph.font) glyph.font = baseFont;
        previous = glyph.font;
        TTF_GlyphMetrics32(glyph.font, static_cast<Uint32>(glyph.codePoint), nullptr, nullptr, nullptr, nullptr, &glyph.advance);
    }
    const std::vector<Line> lines = breakLines(glyphs, static_cast<int>(std::max(0.0f, m_dimensions.width)));

    struct LaidLine {
        std::vector<Run> runs;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };
    std::vector<LaidLine> laid;
    int width = 0;
    int height = 0;
    for (const Line& line : lines) {
        LaidLine out;
        out.runs = renderRuns(m_text, line);
        out.ascent = TTF_FontAscent(baseFont);
        int descent = -TTF_FontDescent(baseFont);
        int lineSkip = TTF_FontLineSkip(baseFont);
        for (const Run& run : out.runs) {
            out.width += run.surface->w;
            out.ascent = std::max(out.ascent, TTF_FontAscent(run.font));
            descent = std::max(descent, run.surface->h - TTF_FontAscent(run.font));
            lineSkip = std::max(lineSkip, TTF_FontLineSkip(run.font));
        }
        // Fonts of one line may pair a tall ascent with a deep descent, and some fonts skip less
        // than they draw: the line is as high as its deepest run reaches below the baseline.
        out.height = std::max(lineSkip, out.ascent + descent);
        width = std::max(width, out.width);
        height += out.height;
        laid.push_back(std::move(out));
    }
    SDL_Surface* picture = width > 0 && height > 0
                               ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                               : nullptr;
    if (picture) SDL_FillRect(picture, nullptr, 0);
    int top = 0;
    for (LaidLine& line : laid) {
        int x = m_alignment == TextAlignment::Left ? 0 : m_alignment == TextAlignment::Right ? width - line.width : (width - line.width) / 2;
        for (Run& run : line.runs) {
            // Runs sit on one baseline; they do not overlap, so they are copied, not blended.
            SDL_Rect place{x, top + line.ascent - TTF_FontAscent(run.font), run.surface->w, run.surface->h};
            SDL_SetSurfaceBlendMode(run.surface, SDL_BLENDMODE_NONE);
            if (picture) SDL_BlitSurface(run.surface, nullptr, picture, &place);
            x += run.surface->w;
            SDL_FreeSurface(run.surface);
        }
        top += line.height;
    }
    if (!picture && width > 0) logOnce("Label: cannot make a picture for \"" + m_text + "\"");
    return picture;
}

}  // namespace eng
