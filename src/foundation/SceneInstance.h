#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

// The one scene object of a kind that everyone reaches, named by a handle the world keeps: a new
// world starts without one, and an object that is gone reads as none. Every scene singleton is
// reached through one: SceneSingleton's found-or-made Instance(), and the accessors set by a rule
// of their own (the tower menu when it is made, the map that started last, the battle camera).
//
//   static constexpr SceneInstance<TowerOption> instance{};   // in the class
//   instance.Set(this);  ...  TowerOption* menu = TowerOption::instance.Get();
template <typename T>
class SceneInstance {
public:
    // The registered component while its object lives (it may be waiting for its end-of-tick
    // destruction), else null.
    T* Get() const { return Slot::Of().ref.Get(); }
    void Set(T* t) const { Slot::Of().ref = engine::Ref<T>(t); }
    void Reset() const { Slot::Of().ref.Reset(); }
    // Forgets `t` if it is the registered one (an instance going away).
    void ResetIf(const T* t) const {
        if (Get() == t) Reset();
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    // One per kind and world.
    struct Slot : engine::WorldSystem {
        explicit Slot(engine::World& /*world*/) {}
        static Slot& Of() { return engine::World::Get().System<Slot>(); }
        engine::Ref<T> ref;
    };
};
