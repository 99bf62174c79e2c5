#pragma once
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

namespace eng {

class Dictionary;
class Texture2D;

/// A point emitter read from a particle property list: particles leave the node's origin (spread by
/// the source variance) at an angle and speed, fall with gravity, change colour and size over their
/// life and die. Particles live in the system's own space, so moving the system moves them.
/// Keys read (numbers as text): maxParticles, duration (-1 = forever), angle, speed,
/// particleLifespan, startParticleSize, finishParticleSize (-1 = the start size), rotationStart,
/// rotationEnd, each with its "...Variance"; startColor*/finishColor* Red/Green/Blue/Alpha in 0..1
/// with variances; gravityx/y, radialAcceleration, tangentialAcceleration (+ "radialAccelVariance",
/// "tangentialAccelVariance"), sourcePositionVariancex/y, blendFuncDestination (1 = additive),
/// textureFileName (relative to the list). Points and seconds throughout.
class ParticleSystem : public Node {
public:
    /// Null when the list is missing or names no texture that loads (logged, counted).
    static ParticleSystem* create(const std::string& plist);
    ~ParticleSystem() override;

    /// Seconds of emission from now; -1 emits until stopped.
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    /// Removes the system from its parent once it stopped emitting and every particle died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    /// Stops emitting; live particles finish their lives.
    void stopSystem();
    /// Starts over: no particles, emission from now for the duration.
    void resetSystem();
    bool isActive() const { return m_active; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    Texture2D* getTexture() const { return m_texture.get(); }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    using Node::init;
    bool init(const std::string& plist);

protected:
    ParticleSystem();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    struct Range {
        float value = 0;
        float variance = 0;
        float pick() const;
    };
    struct Particle {
        Point position;
        Point velocity;
        Color4F color;
        Color4F colorStep;
        float size = 0;
        float sizeStep = 0;
        float rotation = 0;
        float rotationStep = 0;
        float radialAccel = 0;
        float tangentialAccel = 0;
        float lifeLeft = 0;
    };

    void readSettings(const Dictionary& settings);
    void emitOne();

    RefPtr<Texture2D> m_texture;
    std::vector<Particle> m_particles;
    int m_maxParticles = 0;
    float m_duration = -1;
    float m_elapsed = 0;
    float m_emitCredit = 0;
    bool m_active = true;
    bool m_autoRemove = false;
    BlendMode m_blend = BlendMode::Alpha;
    Range m_angle, m_speed, m_life, m_startSize, m_finishSize, m_rotationStart, m_rotationEnd;
    Range m_radialAccel, m_tangentialAccel;
    Range m_startColor[4], m_finishColor[4];
    Point m_gravity;
    Point m_sourceVariance;
    bool m_finishSizeFollowsStart = false;
};

}  // namespace eng
