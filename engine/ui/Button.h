#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace eng {

class Label;
class Sprite;

/// A pressable picture with an optional title. It shows its normal picture, the pressed one
/// while a press is over it, and the disabled one while it is dim (disabled or not bright);
/// a missing pressed or disabled picture falls back to the normal one. The widget takes the
/// normal picture's size. Touch-enabled from the start.
class Button : public Widget {
public:
    static Button* create();
    /// Empty names leave a picture out.
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          PictureSource source = PictureSource::FileOrFrame);
    bool init() override;

    /// Replaces all three pictures; missing ones are reported and left out.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      PictureSource source = PictureSource::FileOrFrame);
    void loadTextureNormal(const std::string& picture, PictureSource source = PictureSource::FileOrFrame);
    void loadTexturePressed(const std::string& picture, PictureSource source = PictureSource::FileOrFrame);
    void loadTextureDisabled(const std::string& picture, PictureSource source = PictureSource::FileOrFrame);

    /// Text drawn centred on the button; an empty text removes it.
    void setTitleText(const std::string& utf8Text);
    const std::string& getTitleText() const { return m_titleText; }
    /// A font file among the assets or any installed font name (see Label); size in points.
    void setTitleFont(const std::string& fontName, float fontSize);
    void setTitleColor(Color3B color);
    Color3B getTitleColor() const { return m_titleColor; }

    bool wantsTouches() const override { return true; }
    /// The sprite showing the current picture (owned by the button).
    Sprite* getPictureSprite() const { return m_sprite; }

protected:
    void onLookChanged() override;
    void onSizeChanged() override;

private:
    void rebuildTitle();

    Sprite* m_sprite = nullptr;  // child
    Label* m_title = nullptr;    // child, when there is a title
    RefPtr<SpriteFrame> m_normal;
    RefPtr<SpriteFrame> m_pressed;
    RefPtr<SpriteFrame> m_disabled;
    std::string m_titleText;
    std::string m_titleFont;
    float m_titleFontSize = 20;
    Color3B m_titleColor;
};

}  // namespace eng
