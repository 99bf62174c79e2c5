#pragma once
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

/// A rectangle that holds other widgets: optionally filled with a colour and/or a picture
/// stretched over it, optionally clipping its children (drawing and touches) to itself.
/// Anchored at its bottom-left corner by default.
class Panel : public Widget {
public:
    static Panel* create();
    bool init() override;

    /// Fills the panel with the colour at the opacity (0..255), under the widget's own
    /// colour and opacity.
    void setBackgroundColor(Color3B color, std::uint8_t opacity = 255);
    void removeBackgroundColor() { m_hasBackgroundColor = false; }
    bool hasBackgroundColor() const { return m_hasBackgroundColor; }
    Color3B getBackgroundColor() const { return m_backgroundColor; }
    /// A picture stretched over the panel; an empty name removes it.
    void setBackgroundImage(const std::string& picture, PictureSource source = PictureSource::FileOrFrame);

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const override { return m_clipping; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    void onSizeChanged() override;

private:
    void fitBackgroundImage();
    Color4B displayedBackgroundColor() const;

    Sprite* m_backgroundImage = nullptr;  // child
    Color3B m_backgroundColor;
    std::uint8_t m_backgroundOpacity = 255;
    bool m_hasBackgroundColor = false;
    bool m_clipping = false;
};

}  // namespace eng
