/*
 * Simulates one emitter's particles in a pool whose first count_ entries are the living ones.
 * Awake seeds the generator and sizes the pool; OnEnable then joins the RendererSteps list that
 * calls Step. Step ages and moves what is alive, then turns the rate into whole numbers of
 * particles for Emit, which Play also uses for the burst. Size, colour and world position are
 * worked out from a particle when asked for, not stored.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RendererSteps.h"
#include "engine/Time.h"

namespace engine {
namespace {

// PCG32 on its default stream, one state per emitter.
uint32_t NextRandom(uint64_t& state) {
    // The output comes from the state before it advances. Masking the left shift makes a rotation
    // of 0 shift by 0 instead of 32, which would be undefined for 32 bits.
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

// Copies settings only. Pool, generator and steps_ keep their defaults, so the copy seeds and
// registers itself. A new setting must be added here by hand.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& o)
    : ComponentT<ParticleEmitter>(o),
      maxParticles(o.maxParticles),
      burst(o.burst),
      rate(o.rate),
      duration(o.duration),
      playOnEnable(o.playOnEnable),
      lifeMin(o.lifeMin),
      lifeMax(o.lifeMax),
      speedMin(o.speedMin),
      speedMax(o.speedMax),
      direction(o.direction),
      spread(o.spread),
      shapeRadius(o.shapeRadius),
      gravity(o.gravity),
      startColor(o.startColor),
      endColor(o.endColor),
      startSize(o.startSize),
      endSize(o.endSize),
      sprite(o.sprite),
      simulationSpace(o.simulationSpace),
      useUnscaledTime(o.useUnscaledTime),
      seed(o.seed),
      sortingLayer(o.sortingLayer),
      sortingOrder(o.sortingOrder) {}

// steps_ is set only between OnEnable and OnDisable; leaving the list here keeps it from holding a
// dangling pointer.
ParticleEmitter::~ParticleEmitter() {
    if (steps_) steps_->Remove(this);
}

void ParticleEmitter::Awake() {
    if (!seeded_) {
        const uint64_t s = seed != 0 ? seed : (uint64_t{Random::Next()} << 32u) | Random::Next();
        rng_ = s * 2 + 1;
        // Throws away the first output, which is poor for small seeds: seed 1 gives state 3, whose
        // output is 0.
        NextRandom(rng_);
        seeded_ = true;
    }
    Reserve();
}

void ParticleEmitter::OnEnable() {
    Clear();
    steps_ = &RendererSteps::Get();
    steps_->Add(this);
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    playing_ = false;
    Clear();
    if (steps_) steps_->Remove(this);
    steps_ = nullptr;
}

void ParticleEmitter::Reserve() {
    const size_t want = static_cast<size_t>(std::max(0, maxParticles));
    if (pool_.size() == want) return;
    pool_.resize(want);
    // A lowered maxParticles cuts off the particles at the end, so count_ must shrink with the
    // pool.
    count_ = std::min(count_, want);
}

void ParticleEmitter::Play() {
    playing_ = true;
    elapsed_ = 0;
    accumulator_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop() {
    playing_ = false;
}

void ParticleEmitter::Clear() {
    count_ = 0;
}

float ParticleEmitter::Roll(float lo, float hi) {
    // The top 24 bits fit a float exactly, so u runs from 0 up to just below 1.
    const float u = static_cast<float>(NextRandom(rng_) >> 8u) * (1.0f / 16777216.0f);
    return lo + (hi - lo) * u;
}

void ParticleEmitter::Emit(int n) {
    if (n <= 0 || !gameObject()) return;
    Reserve();
    const bool local = simulationSpace == SimulationSpace::Local;
    const Vec2 origin = local ? Vec2{} : go().Position().xy();
    const float turn = local ? 0.0f : go().Rotation();
    for (int i = 0; i < n && count_ < pool_.size(); ++i) {
        Particle& p = pool_[count_++];
        // With direction 90 and spread 90, angles run from 45 to 135 degrees. The order of the
        // rolls in this loop is part of a seed's result.
        const float angle = (direction + turn + Roll(-0.5f, 0.5f) * spread) * kDeg2Rad;
        const float speed = Roll(speedMin, speedMax);
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.position = origin;
        if (shapeRadius > 0) {
            // sqrt spreads the starts evenly over the disc instead of bunching them at its centre.
            const float r = shapeRadius * std::sqrt(Roll(0, 1));
            const float a = Roll(0, 2 * kPi);
            p.position += Vec2(std::cos(a), std::sin(a)) * r;
        }
        p.age = 0;
        // The floor keeps age / life from dividing by zero.
        p.life = std::max(1e-3f, Roll(lifeMin, lifeMax));
    }
}

void ParticleEmitter::Step() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    if (!(dt > 0)) return;
    Reserve();
    for (size_t i = 0; i < count_;) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last living particle fills the gap, and i stays put so that it is updated this
            // tick too. Pool order is therefore not birth order.
            p = pool_[--count_];
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    elapsed_ += dt;
    double emitting = dt;
    if (duration > 0 && elapsed_ >= duration) {
        // Only the part of the tick inside the duration emits: duration 1, elapsed 1.02 and dt
        // 0.05 give 0.03 seconds.
        emitting = std::max(0.0, dt - (elapsed_ - duration));
        playing_ = false;
    }
    accumulator_ += static_cast<double>(rate) * emitting;
    // The slack keeps rounding of the tick length from losing a particle at whole counts.
    const int whole = static_cast<int>(std::floor(accumulator_ + 1e-4));
    // The fraction carries over: 0.5 owed per tick emits one particle every second tick. Particles
    // dropped by a full pool are not owed again.
    accumulator_ -= whole;
    Emit(whole);
}

Vec2 ParticleEmitter::WorldPosition(const Particle& p) const {
    if (simulationSpace == SimulationSpace::World) return p.position;
    return go().TransformPoint(Vec3(p.position, 0)).xy();
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    const float t = Clamp01(p.age / p.life);
    const float size = startSize + (endSize - startSize) * t;
    // Only the x scale counts, and a mirrored object does not turn the size negative.
    return simulationSpace == SimulationSpace::Local ? size * std::abs(go().LossyScale().x) : size;
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, Clamp01(p.age / p.life));
}

}  // namespace engine
