#pragma once
#include "engine/base/RefPtr.h"
#include "engine/core/Scene.h"

namespace eng {

class ColorLayer;

/// Replaces the running scene through a colour: the old scene fades out to the colour in the
/// first half of the time, the new one fades in from it in the second. Touches and keys are
/// not dispatched while it runs. The new scene enters when the transition starts and hears
/// onEnterTransitionDidFinish at its end, when the old scene exits.
///
/// The director ends the fade: once its time is up, or at once when another scene change is
/// asked for first (the new scene then takes the screen, and the change leaves from there).
///
/// Use: `Director::shared().replaceScene(TransitionFade::create(0.5f, next))`.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float seconds, Scene* next, Color3B color = Color3B::black());
    using Scene::init;
    bool init(float seconds, Scene* next, Color3B color);
    ~TransitionFade() override;

    Scene* getInScene() const { return m_in.get(); }
    float getDuration() const { return m_duration; }
    /// True once its time is up; the director hands the screen over at its next safe point.
    bool isDone() const { return m_done; }
    /// Set by the director as the fade starts: the scene it fades from (null for none), and
    /// whether that scene is cleaned up at the end (not when the fade was pushed over it).
    void setOutScene(Scene* out, bool cleanupOut);

    /// Exiting hands over: the old scene exits, the new one hears onEnterTransitionDidFinish.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    /// Cover of the colour: 0 at both ends, 255 at the half-way point.
    std::uint8_t coverOpacity() const;

    RefPtr<Scene> m_in;
    RefPtr<Scene> m_out;
    RefPtr<ColorLayer> m_cover;
    float m_duration = 0;
    float m_elapsed = 0;
    Color3B m_color;
    bool m_cleanupOut = true;
    bool m_done = false;
    bool m_handedOver = false;
};

}  // namespace eng
