/*
 * Draws a widget's background under its children: first a flat colour, then a picture kept as an
 * ordinary child sprite and stretched by scaling. The stretch is recomputed when the picture or
 * the panel's size changes, while the colour is tinted afresh on each visit.
 */
#include "engine/ui/Panel.h"

#include "engine/core/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace eng {

Panel* Panel::create() { return createAutoreleased<Panel>(); }

bool Panel::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Point());
    m_backgroundImage = Sprite::create();
    m_backgroundImage->setAnchorPoint(Point());
    // The qualified call bypasses overrides of addChild. ScrollView's override forwards to an
    // inner container that does not exist yet while this init runs.
    Node::addChild(m_backgroundImage, kRendererZ, kTagInvalid);
    return true;
}

void Panel::setBackgroundColor(Color3B color, std::uint8_t opacity) {
    m_backgroundColor = color;
    m_backgroundOpacity = opacity;
    m_hasBackgroundColor = true;
}

void Panel::setBackgroundImage(const std::string& picture, PictureSource source) {
    showPicture(*m_backgroundImage, loadPicture(picture, source));
    fitBackgroundImage();
}

void Panel::onSizeChanged() { fitBackgroundImage(); }

void Panel::fitBackgroundImage() {
    // The sprite is null until init creates it, so an earlier size change has nothing to fit.
    if (!m_backgroundImage) return;
    const Size picture = m_backgroundImage->getContentSize();
    const Size size = getContentSize();
    // A panel 200 wide over a picture 50 wide gives a scale of 4. A zero-sized picture keeps scale
    // 1, which avoids dividing by zero.
    m_backgroundImage->setScaleX(picture.width > 0 ? size.width / picture.width : 1);
    m_backgroundImage->setScaleY(picture.height > 0 ? size.height / picture.height : 1);
}

void Panel::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform nodeToWorld = nodeToParentTransform().then(parentToWorld);
    const Rect bounds(Point(), getContentSize());
    // Pushed before the fill, so the clip bounds the colour as well as the children.
    if (m_clipping) renderer.pushClip(nodeToWorld.apply(bounds));
    // The colour goes under everything the panel holds, its background picture included.
    if (m_hasBackgroundColor) renderer.fillRect(nodeToWorld, bounds, displayedBackgroundColor());
    Widget::visit(renderer, parentToWorld);
    if (m_clipping) renderer.popClip();
}

Color4B Panel::displayedBackgroundColor() const {
    const Color3B tint = getDisplayedColor();
    return Color4B{static_cast<std::uint8_t>(m_backgroundColor.r * tint.r / 255),
                   static_cast<std::uint8_t>(m_backgroundColor.g * tint.g / 255),
                   static_cast<std::uint8_t>(m_backgroundColor.b * tint.b / 255),
                   static_cast<std::uint8_t>(m_backgroundOpacity * getDisplayedOpacity() / 255)};
}

}  // namespace eng
