#include "engine/RendererSteps.h"

#include <algorithm>

#include "engine/ParticleEmitter.h"
#include "engine/TrailRenderer.h"

namespace engine {

template <typename T>
void RendererSteps::List<T>::Add(T* c) {
    if (std::find(entries.begin(), entries.end(), c) != entries.end()) return;
    entries.push_back(c);
    dirty = true;
}

template <typename T>
void RendererSteps::List<T>::Remove(T* c) {
    // Leaves a hole so removal during a step is safe; Tidy closes it.
    auto it = std::find(entries.begin(), entries.end(), c);
    if (it == entries.end()) return;
    *it = nullptr;
    dirty = true;
}

template <typename T>
void RendererSteps::List<T>::Tidy() {
    if (!dirty) return;
    std::erase(entries, nullptr);
    // Creation ids are unique, so the order is total and the same on every run.
    std::sort(entries.begin(), entries.end(),
              [](const T* a, const T* b) { return a->CreationId() < b->CreationId(); });
    dirty = false;
}

RendererSteps::RendererSteps(World& world) {
    trails_.entries.reserve(256);
    emitters_.entries.reserve(256);
    world.AddPhaseHook(TickPhase::LateTick, [this] { Step(); });
}

void RendererSteps::Add(TrailRenderer* trail) {
    trails_.Add(trail);
}
void RendererSteps::Remove(TrailRenderer* trail) {
    trails_.Remove(trail);
}
void RendererSteps::Add(ParticleEmitter* emitter) {
    emitters_.Add(emitter);
}
void RendererSteps::Remove(ParticleEmitter* emitter) {
    emitters_.Remove(emitter);
}

void RendererSteps::Step() {
    trails_.Tidy();
    emitters_.Tidy();
    for (TrailRenderer* t : trails_.entries)
        t->Step();
    for (ParticleEmitter* e : emitters_.entries)
        e->Step();
}

}  // namespace engine
