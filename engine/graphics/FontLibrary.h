#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

/// Opens TrueType fonts for text labels and keeps them open. A font is asked for by name and
/// size for one character: the name is tried as a font file (asset name, with or without ".ttf");
/// when no such file exists, or it lacks the character, an installed font that has it is found
/// through fontconfig (by the fonts' character sets; a build that bundles its fonts,
/// VORN_BUNDLED_FONTS, takes the first of them that has it), so Chinese never shows as boxes even
/// where the Latin font has no Chinese and the Chinese font no Latin.
class FontLibrary {
public:
    static FontLibrary& shared();
    ~FontLibrary();

    /// A font able to draw `codePoint` at `pointSize`, owned by the library; null (logged once)
    /// when no font can be opened at all.
    TTF_Font* fontFor(const std::string& fontName, int pointSize, char32_t codePoint);
    /// The font file `fontFor` would use (tests, diagnostics); empty when none.
    std::string fileFor(const std::string& fontName, char32_t codePoint);
    /// Whether the font `fontFor` would use really has the character (else it shows as a box).
    bool draws(const std::string& fontName, char32_t codePoint);

private:
    FontLibrary();
    struct SystemFont;
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    std::string systemFileCovering(char32_t codePoint);
    std::string namedFile(const std::string& fontName);
    int faceIndexOf(const std::string& file) const;
    TTF_Font* openFile(const std::string& file, int pointSize);

    bool m_ready = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> m_open;  // (file, size)
    std::vector<std::unique_ptr<SystemFont>> m_systemFonts;  // fonts fontconfig chose so far
    std::map<std::string, std::string> m_namedFiles;         // font name → asset file or ""
};

}  // namespace eng
