#pragma once
#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace eng {

/// A MenuItemSprite whose pictures are image files (asset names); empty names leave a picture
/// out, missing files are reported and draw nothing.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage = "", Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage, Callback callback);
    bool init(const std::string& normalImage, const std::string& selectedImage, const std::string& disabledImage,
              Callback callback);
};

}  // namespace eng
