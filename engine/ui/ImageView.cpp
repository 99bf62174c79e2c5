/*
 * Shows a picture through a child sprite made in init, which loadTexture refills and onSizeChanged
 * keeps at the widget's centre.
 */
#include "engine/ui/ImageView.h"

#include "engine/graphics/Sprite.h"

namespace eng {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& picture, PictureSource source) {
    ImageView* view = create();
    if (view) view->loadTexture(picture, source);
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    m_sprite = Sprite::create();
    Node::addChild(m_sprite, kRendererZ, kTagInvalid);
    return true;
}

void ImageView::loadTexture(const std::string& picture, PictureSource source) {
    m_pictureName = picture;
    SpriteFrame* frame = loadPicture(picture, source);
    showPicture(*m_sprite, frame);
    // The size is read from the sprite, so this has to follow showPicture.
    if (frame) setContentSize(m_sprite->getContentSize());
    // Called outside the condition so the sprite is centred even when no frame was found.
    onSizeChanged();
}

void ImageView::onSizeChanged() {
    if (!m_sprite) return;
    const Size size = getContentSize();
    m_sprite->setPosition(size.width / 2, size.height / 2);
}

}  // namespace eng
