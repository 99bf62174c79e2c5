/*
 * Turns image names into sprites and hands them to MenuItemSprite::init, which takes over from
 * there.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/graphics/Sprite.h"

namespace eng {
namespace {

// An empty name yields null instead of a sprite, and init passes that null on for the picture left
// out.
Node* spriteOrNothing(const std::string& image) { return image.empty() ? nullptr : Sprite::create(image); }

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback) {
    return createAutoreleased<MenuItemImage>(normalImage, selectedImage, disabledImage, std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Callback callback) {
    // Passing four arguments selects the other overload, so this does not call itself.
    return create(normalImage, selectedImage, "", std::move(callback));
}

bool MenuItemImage::init(const std::string& normalImage, const std::string& selectedImage,
                         const std::string& disabledImage, Callback callback) {
    // The sprites are created before the base init runs, in an order C++ leaves open.
    return MenuItemSprite::init(spriteOrNothing(normalImage), spriteOrNothing(selectedImage),
                                spriteOrNothing(disabledImage), std::move(callback));
}

}  // namespace eng
