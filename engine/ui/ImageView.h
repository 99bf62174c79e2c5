#pragma once
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

/// A picture. The widget takes the picture's size; without a picture it keeps the size it has.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& picture, PictureSource source = PictureSource::FileOrFrame);
    bool init() override;

    /// Shows the picture (an empty name removes it). A missing picture is reported and leaves
    /// the widget empty.
    void loadTexture(const std::string& picture, PictureSource source = PictureSource::FileOrFrame);
    const std::string& getPictureName() const { return m_pictureName; }
    /// The sprite that draws the picture (owned by the widget), for tinting or flipping it.
    Sprite* getPictureSprite() const { return m_sprite; }

protected:
    void onSizeChanged() override;

private:
    Sprite* m_sprite = nullptr;  // child
    std::string m_pictureName;
};

}  // namespace eng
