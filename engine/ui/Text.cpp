/*
 * Keeps a child label in step with the text and font and copies the label's size to the widget. A
 * text change reuses an existing label, while a font change replaces it.
 */
#include "engine/ui/Text.h"

#include "engine/graphics/Label.h"

namespace eng {

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& utf8Text, const std::string& fontName, float fontSize) {
    Text* text = create();
    if (!text) return nullptr;
    // The font is stored before the text because setText builds the label from these fields.
    text->m_fontName = fontName;
    text->m_fontSize = fontSize;
    text->setText(utf8Text);
    return text;
}

bool Text::init() { return Widget::init(); }

void Text::setText(const std::string& utf8Text) {
    // Without a label even an equal text must go on, so that rebuild runs.
    if (m_label && utf8Text == m_text) return;
    m_text = utf8Text;
    if (m_label) {
        m_label->setString(m_text);
        setContentSize(m_label->getContentSize());
    } else {
        rebuild();
    }
}

void Text::setFont(const std::string& fontName, float fontSize) {
    m_fontName = fontName;
    m_fontSize = fontSize;
    rebuild();
}

void Text::rebuild() {
    if (m_label) {
        Node::removeChild(m_label);
        m_label = nullptr;
    }
    if (m_text.empty()) {
        setContentSize(Size());
        return;
    }
    m_label = Label::create(m_text, m_fontName, m_fontSize);
    // On failure the old size stays, and the next setText tries to build again.
    if (!m_label) return;
    Node::addChild(m_label, kRendererZ, kTagInvalid);
    setContentSize(m_label->getContentSize());
}

void Text::onSizeChanged() {
    if (m_label) m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

}  // namespace eng
