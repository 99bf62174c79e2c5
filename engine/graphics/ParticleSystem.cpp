/*
 * Simulates a particle emitter set up from a property list and draws it as one batch of quads.
 * `init` reads the settings once; after that `update` emits, ages, moves and removes particles,
 * and `draw` only reads them. Random numbers are used at emission alone: each particle gets start
 * values and rates per second, which `update` then applies. Stopping ends emission but not the
 * simulation, so live particles run out their time before the node may remove itself.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RandomStream.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace eng {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

float clamp01(float value) { return std::min(1.0f, std::max(0.0f, value)); }

// Clamping comes first so the result fits a byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t toByte(float unit) { return static_cast<std::uint8_t>(std::lround(clamp01(unit) * 255)); }

/// Uniform in [-1, 1), from the generator of looks: particles never shift the game's rolls.
float spread() { return static_cast<float>(random::looks().fraction() * 2 - 1); }

}  // namespace

// A value of 10 with a variance of 3 gives results from 7 to about 13.
float ParticleSystem::Range::pick() const {
    return value + variance * spread();
}

ParticleSystem* ParticleSystem::create(const std::string& plist) { return createAutoreleased<ParticleSystem>(plist); }

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(const std::string& plist) {
    if (!Node::init()) return false;
    if (!FileUtils::shared().isFileExist(plist)) {
        reportMissingAsset("particle file", plist);
        return false;
    }
    const Dictionary* settings = PropertyList::readDictionary(plist);
    const std::string textureName = settings->stringForKey("textureFileName");
    if (textureName.empty()) {
        reportMissingAsset("particle texture (no textureFileName)", plist);
        return false;
    }
    m_texture = TextureCache::shared().addImage(FileUtils::shared().fullPathFromRelativeFile(textureName, plist));
    if (!m_texture) return false;
    readSettings(*settings);
    // `update` emits only below this count, so the vector need not grow while it runs.
    m_particles.reserve(static_cast<std::size_t>(m_maxParticles));
    // Scheduled last, so a failed `init` leaves no update behind.
    scheduleUpdate();
    return true;
}

void ParticleSystem::readSettings(const Dictionary& settings) {
    auto range = [&settings](const std::string& key, const std::string& varianceKey) {
        return Range{settings.floatForKey(key), settings.floatForKey(varianceKey)};
    };
    // A negative count would turn into a huge size in the `reserve` call of `init`; zero simply
    // emits nothing.
    m_maxParticles = std::max(0, settings.intForKey("maxParticles"));
    m_duration = settings.floatForKey("duration");
    m_angle = range("angle", "angleVariance");
    m_speed = range("speed", "speedVariance");
    m_life = range("particleLifespan", "particleLifespanVariance");
    m_startSize = range("startParticleSize", "startParticleSizeVariance");
    m_finishSize = range("finishParticleSize", "finishParticleSizeVariance");
    // Exactly -1 marks "same as the start size"; the finish variance is then ignored.
    m_finishSizeFollowsStart = m_finishSize.value == -1;
    m_rotationStart = range("rotationStart", "rotationStartVariance");
    m_rotationEnd = range("rotationEnd", "rotationEndVariance");
    // The acceleration keys are spelled in full for the value but shortened for the variance, so
    // one can't be derived from the other.
    m_radialAccel = range("radialAcceleration", "radialAccelVariance");
    m_tangentialAccel = range("tangentialAcceleration", "tangentialAccelVariance");
    static const char* const kChannels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        const std::string channel = kChannels[i];
        m_startColor[i] = range("startColor" + channel, "startColorVariance" + channel);
        m_finishColor[i] = range("finishColor" + channel, "finishColorVariance" + channel);
    }
    m_gravity = Point(settings.floatForKey("gravityx"), settings.floatForKey("gravityy"));
    m_sourceVariance = Point(settings.floatForKey("sourcePositionVariancex"), settings.floatForKey("sourcePositionVariancey"));
    m_blend = settings.intForKey("blendFuncDestination") == 1 ? BlendMode::Additive : BlendMode::Alpha;
}

// Live particles stay and are aged out by `update`. Clearing the credit drops any fraction of a
// particle still owed.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCredit = 0;
}

// Unlike `stopSystem`, this removes the live particles at once and starts the duration again.
void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCredit = 0;
    m_particles.clear();
}

// All picks come from one random stream, so reordering them changes how a given sequence of rolls
// looks.
void ParticleSystem::emitOne() {
    Particle particle;
    const float x = m_sourceVariance.x * spread();  // x draws first, whatever the compiler's order
    particle.position = Point(x, m_sourceVariance.y * spread());
    const float angle = m_angle.pick() * kDegreesToRadians;
    const float speed = m_speed.pick();
    particle.velocity = Point(std::cos(angle), std::sin(angle)) * speed;
    // Life is the divisor of every step below, so it must stay above zero even when the variance
    // exceeds the value.
    const float life = std::max(0.0001f, m_life.pick());
    particle.lifeLeft = life;
    float start[4];
    float finish[4];
    for (int i = 0; i < 4; ++i) {
        start[i] = clamp01(m_startColor[i].pick());
        finish[i] = clamp01(m_finishColor[i].pick());
    }
    particle.color = Color4F{start[0], start[1], start[2], start[3]};
    // Change per second: a channel going from 1 to 0 over a life of 2 gets a step of -0.5.
    particle.colorStep = Color4F{(finish[0] - start[0]) / life, (finish[1] - start[1]) / life,
                                 (finish[2] - start[2]) / life, (finish[3] - start[3]) / life};
    particle.size = std::max(0.0f, m_startSize.pick());
    // Following the start size makes `sizeStep` zero and takes no number from the random stream.
    const float finishSize = m_finishSizeFollowsStart ? particle.size : std::max(0.0f, m_finishSize.pick());
    particle.sizeStep = (finishSize - particle.size) / life;
    particle.rotation = m_rotationStart.pick();
    particle.rotationStep = (m_rotationEnd.pick() - particle.rotation) / life;
    particle.radialAccel = m_radialAccel.pick();
    particle.tangentialAccel = m_tangentialAccel.pick();
    m_particles.push_back(particle);
}

void ParticleSystem::update(float dt) {
    if (m_active) {
        // This rate keeps the system about full: 100 particles living 2 seconds each need 50 new
        // ones per second. The variance of life is left out.
        const float rate = m_life.value > 0 ? static_cast<float>(m_maxParticles) / m_life.value : 0;
        // Fractions carry over between frames: at 50 per second and 60 frames per second each
        // frame adds 0.83, so the first emits none and the second emits one, keeping 0.67.
        m_emitCredit += rate * dt;
        while (m_emitCredit >= 1 && static_cast<int>(m_particles.size()) < m_maxParticles) {
            emitOne();
            m_emitCredit -= 1;
        }
        // While the system is full, credit would pile up and come out as a burst once particles
        // die; the cap leaves at most one particle owed.
        if (static_cast<int>(m_particles.size()) >= m_maxParticles) m_emitCredit = std::min(m_emitCredit, 1.0f);
        m_elapsed += dt;
        // A negative duration emits until `stopSystem` is called. A duration of 0 ends after this
        // one step, whose particles have already been emitted.
        if (m_duration >= 0 && m_elapsed >= m_duration) stopSystem();
    }
    // Particles emitted just above are also moved and aged by the full `dt`.
    for (Particle& particle : m_particles) {
        particle.lifeLeft -= dt;
        const Point radial = particle.position.normalized();
        // The outward direction turned by 90 degrees: (1, 0) becomes (0, 1).
        const Point tangential(-radial.y, radial.x);
        const Point acceleration = m_gravity + radial * particle.radialAccel + tangential * particle.tangentialAccel;
        particle.velocity += acceleration * dt;
        // Uses the velocity just updated, so swapping these two steps would change the paths.
        particle.position += particle.velocity * dt;
        particle.color.r += particle.colorStep.r * dt;
        particle.color.g += particle.colorStep.g * dt;
        particle.color.b += particle.colorStep.b * dt;
        particle.color.a += particle.colorStep.a * dt;
        // The last step can overshoot the end of life, so size is held at zero; colours may leave
        // 0 to 1 here because `toByte` clamps them.
        particle.size = std::max(0.0f, particle.size + particle.sizeStep * dt);
        particle.rotation += particle.rotationStep * dt;
    }
    // Survivors keep their order, so older particles are still drawn before newer ones.
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& particle) { return particle.lifeLeft <= 0; }),
                      m_particles.end());
    // An inactive system goes only after its last particle has died, and only while it has a
    // parent to be removed from.
    if (!m_active && m_particles.empty() && m_autoRemove && getParent()) {
        unscheduleUpdate();
        retain();
        autorelease();  // survives the rest of this frame's update
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (m_particles.empty()) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(m_particles.size() * 4);
    indices.reserve(m_particles.size() * 6);
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255;
    const Color3B tint = getDisplayedColor();
    static const Point kTexCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // A unit square centred on the origin, so scaling yields the particle size and rotation turns
    // it about its middle.
    static const Point kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const Particle& particle : m_particles) {
        const Color4B color{toByte(particle.color.r * tint.r / 255), toByte(particle.color.g * tint.g / 255),
                            toByte(particle.color.b * tint.b / 255), toByte(particle.color.a * opacity)};
        // The order matters: size and turn apply around the particle's centre before it is moved
        // into place. `nodeToWorld` comes last, so particles already emitted move along with the
        // node.
        const AffineTransform place = AffineTransform::scaling(particle.size, particle.size)
                                          .then(AffineTransform::rotation(-particle.rotation * kDegreesToRadians))
                                          .then(AffineTransform::translation(particle.position.x, particle.position.y))
                                          .then(nodeToWorld);
        const int base = static_cast<int>(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            vertices.push_back(Vertex{place.apply(kCorners[corner]), color, kTexCoords[corner].x, kTexCoords[corner].y});
        }
        for (int index : {0, 1, 2, 0, 2, 3}) indices.push_back(base + index);
    }
    renderer.drawTriangles(m_texture.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()), m_blend);
}

}  // namespace eng
