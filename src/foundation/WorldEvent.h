#pragma once
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/World.h"

// An application-wide parameterless event that the world keeps: it lasts as long as the world
// (the whole run in the game) and a new world starts without listeners. The handle itself holds
// nothing, so it can be a constant in a header. `Tag` tells the events apart.
template <typename Tag>
class WorldEvent {
public:
    engine::Event& Get() const { return Slot::Of().event; }
    void AddListener(std::function<void()> fn, const engine::Component* owner = nullptr) const {
        Get().AddListener(std::move(fn), owner);
    }
    void RemoveListeners(const engine::Component* owner) const { Get().RemoveListeners(owner); }
    void Invoke() const { Get().Invoke(); }
    void Clear() const { Get().Clear(); }
    size_t ListenerCount() const { return Get().ListenerCount(); }

private:
    struct Slot : engine::WorldSystem {
        explicit Slot(engine::World& /*world*/) {}
        static Slot& Of() { return engine::World::Get().System<Slot>(); }
        engine::Event event;
    };
};
