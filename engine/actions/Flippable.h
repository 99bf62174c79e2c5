#pragma once

namespace eng {

/// A node whose picture can be mirrored (a sprite); the flip actions drive it.
class Flippable {
public:
    virtual void setFlipX(bool flipped) = 0;
    virtual void setFlipY(bool flipped) = 0;
    virtual bool isFlipX() const = 0;
    virtual bool isFlipY() const = 0;

protected:
    ~Flippable() = default;
};

}  // namespace eng
