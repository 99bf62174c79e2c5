#include "engine/ui/MenuItemLabel.h"

namespace eng {

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    return createAutoreleased<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(Node* label, Callback callback) {
    if (!label || !MenuItem::init(std::move(callback))) return false;
    m_label = label;
    m_enabledColor = label->getColor();
    label->setAnchorPoint(Point());
    label->setPosition(Point());
    addChild(label, kImageZ);
    setContentSize(label->getContentSize());
    return true;
}

void MenuItemLabel::setDisabledColor(Color3B color) {
    m_disabledColor = color;
    onLookChanged();
}

void MenuItemLabel::onLookChanged() {
    if (!m_label) return;
    m_label->setColor(isEnabled() ? m_enabledColor : m_disabledColor);
    const bool grow = isEnabled() && isSelected();
    if (grow == m_grown) return;
    // Remember the scale the game gave the item, so that a pulse or a set scale survives a tap.
    if (grow) m_unselectedScale = getScale();
    setScale(grow ? m_unselectedScale * kSelectedScale : m_unselectedScale);
    m_grown = grow;
}

}  // namespace eng
