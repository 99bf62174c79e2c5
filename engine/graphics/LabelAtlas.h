#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace eng {

class Texture2D;

/// Text drawn from a character map: an image of fixed-size glyph cells laid out left to right,
/// top to bottom, the first cell showing `startChar` and each next cell the next character code.
/// The label is as wide as its characters' cells side by side and one cell high; characters
/// outside the map leave a blank cell.
class LabelAtlas : public Node {
public:
    /// `itemWidth` × `itemHeight` are the cell size in pixels. Null when the image is missing
    /// (logged, counted) or the cell size is not positive.
    static LabelAtlas* create(const std::string& text, const std::string& charMapImage, int itemWidth, int itemHeight,
                              char startChar);

    ~LabelAtlas() override;
    /// Changes the text; the content size follows.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    using Node::init;
    bool init(const std::string& text, Texture2D* charMap, int itemWidth, int itemHeight, char startChar);

protected:
    LabelAtlas();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    RefPtr<Texture2D> m_charMap;
    std::string m_text;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    unsigned char m_startChar = 0;
};

}  // namespace eng
