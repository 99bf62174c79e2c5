#include "engine/graphics/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#ifndef VORN_BUNDLED_FONTS
#include <fontconfig/fontconfig.h>
#endif

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace eng {

#ifdef VORN_BUNDLED_FONTS
// A build that ships its own fonts (a browser has no installed fonts to search): a character
// that no named font has comes from the first of them that has it ("a.ttf:b.ttf").

struct FontLibrary::SystemFont {
    std::string file;
    int faceIndex = 0;
};

namespace {
bool startFontSearch() { return true; }
void endFontSearch() {}
}  // namespace

std::string FontLibrary::systemFileCovering(char32_t codePoint) {
    const std::string files = VORN_BUNDLED_FONTS;
    std::string fallback;
    for (std::size_t start = 0; start < files.size();) {
        const std::size_t end = std::min(files.find(':', start), files.size());
        const std::string file = files.substr(start, end - start);
        start = end + 1;
        TTF_Font* font = openFile(file, 12);
        if (!font) continue;
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) return file;
        if (fallback.empty()) fallback = file;
    }
    logOnce("FontLibrary: no bundled font has U+" + std::to_string(static_cast<unsigned long>(codePoint)));
    return fallback;
}

#else

/// A font file fontconfig chose, with the characters it has.
struct FontLibrary::SystemFont {
    std::string file;
    int faceIndex = 0;
    FcCharSet* charset = nullptr;  // owned copy
    ~SystemFont() {
        if (charset) FcCharSetDestroy(charset);
    }
    bool covers(char32_t codePoint) const { return FcCharSetHasChar(charset, static_cast<FcChar32>(codePoint)); }
};

namespace {
bool startFontSearch() { return FcInit(); }
void endFontSearch() { FcFini(); }
}  // namespace

std::string FontLibrary::systemFileCovering(char32_t codePoint) {
    for (const auto& known : m_systemFonts) {
        if (known->covers(codePoint)) return known->file;
    }
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, static_cast<FcChar32>(codePoint));
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans"));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* candidates = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);

    // The sort puts the closest family first; take the first that has the character, else the
    // first at all (it draws a box, but it draws).
    std::unique_ptr<SystemFont> chosen;
    for (int i = 0; candidates && i < candidates->nfont; ++i) {
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(candidates->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(candidates->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch) {
            continue;
        }
        const bool has = FcCharSetHasChar(charset, static_cast<FcChar32>(codePoint));
        if (!has && chosen) continue;
        chosen = std::make_unique<SystemFont>();
        chosen->file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(candidates->fonts[i], FC_INDEX, 0, &chosen->faceIndex);
        chosen->charset = FcCharSetCopy(charset);
        if (has) break;
    }
    if (candidates) FcFontSetDestroy(candidates);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    if (!chosen) return std::string();
    if (!chosen->covers(codePoint)) {
        logOnce("FontLibrary: no installed font has U+" + std::to_string(static_cast<unsigned long>(codePoint)));
        return chosen->file;  // not remembered: it does not have what was asked
    }
    std::string file = chosen->file;
    m_systemFonts.push_back(std::move(chosen));
    return file;
}

#endif

void FontLibrary::FontCloser::operator()(TTF_Font* font) const {
    if (font && TTF_WasInit()) TTF_CloseFont(font);
}

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    m_ready = (TTF_WasInit() || TTF_Init() == 0) && startFontSearch();
    if (!m_ready) log("FontLibrary: cannot start the font engine: %s", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    m_open.clear();
    m_systemFonts.clear();  // gives the character sets back before fontconfig lets go of its own
    if (m_ready) endFontSearch();
}

int FontLibrary::faceIndexOf(const std::string& file) const {
    for (const auto& known : m_systemFonts) {
        if (known->file == file) return known->faceIndex;
    }
    return 0;
}

std::string FontLibrary::namedFile(const std::string& fontName) {
    auto found = m_namedFiles.find(fontName);
    if (found != m_namedFiles.end()) return found->second;
    std::string path;
    for (const std::string& candidate : {fontName, fontName + ".ttf"}) {
        path = fontName.empty() ? std::string() : FileUtils::shared().fullPathForFilename(candidate);
        if (!path.empty()) break;
    }
    m_namedFiles[fontName] = path;
    return path;
}

std::string FontLibrary::fileFor(const std::string& fontName, char32_t codePoint) {
    if (!m_ready) return std::string();
    const std::string named = namedFile(fontName);
    if (!named.empty()) {
        TTF_Font* font = openFile(named, 12);  // any size tells which glyphs it has
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint))) return named;
    }
    return systemFileCovering(codePoint);
}

bool FontLibrary::draws(const std::string& fontName, char32_t codePoint) {
    const std::string file = fileFor(fontName, codePoint);
    TTF_Font* font = file.empty() ? nullptr : openFile(file, 12);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint));
}

TTF_Font* FontLibrary::fontFor(const std::string& fontName, int pointSize, char32_t codePoint) {
    if (!m_ready || pointSize <= 0) return nullptr;
    const std::string file = fileFor(fontName, codePoint);
    if (file.empty()) {
        logOnce("FontLibrary: no font found for \"" + fontName + "\"");
        return nullptr;
    }
    return openFile(file, pointSize);
}

TTF_Font* FontLibrary::openFile(const std::string& file, int pointSize) {
    auto& slot = m_open[{file, pointSize}];
    if (!slot) {
        slot.reset(TTF_OpenFontIndex(file.c_str(), pointSize, faceIndexOf(file)));
        if (!slot) logOnce("FontLibrary: cannot open " + file + ": " + TTF_GetError());
        // Full hinting snaps small descenders below the font's own descent line, where SDL_ttf
        // cuts them off ("g" turned "q", underscores gone); light hinting keeps them inside.
        else TTF_SetFontHinting(slot.get(), TTF_HINTING_LIGHT);
    }
    return slot.get();
}

}  // namespace eng
