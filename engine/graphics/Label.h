#pragma once
#include <string>

#include "engine/graphics/Sprite.h"

struct SDL_Surface;

namespace eng {

enum class TextAlignment { Left, Center, Right };

/// A line (or lines) of text drawn with a TrueType font into its own texture, white, so that the
/// node's colour tints it. The font name is a font file among the assets ("fonts/x.ttf", with or
/// without the extension) or anything else, in which case an installed font covering every
/// character of the text is used. The size is in points.
class Label : public Sprite {
public:
    /// Text wraps only at line breaks.
    static Label* create(const std::string& utf8Text, const std::string& fontName, float fontSize);
    /// Text wraps at `dimensions.width` points (0: only at line breaks), lines aligned as asked;
    /// a non-zero `dimensions` is the label's content size.
    static Label* create(const std::string& utf8Text, const std::string& fontName, float fontSize, Size dimensions,
                         TextAlignment alignment);

    /// Redraws the text's texture; the content size follows the text unless dimensions were given.
    void setString(const std::string& utf8Text);
    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    /// How many characters of the text no font can draw (they show as boxes); 0 for a sound text.
    int undrawableCharacters() const;

    using Sprite::init;
    bool init(const std::string& utf8Text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlignment alignment);

protected:
    Label() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    void render();
    /// The text as a white picture (owned by the caller), or null for no text.
    SDL_Surface* layOut() const;

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    Size m_dimensions;
    TextAlignment m_alignment = TextAlignment::Left;
};

}  // namespace eng
