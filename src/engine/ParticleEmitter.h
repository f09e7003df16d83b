#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RendererSteps;

enum class SimulationSpace {
    World,  // particles stay where they were born when the emitter moves (smoke, sparks)
    Local,  // particles move with the emitter (a glow around a unit)
};

// Small CPU particles from a fixed pool. `Play()` emits `burst` at once, then `rate` per second
// for `duration` seconds (0: until `Stop()`); `Emit(n)` adds n at any time. Each particle lives a
// random time in [lifeMin, lifeMax], leaves at a random speed in [speedMin, speedMax] within
// `spread` degrees around `direction` (degrees, 90 is up, turned with the object), falls with
// `gravity`, and goes from its start to its end colour and size over its life. Sizes are
// diameters in world units; local simulation also follows the object's scale. A full pool drops
// new particles. Stepped once per tick after motions, on game time unless `useUnscaledTime`.
//
// Randomness comes from the emitter's own generator, seeded from engine::Random when the emitter
// is made (or from `seed`), so a run replays exactly and tuning an effect never changes the rolls
// the battle makes. Each activation clears the particles, and plays when `playOnEnable` is set.
class ParticleEmitter : public ComponentT<ParticleEmitter> {
public:
    CK_CLASS_NAME(ParticleEmitter);

    struct Particle {
        Vec2 position;  // world, or the object's local frame for local simulation
        Vec2 velocity;
        float age = 0;
        float life = 1;
    };

    ParticleEmitter() = default;
    ParticleEmitter(const ParticleEmitter& other);
    ~ParticleEmitter() override;

    // Emission
    int maxParticles = 64;
    int burst = 0;
    float rate = 10;
    float duration = 0;
    bool playOnEnable = true;
    // Each particle
    float lifeMin = 0.5f, lifeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 2.0f;
    float direction = 90;
    float spread = 360;
    float shapeRadius = 0;  // start anywhere within this distance of the emitter
    Vec2 gravity{};
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float startSize = 0.2f;
    float endSize = 0.05f;
    std::string sprite;  // empty: a plain soft dot
    SimulationSpace simulationSpace = SimulationSpace::World;
    bool useUnscaledTime = false;
    uint32_t seed = 0;  // 0: drawn from engine::Random when the emitter is made
    // Drawing order
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Play();
    // Stops emitting; the particles already out live their lives.
    void Stop();
    // Removes every particle at once.
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Emitting, or with particles still alive.
    bool IsAlive() const { return playing_ || count_ > 0; }

    size_t ParticleCount() const { return count_; }
    const Particle& GetParticle(size_t i) const { return pool_[i]; }
    Vec2 WorldPosition(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererSteps;
    void Step();
    void Reserve();
    float Roll(float lo, float hi);

    std::vector<Particle> pool_;
    size_t count_ = 0;
    bool playing_ = false;
    double elapsed_ = 0;      // seconds since Play
    double accumulator_ = 0;  // fractional particles owed by the rate
    uint64_t rng_ = 0;
    bool seeded_ = false;
    RendererSteps* steps_ = nullptr;
};

}  // namespace engine
