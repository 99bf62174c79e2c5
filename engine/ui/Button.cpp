/*
 * Keeps up to three picture frames and shows one of them through a single child sprite, with an
 * optional title label above it. The picture loaders store their frames and end in onLookChanged,
 * which picks the frame for the current state, hands it to the sprite and has onSizeChanged centre
 * the sprite and the title. Title text, font and colour are stored apart from the label, so the
 * label can be thrown away and rebuilt.
 */
#include "engine/ui/Button.h"

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"

namespace eng {

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       PictureSource source) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, source);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    m_sprite = Sprite::create();
    Node::addChild(m_sprite, kRendererZ, kTagInvalid);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureSource source) {
    // These two are stored first because loadTextureNormal ends with the refresh that chooses
    // among all three.
    m_pressed = loadPicture(pressed, source);
    m_disabled = loadPicture(disabled, source);
    loadTextureNormal(normal, source);
}

void Button::loadTextureNormal(const std::string& picture, PictureSource source) {
    m_normal = loadPicture(picture, source);
    if (m_normal) setContentSize(m_normal->getOriginalSize());
    onLookChanged();
}

void Button::loadTexturePressed(const std::string& picture, PictureSource source) {
    m_pressed = loadPicture(picture, source);
    onLookChanged();
}

void Button::loadTextureDisabled(const std::string& picture, PictureSource source) {
    m_disabled = loadPicture(picture, source);
    onLookChanged();
}

void Button::onLookChanged() {
    if (!m_sprite) return;
    SpriteFrame* shown = m_normal.get();
    // A dim button without a disabled picture shows the normal one even while highlighted, as the
    // pressed picture requires a bright button.
    if (!isBright() && m_disabled) {
        shown = m_disabled.get();
    } else if (isBright() && isHighlighted() && m_pressed) {
        shown = m_pressed.get();
    }
    showPicture(*m_sprite, shown);
    onSizeChanged();
}

void Button::onSizeChanged() {
    if (!m_sprite) return;
    const Point centre(getContentSize().width / 2, getContentSize().height / 2);
    m_sprite->setPosition(centre);
    if (m_title) m_title->setPosition(centre);
}

void Button::setTitleText(const std::string& utf8Text) {
    m_titleText = utf8Text;
    rebuildTitle();
}

void Button::setTitleFont(const std::string& fontName, float fontSize) {
    m_titleFont = fontName;
    m_titleFontSize = fontSize;
    rebuildTitle();
}

void Button::setTitleColor(Color3B color) {
    m_titleColor = color;
    if (m_title) m_title->setColor(color);
}

void Button::rebuildTitle() {
    if (m_title) {
        removeChild(m_title);
        // Cleared before the early returns below, so that m_title does not keep pointing at the
        // removed label.
        m_title = nullptr;
    }
    if (m_titleText.empty()) return;
    m_title = Label::create(m_titleText, m_titleFont, m_titleFontSize);
    if (!m_title) return;
    // The colour outlives the label and has to be applied to each new one.
    m_title->setColor(m_titleColor);
    // One step above the picture sprite, so the title draws over it.
    Node::addChild(m_title, kRendererZ + 1, kTagInvalid);
    onSizeChanged();
}

}  // namespace eng
