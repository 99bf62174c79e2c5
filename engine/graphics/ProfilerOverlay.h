#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace eng {

class Label;

/// A small panel at the top left of the screen with the frame's update and draw milliseconds,
/// the frames per second, and the live nodes, textures and every figure of `StatCounters`
/// (the game adds its physics bodies there). The host measures the frames and hands it each
/// one; the text changes twice a second, so the panel itself weighs next to nothing. Not part of
/// any scene: the director draws it over the running scene (`Director::setOverlay`).
class ProfilerOverlay : public Node {
public:
    static ProfilerOverlay* create();
    bool init() override;

    /// A frame stepped in `updateSeconds` and drew in `drawSeconds`, and ended at `wallSeconds`
    /// (any steady clock in seconds). The first frame only starts the clock.
    void frameMeasured(double updateSeconds, double drawSeconds, double wallSeconds);
    /// What the panel shows now: one figure a line, "name value".
    const std::string& getText() const { return m_text; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ProfilerOverlay() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    void refresh(double seconds);

    RefPtr<Label> m_label;
    std::string m_text;
    bool m_clockStarted = false;
    double m_since = 0;  // wall time the figures being gathered started at
    int m_frames = 0;
    double m_updateSeconds = 0;
    double m_drawSeconds = 0;
};

}  // namespace eng
