#pragma once
#include <string>

#include "engine/actions/Flippable.h"
#include "engine/actions/FrameDisplay.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

namespace eng {

class SpriteFrame;
class Texture2D;

/// A textured quad: a rectangle of a texture (or a sprite frame) drawn at the node's content
/// size, tinted by its colour and faded by its opacity (both as displayed, so cascading parents
/// count), mirrored by the flip flags. Its content size is the frame's untrimmed size.
/// Factories that are handed a missing image or frame name still give a sprite: an empty one
/// that draws nothing (the missing name is logged and counted).
class Sprite : public Node, public FrameDisplay, public Flippable {
public:
    /// An empty sprite; give it a texture or frame later.
    static Sprite* create();
    /// The whole image file (asset name); a missing one shows `TextureCache::missingPicture`.
    static Sprite* create(const std::string& imageName);
    /// Part of an image file; `rect` in texture pixels, origin top-left. A missing file shows
    /// the whole stand-in picture.
    static Sprite* create(const std::string& imageName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    /// Null frames give an empty sprite.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The frame looked up in the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    ~Sprite() override;
    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// Shows the whole of `texture` (null empties the sprite).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    /// Shows `rect` (texture pixels) of the current texture, upright, untrimmed; resizes the sprite.
    void setTextureRect(const Rect& rect);
    /// The same for a rect that may be rotated in the texture and trimmed from `untrimmedSize`.
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }

    /// Shows the frame: its texture, rect, rotation and trim offset; retained while shown.
    void setDisplayFrame(SpriteFrame* frame) override;
    /// The frame shown now (made from the texture rect when the sprite was not given one).
    SpriteFrame* getDisplayFrame() const override;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlipX(bool flipped) override { m_flipX = flipped; }
    void setFlipY(bool flipped) override { m_flipY = flipped; }
    bool isFlipX() const override { return m_flipX; }
    bool isFlipY() const override { return m_flipY; }

    /// Draws the texture's grey copy (TextureCache::greyCopy) instead of its colours: the look of
    /// what is locked or unavailable. Tint and opacity still apply on top.
    void setGrey(bool grey) { m_grey = grey; }
    bool isGrey() const { return m_grey; }

    void setBlendMode(BlendMode blend) { m_blend = blend; }
    BlendMode getBlendMode() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite();
    /// Moves the picture from the centre of the content (points, y up), as a trimmed frame's offset does.
    void setPictureOffset(Point offset) { m_frameOffset = offset; }
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    RefPtr<Texture2D> m_texture;
    mutable RefPtr<SpriteFrame> m_frame;  // made lazily by getDisplayFrame when not given
    // The frame getDisplayFrame made, kept for the sprite's life: an animation that restores it
    // holds it by a plain pointer after showing frames of its own.
    mutable RefPtr<SpriteFrame> m_ownFrame;
    Rect m_rect;
    bool m_rotated = false;
    Point m_frameOffset;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_grey = false;
    BlendMode m_blend = BlendMode::Alpha;
};

}  // namespace eng
