/*
 * Owns the game objects in numbered slots and drives their creation, copying, activation,
 * destruction, ticks and scene loads. An object is reached through a handle of slot index and
 * generation, which stops matching once the slot is freed. Creation and SetActive collect the
 * objects whose active state changed and pass them to OnActiveChanged, which runs Awake, OnEnable
 * or OnDisable, while Start waits in a queue for RunStartPass. Tick updates the started
 * components, then flushes queued destruction, then loads a pending scene. Hooks can call back
 * into the world midway, hence the index loops, the depth counters and the flags set before calls.
 */
#include "engine/World.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/Input.h"
#include "engine/Invoker.h"
#include "engine/Log.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace engine {

World* World::instance_ = nullptr;

// Marks a stretch of hook calls made outside a tick. A Destroy asked for meanwhile waits until
// the outermost stretch ends, so no object is freed under the hooks that are waking it.
struct BusyScope {
    World& w;
    explicit BusyScope(World& world) : w(world) { ++w.busy_; }
    ~BusyScope() {
        // Inside a tick nothing is flushed here, because Tick does that at a fixed point.
        if (--w.busy_ == 0 && !w.inTick_) w.FlushDestroyed();
    }
};

World& World::Get() {
    if (!instance_) instance_ = new World();
    return *instance_;
}

void World::Reset() {
    // The pointer is cleared only after the delete, so a destructor that calls Get reaches the
    // dying world instead of creating a new one.
    delete instance_;
    instance_ = nullptr;
    Time::Reset();
}

World::World() : invoker_(std::make_unique<Invoker>()), scheduler_(std::make_unique<Scheduler>()) {
    // Each world numbers its objects from a fresh range, so a handle kept from a world that was
    // reset never names an object of the next one.
    static uint32_t worlds = 0;
    // World 1 starts at 1048576 and world 2 at 2097152, so their generations stay apart while a
    // slot is reused fewer than 1048576 times.
    generationBase_ = (++worlds) << 20;
    slots_.emplace_back();  // index 0 is the null handle
    invoker_->Reserve(256);
    scheduler_->Reserve(256);
}

World::~World() {
    // Shutdown: no hooks. Routines go first, as their frames may hold references.
    scheduler_->KillAll();
    invoker_->Clear();
    for (Slot& s : slots_)
        s.obj.reset();
}

// Takes the most recently freed slot, keeping the generation Free raised, or adds a slot at this
// world's base. No hooks run here: callers finish setting the object up before activating it.
// While a scene builds, a non-template object is also listed for DoLoadScene to wake.
GameObject* World::NewObject(std::string_view name, GameObject* parent, bool isTemplate) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        slots_.back().generation = generationBase_;
    }
    Slot& s = slots_[index];
    s.obj.reset(new GameObject());
    GameObject* o = s.obj.get();
    o->self_ = {index, s.generation};
    o->name.assign(name);
    o->creationId_ = nextCreationId_++;
    o->template_ = isTemplate;
    o->sceneId_ = sceneCounter_;
    o->hooksDeferred_ = building_ && !isTemplate;
    if (o->hooksDeferred_) deferredHooks_.push_back(o->self_);
    if (parent) {
        o->parent_ = parent->Ref();
        parent->children_.push_back(o->self_);
    }
    ++liveObjects_;
    return o;
}

GameObject* World::CreateObject(std::string_view name, GameObject* parent) {
    // A template parent is ignored and the object becomes a root, so no live object is created
    // under a template.
    GameObject* o = NewObject(name, parent && !parent->IsTemplate() ? parent : nullptr, false);
    auto& changed = AcquireScratch();
    o->RecomputeActive(changed);
    OnActiveChanged(changed);
    ReleaseScratch();
    return o;
}

GameObject* World::CreateTemplateObject(std::string_view name, GameObject* parent) {
    return NewObject(name, parent && parent->IsTemplate() ? parent : nullptr, true);
}

// Copies parent before children and registers components on the way, so creation ids follow that
// order. Each original's slot index is paired with its copy in the map for re-pointing references
// later. Nothing is activated yet.
GameObject* World::CopyHierarchy(const GameObject* src, GameObject* parent,
                                 std::vector<std::pair<uint32_t, GameObject*>>& map) {
    GameObject* o = NewObject(src->name, parent, false);
    o->tag = src->tag;
    o->layer_ = src->layer_;
    o->localPosition = src->localPosition;
    o->localRotation = src->localRotation;
    o->localScale = src->localScale;
    o->activeSelf_ = src->activeSelf_;
    map.emplace_back(src->Ref().index, o);
    for (const auto& c : src->components_) {
        std::unique_ptr<Component> copy = c->Clone();
        Component* raw = copy.get();
        raw->owner_ = o;
        o->components_.push_back(std::move(copy));
        RegisterComponent(raw);
    }
    for (ObjectRef r : src->children_) {
        if (const GameObject* child = r.Get()) CopyHierarchy(child, o, map);
    }
    return o;
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
    return CopyRemapActivate(original, parent, nullptr);
}

GameObject* World::Instantiate(const GameObject* original, Vec3 position, GameObject* parent) {
    return CopyRemapActivate(original, parent, &position);
}

GameObject* World::CopyRemapActivate(const GameObject* original, GameObject* parent, const Vec3* position) {
    if (!original) {
        Log::Error("Instantiate of a missing object");
        return nullptr;
    }
    // The shared map unless a copy is already under way (a hook that instantiates).
    std::vector<std::pair<uint32_t, GameObject*>> own;
    const bool shared = !copyMapBusy_;
    std::vector<std::pair<uint32_t, GameObject*>>& map = shared ? copyMap_ : own;
    copyMapBusy_ = true;
    map.clear();
    GameObject* root = CopyHierarchy(original, parent && !parent->IsTemplate() ? parent : nullptr, map);
    // Placed before its hooks run, as a spawn at a point expects.
    if (position) root->SetPosition(*position);
    std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // References are re-pointed only when the whole hierarchy exists, since a component may refer
    // to a child copied after it, and before activation, so that Awake finds the copies rather
    // than the originals.
    RefRemapper remap(map);
    for (const auto& [index, copy] : map) {
        (void)index;
        for (const auto& c : copy->components_)
            c->RemapReferences(remap);
    }
    // Released before activation: this copy is done with the map, so an Awake that instantiates
    // can use the shared one again.
    if (shared) copyMapBusy_ = false;
    auto& changed = AcquireScratch();
    root->RecomputeActive(changed);
    OnActiveChanged(changed);
    ReleaseScratch();
    return root;
}

// Hands out one list per nesting level, so a hook that activates more objects does not overwrite
// the list its caller is still walking. Each call needs a matching ReleaseScratch, innermost
// first. Growing the deque at its end keeps the references already given out valid.
std::vector<GameObject*>& World::AcquireScratch() {
    if (scratchDepth_ == scratch_.size()) scratch_.emplace_back().reserve(64);
    auto& v = scratch_[scratchDepth_++];
    v.clear();
    return v;
}

void World::ReleaseScratch() {
    --scratchDepth_;
}

void World::SetActive(GameObject* obj, bool active) {
    if (obj->activeSelf_ == active) return;
    obj->activeSelf_ = active;
    // A template only stores the flag; CopyHierarchy passes it on to the copies.
    if (obj->template_) return;
    auto& changed = AcquireScratch();
    obj->RecomputeActive(changed);
    OnActiveChanged(changed);
    ReleaseScratch();
}

void World::OnActiveChanged(std::vector<GameObject*>& changed) {
    if (changed.empty()) return;
    BusyScope busy(*this);
    // Hooks may change the hierarchy again: re-check each object before calling into it.
    for (size_t i = 0; i < changed.size(); ++i) {
        GameObject* o = changed[i];
        if (o->hooksDeferred_) continue;
        if (o->activeInHierarchy_) {
            ActivateHooks(o);
        } else {
            DeactivateHooks(o);
        }
    }
}

// Wakes and enables the components one by one, checking the object again around Awake because a
// hook may deactivate it. awoken_ is set before the call so a nested activation cannot run Awake
// twice. A disabled component still gets Awake; EnableComponent then skips it.
void World::ActivateHooks(GameObject* o) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
        if (!o->activeInHierarchy_) return;
        Component* c = o->components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            if (!o->activeInHierarchy_) return;
        }
        EnableComponent(c);
    }
}

void World::DeactivateHooks(GameObject* o) {
    invoker_->CancelObject(o);
    for (size_t i = 0; i < o->components_.size(); ++i)
        DisableComponent(o->components_[i].get());
}

namespace {
constexpr size_t kLiveRoom = 64;
// Classes numbered from 1 in the order they are first enabled, for the whole process (a class is
// a kind of T or not whichever world it lives in).
uint32_t ClassSlotOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> slots;
    // Looked up first: emplace would make (and free) a node for every copy of a known class.
    auto it = slots.find(std::type_index(type));
    if (it != slots.end()) return it->second;
    // The number is the map's size before insertion plus one, so the first class gets 1 and 0
    // stays free to mean "not numbered yet" in classSlot_.
    return slots.emplace(std::type_index(type), static_cast<uint32_t>(slots.size() + 1)).first->second;
}
}  // namespace

void World::AddLive(Component* c) {
    if (c->classSlot_ == 0) c->classSlot_ = ClassSlotOf(typeid(*c));
    if (live_.size() <= c->classSlot_) live_.resize(c->classSlot_ + 1);
    std::vector<Component*>& list = live_[c->classSlot_];
    // Room for a crowd of each class from its first one, so a new high in play seldom grows it.
    if (list.capacity() == 0) list.reserve(kLiveRoom);
    c->liveIndex_ = static_cast<uint32_t>(list.size());
    list.push_back(c);
}

// Removes in constant time by moving the last entry into the gap: taking A out of A, B, C leaves
// C, B, and C's liveIndex_ becomes 0. The list's order is therefore not kept.
void World::RemoveLive(Component* c) {
    std::vector<Component*>& list = live_[c->classSlot_];
    Component* last = list.back();
    list[c->liveIndex_] = last;
    last->liveIndex_ = c->liveIndex_;
    list.pop_back();
}

// Runs OnEnable once per enabled stretch; enabledHookRan_ is set first so a nested call returns at
// once. It is tested again afterwards because OnEnable may disable its own component, which then
// must not be queued for Start.
void World::EnableComponent(Component* c) {
    if (!c->enabled_ || c->enabledHookRan_ || !c->owner_->activeInHierarchy_) return;
    c->enabledHookRan_ = true;
    AddLive(c);
    c->OnEnable();
    if (!c->started_ && !c->startQueued_ && c->enabledHookRan_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
    }
}

void World::DisableComponent(Component* c) {
    if (!c->enabledHookRan_) return;
    c->enabledHookRan_ = false;
    RemoveLive(c);
    c->OnDisable();
}

void World::RegisterComponent(Component* c) {
    c->creationId_ = nextCreationId_++;
    c->registryIndex_ = components_.size();
    components_.push_back(c);
}

void World::Destroy(GameObject* obj) {
    if (!obj || obj->destroyPending_) return;
    if (obj->template_) {
        Log::Errorf("templates live for the whole run; not destroying {}", obj->name);
        return;
    }
    if (!inTick_ && busy_ == 0) {
        DestroyNow(obj);
        return;
    }
    // Mark the subtree now so it reads as destroyed; it goes at the end of the tick.
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        for (ObjectRef r : o->children_) {
            if (GameObject* c = r.Get()) stack.push_back(c);
        }
    }
    // Only the root is queued, as DestroyNow gathers the subtree again and so picks up children
    // added since the marking.
    destroyQueue_.push_back(obj->Ref());
}

// Works in full passes over the subtree: every OnDisable, then every OnDestroy, then routines and
// delayed calls, then freeing. Hooks can thus still reach the other objects of the subtree.
// Components that never woke get no OnDestroy.
void World::DestroyNow(GameObject* obj) {
    BusyScope busy(*this);
    std::vector<GameObject*> subtree{obj};
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->destroyPending_ = true;
        for (ObjectRef r : subtree[i]->children_) {
            if (GameObject* c = r.Get()) subtree.push_back(c);
        }
    }
    for (GameObject* o : subtree) {
        bool wasActive = o->activeInHierarchy_;
        o->activeInHierarchy_ = false;
        if (wasActive) DeactivateHooks(o);
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Done after the last hooks, so routines or delayed calls they started for a dying object go
    // as well.
    for (GameObject* o : subtree) {
        scheduler_->KillOwnedBy(o->Ref());
        invoker_->CancelObject(o);
    }
    if (GameObject* p = obj->Parent()) std::erase(p->children_, obj->self_);
    // The subtree was gathered parents first, so walking it backwards frees children before their
    // parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        Free(*it);
}

void World::Free(GameObject* o) {
    for (const auto& c : o->components_) {
        if (c->startQueued_) std::erase(startQueue_, c.get());
        if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c.get()) {
            // The entry is emptied rather than erased, which keeps the other registry indices
            // valid; Compact removes the gaps later.
            components_[c->registryIndex_] = nullptr;
            ++deadComponents_;
        }
    }
    uint32_t index = o->self_.index;
    Slot& s = slots_[index];
    // Raised before the object is deleted, so handles to it already resolve to null while its
    // destructors run. The slot becomes free for reuse only after that.
    ++s.generation;
    s.obj.reset();
    freeSlots_.push_back(index);
    --liveObjects_;
}

// Hooks may queue more objects during the loop, so the size is read afresh each time. An object
// queued itself and then freed along with its parent no longer resolves and is skipped.
void World::FlushDestroyed() {
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (GameObject* o = Resolve(destroyQueue_[i])) DestroyNow(o);
    }
    destroyQueue_.clear();
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj;
    while (root->Parent())
        root = root->Parent();
    // DoLoadScene looks only at roots, so marking the root with -1 keeps its whole hierarchy.
    root->sceneId_ = -1;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const Slot& s : slots_) {
        GameObject* o = s.obj.get();
        if (o && !o->template_ && !o->destroyPending_ && o->activeInHierarchy_ && o->tag == tag) return o;
    }
    return nullptr;
}

GameObject* World::FindByName(std::string_view name) const {
    for (const Slot& s : slots_) {
        GameObject* o = s.obj.get();
        if (o && !o->template_ && !o->destroyPending_ && o->activeInHierarchy_ && o->name == name) return o;
    }
    return nullptr;
}

// Visits inactive objects too, unlike the two finders above. The callback must not create objects,
// since growing slots_ would invalidate this loop.
void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    for (const Slot& s : slots_) {
        GameObject* o = s.obj.get();
        if (o && !o->template_ && !o->destroyPending_) fn(*o);
    }
}

GameObject* FindObject(std::string_view name) {
    return World::Get().FindByName(name);
}

void World::AddPhaseHook(TickPhase phase, std::function<void()> hook) {
    phaseHooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

// A hook added to this phase while it runs is called in the same pass.
void World::RunPhase(TickPhase phase) {
    auto& hooks = phaseHooks_[static_cast<int>(phase)];
    for (size_t i = 0; i < hooks.size(); ++i)
        hooks[i]();
}

void World::RunStartPass() {
    BusyScope busy(*this);
    // After the swap, components enabled by a Start call collect in the emptied queue and wait for
    // the next pass.
    std::swap(startQueue_, startRunning_);
    startQueue_.clear();
    std::sort(startRunning_.begin(), startRunning_.end(),
              [](const Component* a, const Component* b) { return a->creationId_ < b->creationId_; });
    for (size_t i = 0; i < startRunning_.size(); ++i) {
        Component* c = startRunning_[i];
        if (!c) continue;
        c->startQueued_ = false;
        // A component disabled before its turn is dropped unstarted. With startQueued_ already
        // cleared, enabling it again puts it back in the queue.
        if (c->started_ || !c->enabledHookRan_ || c->owner_->destroyPending_) continue;
        c->started_ = true;
        c->Start();
    }
    startRunning_.clear();
}

void World::Tick() {
    inTick_ = true;
    Time::unscaledDeltaTime = Time::RealTickSeconds();
    // At speed 2 the real delta is 1/120 s while the game delta stays 1/60 s. A time scale of zero
    // or below gives a game delta of 0, which skips contacts, routines and delayed calls, though
    // Update still runs.
    Time::deltaTime = Time::kTickSeconds * std::max(0.0f, Time::timeScale);
    Time::time += Time::deltaTime;
    Time::unscaledTime += Time::unscaledDeltaTime;
    ++Time::frameCount;

    Input::BeginTick();
    RunPhase(TickPhase::Input);
    RunStartPass();
    if (Time::deltaTime > 0) RunPhase(TickPhase::Contacts);
    // The count is fixed here, so components registered during this loop get their first Update in
    // a later tick, after their Start.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabledHookRan_ && !c->owner_->destroyPending_) c->Update();
    }
    // Game-time routines and delayed calls stand still while the game is frozen.
    if (Time::deltaTime > 0) {
        scheduler_->Step(Segment::Update, Time::time);
        RunPhase(TickPhase::Routines);
        invoker_->Step(Time::time);
    }
    RunPhase(TickPhase::DelayedCalls);
    RunPhase(TickPhase::Motions);
    RunPhase(TickPhase::Animation);
    slowAccumulator_ += Time::unscaledDeltaTime;
    // The small tolerance lets a sum that rounding left just short still count. Subtracting the
    // interval instead of zeroing carries the remainder over, so the pace does not drift.
    if (slowAccumulator_ + 1e-9 >= Scheduler::kSlowInterval) {
        slowAccumulator_ -= Scheduler::kSlowInterval;
        scheduler_->Step(Segment::SlowUpdate, Time::unscaledTime);
        RunPhase(TickPhase::SlowSegment);
    }
    FlushDestroyed();
    if (!pendingScene_.empty()) {
        // LoadScene leaves 0 here and loads at the end of this tick. LoadSceneAsync called within
        // a tick leaves 1, which is used up now, so the load happens one tick later.
        if (pendingSceneDelay_ > 0) {
            --pendingSceneDelay_;
        } else {
            // Emptied before the load, so a hook of the new scene can request another one without
            // its request being wiped.
            std::string name = std::move(pendingScene_);
            pendingScene_.clear();
            DoLoadScene(name);
        }
    }
    RunPhase(TickPhase::LateTick);
    Compact();
    inTick_ = false;
}

// Closes the gaps only when there are at least 256 and they make up a quarter of the list: 1000
// entries compact at 256 gaps, 2000 at 500. Order is kept, so updates still follow creation. It
// moves entries, so it must not run while components_ is being walked.
void World::Compact() {
    if (deadComponents_ < 256 || deadComponents_ * 4 < components_.size()) return;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->registryIndex_ = i;
    deadComponents_ = 0;
}

void World::BroadcastQuit() {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]; c && c->enabledHookRan_) c->OnApplicationQuit();
    }
}

void World::BroadcastFocus(bool focused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]; c && c->enabledHookRan_) c->OnApplicationFocus(focused);
    }
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return scenes_.count(std::string(name)) > 0;
}

void World::AddSceneLoadListener(std::function<void(const std::string&)> fn) {
    sceneListeners_.push_back(std::move(fn));
}

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Errorf("no scene named \"{}\"", name);
        return;
    }
    if (!inTick_) {
        DoLoadScene(std::string(name));
        return;
    }
    // A later request in the same tick replaces this one.
    pendingScene_.assign(name);
    pendingSceneDelay_ = 0;
}

void World::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Errorf("no scene named \"{}\"", name);
        return;
    }
    pendingScene_.assign(name);
    pendingSceneDelay_ = inTick_ ? 1 : 0;
}

void World::DoLoadScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    BusyScope busy(*this);
    // Everything but survivors and templates goes, with its routines and delayed calls.
    std::vector<ObjectRef> roots;
    // Roots are gathered as handles before any is destroyed, because hooks run by DestroyNow may
    // grow slots_ or destroy another root.
    for (const Slot& s : slots_) {
        GameObject* o = s.obj.get();
        if (o && !o->template_ && !o->Parent() && o->sceneId_ != -1) roots.push_back(o->Ref());
    }
    for (ObjectRef r : roots) {
        if (GameObject* o = r.Get()) DestroyNow(o);
    }
    ++sceneCounter_;
    currentScene_ = name;
    for (auto& l : sceneListeners_)
        l(name);
    // Set only after the listeners have run, so objects they create get their hooks at once, while
    // those made by the builder are deferred.
    building_ = true;
    deferredHooks_.clear();
    it->second();
    building_ = false;
    // Awake and OnEnable object by object in creation order, now that the whole scene exists.
    std::vector<ObjectRef> made;
    made.swap(deferredHooks_);
    for (ObjectRef r : made) {
        GameObject* o = r.Get();
        if (!o) continue;
        // Cleared one object at a time: if an earlier Awake activates an object further down the
        // list, OnActiveChanged still skips it and it wakes in its own turn. An object inactive
        // now gets its hooks when it is first activated.
        o->hooksDeferred_ = false;
        if (o->activeInHierarchy_) ActivateHooks(o);
    }
}

}  // namespace engine
