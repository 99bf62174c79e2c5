#pragma once
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace eng {

class Renderer;
class SdlRenderer;
class SoftwareRenderer;
class Texture2D;

/// An off-screen picture that nodes are drawn into, as the screen would show them: design points
/// map to texture pixels with the window's scale (frame size / design size, 1 when there is no
/// window), so a render texture of the window size holds the screen at window resolution.
/// The picture is stored upside down (row 0 is the bottom); a sprite made of `getTexture()` must be
/// flipped vertically to stand upright. Drawing is done in software and needs no window: through
/// the director's renderer when that is a software one (its uploaded pictures are drawn from
/// again), else through a renderer of the texture's own.
class RenderTexture : public Node {
public:
    /// Null for an empty size.
    static RenderTexture* create(int widthPixels, int heightPixels);
    ~RenderTexture() override;

    Texture2D* getTexture() const { return m_texture.get(); }
    /// Fills the picture with one colour (transparent black to empty it).
    void clear(Color4B color);
    /// The renderer that draws into the picture; pair with `end`. Visit nodes with their
    /// parent-to-world transform, as the director would.
    Renderer& begin();
    /// Finishes drawing; sprites of the texture show the new picture from the next frame.
    void end();
    /// Draws the node where it stands in the world (its parents' transforms applied).
    void drawNode(Node* node);
    /// Draws the director's running scene; nothing when there is none.
    void drawRunningScene();
    /// Writes the picture upright as PNG; relative names go into the writable directory.
    bool saveToFile(const std::string& fileName) const;

    using Node::init;
    bool init(int widthPixels, int heightPixels);

    /// While on, render textures draw nothing (their pictures stay as they were): for runs in which
    /// no frame is ever drawn (`vorn --no-draw` without a screenshot), where no one would see them.
    static void setPicturesUnseen(bool unseen);
    /// Whether no frame of this run is ever seen (set by `setPicturesUnseen`).
    static bool arePicturesUnseen();

protected:
    RenderTexture();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    /// The renderer of the picture's own, made on first need; null when SDL cannot make one.
    SoftwareRenderer* ownRenderer();

    RefPtr<Texture2D> m_texture;
    std::unique_ptr<SoftwareRenderer> m_renderer;
    SdlRenderer* m_borrowed = nullptr;  // the director's, between begin and end
};

}  // namespace eng
