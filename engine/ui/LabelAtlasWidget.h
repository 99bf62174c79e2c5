#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class LabelAtlas;

/// Text drawn from a character map (digits, mostly): the widget form of LabelAtlas, taking the
/// text's size. Without a usable map (missing image, reported) it keeps its text and draws nothing.
class LabelAtlasWidget : public Widget {
public:
    static LabelAtlasWidget* create();
    /// `itemWidth` × `itemHeight`: one glyph cell in pixels; `startChar`: the first cell's character.
    static LabelAtlasWidget* create(const std::string& text, const std::string& charMapImage, int itemWidth,
                                    int itemHeight, char startChar);
    bool init() override;

    void setProperty(const std::string& text, const std::string& charMapImage, int itemWidth, int itemHeight,
                     char startChar);
    void setStringValue(const std::string& text);
    const std::string& getStringValue() const { return m_text; }

private:
    LabelAtlas* m_atlas = nullptr;  // child, when the map loaded
    std::string m_text;
};

}  // namespace eng
