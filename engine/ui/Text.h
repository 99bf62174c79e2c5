#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Label;

/// A line (or lines) of TrueType text; the widget takes the text's size. Its colour tints the
/// text (white by default).
class Text : public Widget {
public:
    static Text* create();
    /// A font file among the assets or any installed font name (see Label); size in points.
    static Text* create(const std::string& utf8Text, const std::string& fontName, float fontSize);
    bool init() override;

    void setText(const std::string& utf8Text);
    const std::string& getStringValue() const { return m_text; }
    void setFont(const std::string& fontName, float fontSize);
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }

protected:
    void onSizeChanged() override;

private:
    void rebuild();

    Label* m_label = nullptr;  // child, when the text is not empty
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 20;
};

}  // namespace eng
