#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Texture2D.h"

namespace eng {

/// A picture inside a texture: the rectangle it occupies, whether the packer turned it a quarter
/// turn clockwise to fit, and where the trimmed picture sits within its untrimmed original.
/// Rectangles are in texture pixels (origin top-left of the image); the rect's size is the
/// upright picture's, so a rotated frame covers rect.height × rect.width pixels of the texture.
class SpriteFrame : public Ref {
public:
    /// `offset` moves the trimmed picture from the centre of the original (points, y up);
    /// an empty `originalSize` means the rect's size.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false, Point offset = Point(),
                               Size originalSize = Size());
    /// A frame showing the whole image file; null (logged, counted) when the image is missing.
    static SpriteFrame* createWithFile(const std::string& imageName);

    Texture2D* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Point getOffset() const { return m_offset; }
    Size getOriginalSize() const { return m_originalSize; }

    bool init(Texture2D* texture, const Rect& rect, bool rotated, Point offset, Size originalSize);

private:
    SpriteFrame() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

}  // namespace eng
