/*
 * Wraps a character map label as a widget: setProperty replaces the child atlas as a whole, while
 * setStringValue changes the text of the present one and takes over its size.
 */
#include "engine/ui/LabelAtlasWidget.h"

#include "engine/graphics/LabelAtlas.h"

namespace eng {

LabelAtlasWidget* LabelAtlasWidget::create() { return createAutoreleased<LabelAtlasWidget>(); }

LabelAtlasWidget* LabelAtlasWidget::create(const std::string& text, const std::string& charMapImage, int itemWidth,
                                           int itemHeight, char startChar) {
    LabelAtlasWidget* label = create();
    if (label) label->setProperty(text, charMapImage, itemWidth, itemHeight, startChar);
    return label;
}

bool LabelAtlasWidget::init() { return Widget::init(); }

void LabelAtlasWidget::setProperty(const std::string& text, const std::string& charMapImage, int itemWidth,
                                   int itemHeight, char startChar) {
    if (m_atlas) {
        Node::removeChild(m_atlas);
        // The pointer does not own the atlas, so it is cleared as soon as the child is removed.
        m_atlas = nullptr;
    }
    m_atlas = LabelAtlas::create(text, charMapImage, itemWidth, itemHeight, startChar);
    if (m_atlas) {
        // A corner anchor lines the atlas up with the widget's origin.
        m_atlas->setAnchorPoint(Point());
        Node::addChild(m_atlas, kRendererZ, kTagInvalid);
    }
    m_text.clear();
    setStringValue(text);
}

void LabelAtlasWidget::setStringValue(const std::string& text) {
    m_text = text;
    // Without an atlas there is nothing to measure, so the widget keeps its size.
    if (!m_atlas) return;
    m_atlas->setString(text);
    setContentSize(m_atlas->getContentSize());
}

}  // namespace eng
