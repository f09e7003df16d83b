#pragma once
#include <vector>

#include "engine/World.h"

namespace engine {

class TrailRenderer;
class ParticleEmitter;

// Steps the drawing components that keep state over time (trails, particle emitters) once per
// tick, in the world's LateTick phase: after motions, animation and destruction, so a trail
// records where its object really ended the tick. Each kind steps in creation order, so a replay
// steps them identically. Components join while active and enabled.
class RendererSteps : public WorldSystem {
public:
    explicit RendererSteps(World& world);
    static RendererSteps& Get() { return World::Get().System<RendererSteps>(); }

    void Add(TrailRenderer* trail);
    void Remove(TrailRenderer* trail);
    void Add(ParticleEmitter* emitter);
    void Remove(ParticleEmitter* emitter);
    void Step();

private:
    template <typename T>
    struct List {
        std::vector<T*> entries;
        bool dirty = false;
        void Add(T* c);
        void Remove(T* c);
        void Tidy();
    };
    List<TrailRenderer> trails_;
    List<ParticleEmitter> emitters_;
};

}  // namespace engine
