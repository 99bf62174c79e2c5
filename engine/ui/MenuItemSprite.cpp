/*
 * Draws a menu item by showing one of up to three child nodes, picked from the enabled and
 * selected state. The setters go through replaceImage, which swaps the child held in a slot and
 * then has onLookChanged work out visibility afresh. Only the normal node decides the item's size.
 */
#include "engine/ui/MenuItemSprite.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setNormalImage(normal);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // Removing the normal node leaves the item at its last size.
    if (m_normal) setContentSize(m_normal->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(m_selected, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(m_disabled, image); }

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot);
    slot = image;
    if (slot) {
        slot->setAnchorPoint(Point());
        slot->setPosition(Point());
        addChild(slot, kImageZ);
    }
    onLookChanged();
}

// A disabled item without a disabled node shows the normal one even while selected. If the chosen
// node is null, the nodes that do exist are all hidden.
void MenuItemSprite::onLookChanged() {
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled) {
        shown = m_disabled;
    } else if (isEnabled() && isSelected() && m_selected) {
        shown = m_selected;
    }
    for (Node* image : {m_normal, m_selected, m_disabled}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace eng
