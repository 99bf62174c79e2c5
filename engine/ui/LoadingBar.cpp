/*
 * Draws a picture through a clipping rectangle whose width follows the percentage, so the picture
 * is cut rather than squeezed. init puts the sprite inside the clipping node. The loader and both
 * setters end in onSizeChanged, the one place that works out the rectangle from size, percentage
 * and direction.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Sprite.h"

namespace eng {

LoadingBar* LoadingBar::create() { return createAutoreleased<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& picture, int percent, PictureSource source) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(picture, source);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    m_clip = ClippingNode::create(Rect());
    m_sprite = Sprite::create();
    // A corner anchor gives the sprite the same origin as the clipping rectangle.
    m_sprite->setAnchorPoint(Point());
    m_clip->addChild(m_sprite);
    Node::addChild(m_clip, kRendererZ, kTagInvalid);
    return true;
}

void LoadingBar::loadTexture(const std::string& picture, PictureSource source) {
    SpriteFrame* frame = loadPicture(picture, source);
    showPicture(*m_sprite, frame);
    if (frame) setContentSize(m_sprite->getContentSize());
    onSizeChanged();
}

void LoadingBar::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
    onSizeChanged();
}

void LoadingBar::setDirection(LoadingBarDirection direction) {
    m_direction = direction;
    onSizeChanged();
}

void LoadingBar::onSizeChanged() {
    if (!m_clip) return;
    const Size size = getContentSize();
    const float filled = size.width * static_cast<float>(m_percent) / 100.0f;
    // At width 200 and 25 percent, filled is 50: Left clips from x = 0, Right from x = 150.
    const float left = m_direction == LoadingBarDirection::Left ? 0 : size.width - filled;
    m_clip->setClipRect(Rect(left, 0, filled, size.height));
    // An empty scissor rectangle is not a reliable "draw nothing" on every backend.
    m_sprite->setVisible(m_percent > 0);
}

}  // namespace eng
