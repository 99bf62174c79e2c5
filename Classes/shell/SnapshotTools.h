#pragma once
#include <string>

#include "Classes/shell/Singleton.h"

namespace eng {
class Layer;
class Node;
class RenderTexture;
class Sprite;
}

/// Freezes the screen into a picture: popups are shown over a dimmed copy of the game.
class SnapshotTools : public Singleton<SnapshotTools> {
public:
    /// The running scene drawn once into a render texture of the visible size (autoreleased:
    /// retain it to keep it past the frame). Null when no scene runs.
    eng::RenderTexture* screenShoot();
    /// A sprite of a fresh screen shot, at (0, 0) with anchor (0, 0), upright on screen.
    eng::Sprite* getSpriteFromShoot();
    /// A 480×800 layer holding the screen shot (z 1) under a black veil of alpha 160 (z 2).
    eng::Layer* getLayerFromShoot();
    /// Pushes a new scene showing `layer` (z 3) over the dimmed screen shot.
    void pushScene(eng::Node* layer);
    /// Writes the render texture's picture to `file` as PNG. False, logged, on failure.
    bool saveImage(eng::RenderTexture* texture, const std::string& file);

private:
    friend class Singleton<SnapshotTools>;
    SnapshotTools() = default;
};
