#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

class Invoker;
class Scheduler;

// A per-world engine service (contacts, motions, animation): made on first use, lives as long as
// its world, and may add phase hooks in its constructor.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
};

// The phases of one tick, in order. Engine systems (contacts, motions, animation, input)
// plug their steps in here.
enum class TickPhase {
    Input,
    Contacts,
    Routines,  // per-frame segment, after Update
    DelayedCalls,
    Motions,
    Animation,
    SlowSegment,
    LateTick,  // after destruction and scene loads
    Count
};

// Owns every object: scene objects, survivors and templates. One world per process; tests reset it.
class World {
public:
    static World& Get();
    // Destroys everything (templates too) and clears all systems; for tests and shutdown.
    static void Reset();

    // --- creation ---
    // A new active object in the current scene (hooks run unless a scene is being built).
    GameObject* CreateObject(std::string_view name, GameObject* parent = nullptr);
    // A template root or child: kept for the whole run, outside every scene, never runs hooks.
    GameObject* CreateTemplateObject(std::string_view name, GameObject* parent = nullptr);
    // Copies a hierarchy (usually a template) into the current scene.
    GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject* original, Vec3 position, GameObject* parent = nullptr);
    // Deferred to the end of the tick (at once when no tick is running).
    void Destroy(GameObject* obj);
    void DontDestroyOnLoad(GameObject* obj);

    GameObject* Resolve(ObjectRef ref) const {
        if (ref.index == 0 || ref.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[ref.index];
        return s.generation == ref.generation ? s.obj.get() : nullptr;
    }

    // --- finding ---
    template <typename T>
    T* FindObjectOfType() const {
        for (Component* c : components_) {
            if (!c || !c->gameObject()->activeInHierarchy() || c->gameObject()->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out) const {
        for (Component* c : components_) {
            if (!c || !c->gameObject()->activeInHierarchy() || c->gameObject()->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
    }
    // Every component of type T (or a kind derived from it) that is enabled on an active object
    // (its OnEnable has run) and not being destroyed, appended to `out` in no set order. The world
    // keeps these lists per class as components are enabled and disabled, so the cost follows
    // what is live rather than everything it holds (pools, templates): what drawing asks each frame.
    template <typename T>
    void CollectEnabled(std::vector<T*>& out) const {
        static std::vector<int8_t> isT;  // by class slot: -1 not yet known, 0 no, 1 yes
        for (size_t slot = 1; slot < live_.size(); ++slot) {
            const std::vector<Component*>& list = live_[slot];
            if (list.empty()) continue;
            if (slot >= isT.size()) isT.resize(live_.size(), -1);
            if (isT[slot] < 0) isT[slot] = dynamic_cast<T*>(list.front()) ? 1 : 0;
            if (isT[slot] == 0) continue;
            for (Component* c : list) {
                if (!c->gameObject()->IsDestroyed()) out.push_back(static_cast<T*>(c));
            }
        }
    }
    GameObject* FindWithTag(std::string_view tag) const;
    GameObject* FindByName(std::string_view name) const;  // active scene or survivor object
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

    // --- the tick ---
    void Tick();  // one fixed tick: kTickSeconds of game time, Time::RealTickSeconds() of real time
    bool InTick() const { return inTick_; }
    void AddPhaseHook(TickPhase phase, std::function<void()> hook);
    void RunStartPass();  // also used by the boot step, before the first scene
    void BroadcastQuit();
    void BroadcastFocus(bool focused);

    // --- scenes ---
    using SceneBuilder = std::function<void()>;
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // At the end of the running tick (at once outside a tick).
    void LoadScene(std::string_view name);
    // At the end of the next tick.
    void LoadSceneAsync(std::string_view name);
    const std::string& CurrentScene() const { return currentScene_; }
    bool IsLoadingScene() const { return pendingScene_.size() > 0; }
    // While a builder runs, created objects get their Awake/OnEnable after the whole scene exists.
    bool IsBuildingScene() const { return building_; }
    // Called for every scene load just before the builder runs (after the old scene is gone).
    void AddSceneLoadListener(std::function<void(const std::string&)> fn);

    // The world's instance of a service, made on first use: T(World&) must exist.
    template <typename T>
    T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        systems_.emplace(std::type_index(typeid(T)), std::move(made));
        return ref;
    }

    Invoker& invoker() { return *invoker_; }
    Scheduler& scheduler() { return *scheduler_; }

    size_t LiveObjectCount() const { return liveObjects_; }

private:
    friend class GameObject;
    friend class Component;
    World();
    ~World();

    struct Slot {
        std::unique_ptr<GameObject> obj;
        uint32_t generation = 1;
    };

    GameObject* NewObject(std::string_view name, GameObject* parent, bool isTemplate);
    // Both Instantiate forms: copy, place (when a position is given), re-point, activate.
    GameObject* CopyRemapActivate(const GameObject* original, GameObject* parent, const Vec3* position);
    GameObject* CopyHierarchy(const GameObject* src, GameObject* parent,
                              std::vector<std::pair<uint32_t, GameObject*>>& map);
    void RegisterComponent(Component* c);
    void ActivateHooks(GameObject* obj);  // Awake/OnEnable of an object that became active
    void DeactivateHooks(GameObject* obj);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void AddLive(Component* c);
    void RemoveLive(Component* c);
    void SetActive(GameObject* obj, bool active);
    void OnActiveChanged(std::vector<GameObject*>& changed);
    std::vector<GameObject*>& AcquireScratch();
    void ReleaseScratch();
    void DestroyNow(GameObject* obj);
    friend struct BusyScope;
    void FlushDestroyed();
    void DoLoadScene(const std::string& name);
    void RunPhase(TickPhase phase);
    void Compact();
    void Free(GameObject* obj);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Component*> components_;         // creation order; null once destroyed
    std::vector<std::vector<Component*>> live_;  // enabled components by class slot
    std::vector<Component*> startQueue_, startRunning_;
    std::vector<ObjectRef> destroyQueue_;
    std::vector<ObjectRef> deferredHooks_;          // objects made while a scene builds
    std::deque<std::vector<GameObject*>> scratch_;  // reusable lists for nested activations (stable)
    // Original -> copy of the hierarchy being instantiated, kept for its room: a pool growing in
    // play should cost the copy, not a map rebuilt each time.
    std::vector<std::pair<uint32_t, GameObject*>> copyMap_;
    bool copyMapBusy_ = false;
    size_t scratchDepth_ = 0;
    // Deques: a hook may add another hook of its own phase while it runs.
    std::deque<std::function<void()>> phaseHooks_[static_cast<int>(TickPhase::Count)];
    std::vector<std::function<void(const std::string&)>> sceneListeners_;
    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::string currentScene_;
    std::string pendingScene_;
    int pendingSceneDelay_ = 0;
    int sceneCounter_ = 1;
    uint64_t nextCreationId_ = 1;
    uint32_t generationBase_ = 1;
    size_t liveObjects_ = 0;
    size_t deadComponents_ = 0;
    double slowAccumulator_ = 0;
    bool inTick_ = false;
    int busy_ = 0;  // hooks running outside a tick: destruction waits until they return
    bool building_ = false;
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::unique_ptr<Invoker> invoker_;
    std::unique_ptr<Scheduler> scheduler_;

    static World* instance_;
};

// Short forms used throughout the game.
inline GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr) {
    return World::Get().Instantiate(original, parent);
}
inline void Destroy(GameObject* obj) {
    World::Get().Destroy(obj);
}

// Builds a "X/Y" handle for tests and scripts.
GameObject* FindObject(std::string_view name);

}  // namespace engine
