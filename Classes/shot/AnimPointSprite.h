#pragma once
#include <string>

#include "engine/graphics/Sprite.h"

/// One aiming dot of the slingshot's dotted line: a sprite of an image file that fades in when
/// the line reaches it and remembers that it is showing until the slingshot hides it again.
class AnimPointSprite : public eng::Sprite {
public:
    /// A dot of the image file `file` (autoreleased); null when the image cannot be loaded.
    static AnimPointSprite* createWithName(const std::string& file);

    /// Shows the whole image file; false when it cannot be loaded.
    virtual bool initWithName(const std::string& file);
    virtual bool getIsShowing() const { return m_isShowing; }
    /// Only the flag: whoever hides a dot also clears its opacity and stops its fade.
    virtual void setIsShowing(bool showing) { m_isShowing = showing; }

    /// Marks the dot showing and fades it in over `duration` seconds.
    void showShowAction(float duration);

protected:
    AnimPointSprite() = default;

private:
    bool m_isShowing = false;
};
