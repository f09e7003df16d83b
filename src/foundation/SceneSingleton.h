#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "foundation/SceneInstance.h"

// Base of the scene components of which one is reached from everywhere. Instance() returns the
// cached one while it lives; otherwise an active T of the loaded scenes; otherwise a new object
// named after T's class with a T added to it.
//
//   class EnemySpawner : public engine::ComponentT<EnemySpawner>, public SceneSingleton<EnemySpawner>
template <typename T>
class SceneSingleton {
public:
    static T* Instance() {
        if (T* cached = Cached()) return cached;
        engine::World& world = engine::World::Get();
        T* found = world.FindObjectOfType<T>();
        if (!found) found = world.CreateObject(T::StaticClassName())->template AddComponent<T>();
        cache_.Set(found);
        return found;
    }

    // The cached or an active instance, without making one.
    static T* Existing() {
        if (T* cached = Cached()) return cached;
        return engine::World::Get().FindObjectOfType<T>();
    }

protected:
    SceneSingleton() = default;
    ~SceneSingleton() = default;

    // For the singletons that survive scene loads, from their Awake: the first instance keeps its
    // place and survives; a later copy removes its own object (deactivates it, outside a tick)
    // and false is returned.
    static bool KeepFirstAcrossScenes(T* self) {
        T* first = Cached();
        if (!first) {
            std::vector<T*> all;
            engine::World::Get().FindObjectsOfType(all);
            for (T* t : all) {
                if (t != self) {
                    first = t;
                    break;
                }
            }
        }
        if (first && first != self) {
            // Outside a tick destruction is immediate and would pull the object from under the
            // hooks that are waking it; inactive, the copy is inert and goes with its scene.
            if (engine::World::Get().InTick()) {
                engine::Destroy(self->gameObject());
            } else {
                self->gameObject()->SetActive(false);
            }
            return false;
        }
        cache_.Set(self);
        engine::World::Get().DontDestroyOnLoad(self->gameObject());
        return true;
    }

private:
    // Kept by the world, never a stored pointer, so a destroyed instance (or one of an old world)
    // reads as missing.
    static T* Cached() {
        T* t = cache_.Get();
        return t && !t->gameObject()->IsDestroyed() ? t : nullptr;
    }
    static constexpr SceneInstance<T> cache_{};
};
