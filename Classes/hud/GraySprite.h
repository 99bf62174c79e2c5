#pragma once
#include <string>

#include "engine/graphics/Sprite.h"

/// A sprite that can be drawn in grey (0.299 R + 0.587 G + 0.114 B, alpha kept) and back in its
/// colours: the stone slots' pictures while the wallet cannot pay their stone. The grey look is
/// kept by the sprite itself, so it survives the app going to the background and back.
class GraySprite : public eng::Sprite {
public:
    /// A sprite of the frame `name` (autoreleased); empty, like any sprite, when the frame is missing.
    static GraySprite* createWithSpriteFrameName(const std::string& name);
    /// Draws it in grey.
    void initProgram() { setGrey(true); }
    /// Draws it in its own colours.
    void initProgram2() { setGrey(false); }

protected:
    GraySprite() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);
};
