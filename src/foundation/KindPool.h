#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"

// What sets one kind-keyed pool apart from another; the rest of getting and returning is the same
// for all of them.
struct KindPoolRules {
    const char* name = "pool";   // the spawner, as errors name it
    const char* noun = "piece";  // one of its instances, as errors name it
    int kinds = 0;               // lists 0 .. kinds - 1
    // Seconds of game time a returned instance rests before it can be handed out again (0: at once).
    float returnDelay = 0;
    // An idle instance is activated as it is handed out (explosions are left inactive).
    bool activateOnGet = true;
    // An idle instance is made a child of the pool's object as it is handed out (statuses are not:
    // their Init moves them).
    bool parentOnGet = true;
    // Kinds past the last are served, and returned, as the last (enemies); otherwise they have no
    // list: always made, never listed.
    bool beyondLastAsLast = false;
    // A second return of an instance already listed changes nothing; otherwise it is listed twice.
    bool listOnce = false;
};

// One list of idle instances per kind, LIFO, with the instances the warm-up made ahead of play
// aside: those go out, in the order made, only when a kind's idle list is empty, as new ones
// would. A pool component holds one and keeps its own extra rules (what a return resets).
template <typename T>
class KindPool {
public:
    using List = std::vector<engine::Ref<T>>;
    // The template path of a kind ("Bullets/bullet_3").
    using PathFn = std::string (*)(int id);
    // Whether an instance still waits to be listed when its rest ends (a status handed out again in
    // between does not); null: always.
    using StillReturnedFn = bool (*)(const T& item);

    KindPool(KindPoolRules rules, PathFn path, StillReturnedFn stillReturned = nullptr)
        : rules_(rules), path_(path), stillReturned_(stillReturned), idle_(Count()), ahead_(Count()) {
        for (int id = 0; id < rules_.kinds; ++id)
            paths_.push_back(path_(id));
    }
    // A copy starts with empty lists: pooled instances belong to one pool.
    KindPool(const KindPool& other) : KindPool(other.rules_, other.path_, other.stillReturned_) {}
    KindPool& operator=(const KindPool&) = delete;

    const KindPoolRules& Rules() const { return rules_; }

    // The list a kind is kept in, or -1 when it has none (negative kinds always; kinds past the last
    // unless they are served as the last).
    int ListOf(int id) const {
        if (id < 0) return -1;
        if (id < rules_.kinds) return id;
        return rules_.beyondLastAsLast && rules_.kinds > 0 ? rules_.kinds - 1 : -1;
    }

    // An instance of the kind, parented to `owner`'s object: the idle one returned last (activated
    // and re-parented as the rules say), else the next made ahead (active, as a new one would be),
    // else a new one. Null with an error logged for a negative kind or one without a template.
    T* Get(int id, engine::GameObject& owner) {
        if (id < 0) {
            engine::Log::Errorf("{}: no {} kind {}", rules_.name, rules_.noun, id);
            return nullptr;
        }
        const int list = ListOf(id);
        if (list >= 0) {
            if (T* item = TakeIdle(list)) {
                if (rules_.activateOnGet) item->go().SetActive(true);
                if (rules_.parentOnGet) item->go().SetParent(&owner);
                return item;
            }
            if (T* item = TakeAhead(list)) {
                item->go().SetActive(true);
                item->go().SetParent(&owner);
                return item;
            }
        }
        return Make(list >= 0 ? list : id, owner);
    }

    // Lists a returned instance of kind `id` (the caller has taken it out of play): after the rest,
    // or at once. An error for a kind without a list. Returns whether it will be listed.
    bool Return(T* item, int id, engine::Component& keeper) {
        if (!item) return false;
        const int list = ListOf(id);
        if (list < 0) {
            engine::Log::Errorf("{}: no pool for {} kind {}", rules_.name, rules_.noun, id);
            return false;
        }
        if (rules_.returnDelay > 0) {
            engine::Routines().Run(ListLater(engine::Ref<engine::Component>(&keeper), this,
                                             engine::Ref<T>(item), list, false, rules_.returnDelay),
                                   engine::Segment::Update, {}, &keeper.go());
            return true;
        }
        if (rules_.listOnce && Listed(list, item)) return false;
        idle_[static_cast<size_t>(list)].emplace_back(item);
        return true;
    }

    // The warm-up's share beyond the first of a kind: `count` - 1 more made, all in play at once (so
    // the world's lists grow now, not in play), then `putAway` takes each out of play and they wait
    // aside, listed after the rest like a return. The game's random stream is left where it was
    // (emitters seed from it as they wake). The kind's lists get room for `count`.
    void MakeAhead(int id, int count, engine::Component& keeper, const std::function<void(T&)>& putAway) {
        const int list = ListOf(id);
        if (list < 0 || id != list) return;
        const size_t room = static_cast<size_t>(std::max(count, 1));
        idle_[static_cast<size_t>(list)].reserve(room);
        ahead_[static_cast<size_t>(list)].reserve(room);
        const engine::Random::State random = engine::Random::Save();
        made_.clear();
        for (int i = 1; i < count; ++i) {
            T* item = Make(list, keeper.go());
            if (!item) break;
            made_.push_back(item);
        }
        for (T* item : made_)
            putAway(*item);
        // The last made listed first, so the first made goes out first.
        for (size_t i = made_.size(); i-- > 0;) {
            if (rules_.returnDelay > 0) {
                engine::Routines().Run(ListLater(engine::Ref<engine::Component>(&keeper), this,
                                                 engine::Ref<T>(made_[i]), list, true, rules_.returnDelay),
                                       engine::Segment::Update, {}, &keeper.go());
            } else {
                ahead_[static_cast<size_t>(list)].emplace_back(made_[i]);
            }
        }
        made_.clear();
        engine::Random::Restore(random);
    }

    // Idle instances of a kind, and those made ahead, destroyed leftovers not counted.
    size_t IdleCount(int id) const { return Live(idle_, id); }
    size_t AheadCount(int id) const { return Live(ahead_, id); }

    // The idle lists, by kind (tests and benches look in).
    List& operator[](size_t id) { return idle_[id]; }
    const List& operator[](size_t id) const { return idle_[id]; }
    typename std::vector<List>::iterator begin() { return idle_.begin(); }
    typename std::vector<List>::iterator end() { return idle_.end(); }
    size_t size() const { return idle_.size(); }

    // The parts Get is made of, for pools whose getting does more (the towers').
    // The idle one of a list returned last, taken off it; null when there is none. A pooled
    // instance destroyed with its scene reads as null and is skipped.
    T* TakeIdle(int list) { return TakeLast(idle_, list); }
    T* TakeAhead(int list) { return TakeLast(ahead_, list); }
    bool Listed(int list, const T* item) const {
        const List& l = idle_[static_cast<size_t>(list)];
        return std::find_if(l.begin(), l.end(), [item](const auto& r) { return r.Raw() == item; }) != l.end();
    }
    // A new instance of a kind from its template under `owner`'s object (active, as made); null with
    // an error when the template is missing or has no T.
    T* Make(int id, engine::GameObject& owner) {
        const std::string& path = PathOf(id);
        engine::GameObject* made = engine::InstantiatePath(path, &owner);
        if (!made) return nullptr;
        T* item = made->GetComponent<T>();
        if (!item) {
            engine::Log::Errorf("{}: template {} has no {}", rules_.name, path, rules_.noun);
            engine::Destroy(made);
        }
        return item;
    }
    // A kind's template path, made once for the kinds with a list.
    const std::string& PathOf(int id) {
        if (id >= 0 && id < rules_.kinds) return paths_[static_cast<size_t>(id)];
        beyond_ = path_(id);
        return beyond_;
    }

private:
    size_t Count() const { return static_cast<size_t>(std::max(rules_.kinds, 0)); }

    static T* TakeLast(std::vector<List>& lists, int list) {
        if (list < 0 || static_cast<size_t>(list) >= lists.size()) return nullptr;
        List& l = lists[static_cast<size_t>(list)];
        while (!l.empty() && !l.back())
            l.pop_back();
        if (l.empty()) return nullptr;
        T* item = l.back().Get();
        l.pop_back();
        return item;
    }
    size_t Live(const std::vector<List>& lists, int id) const {
        if (id < 0 || id >= rules_.kinds) return 0;
        const List& l = lists[static_cast<size_t>(id)];
        return static_cast<size_t>(std::count_if(l.begin(), l.end(), [](const auto& r) { return bool(r); }));
    }

    static engine::Routine ListLater(engine::Ref<engine::Component> keeper, KindPool* pool,
                                     engine::Ref<T> item, int list, bool ahead, float delay) {
        co_await engine::WaitSeconds{delay};
        T* i = item.Get();
        // The pool lives in its keeper: gone with it, it is never touched.
        if (!keeper.Get() || !i) co_return;
        if (pool->stillReturned_ && !pool->stillReturned_(*i)) co_return;
        (ahead ? pool->ahead_ : pool->idle_)[static_cast<size_t>(list)].push_back(item);
    }

    KindPoolRules rules_;
    PathFn path_;
    StillReturnedFn stillReturned_;
    std::vector<List> idle_;
    std::vector<List> ahead_;
    std::vector<std::string> paths_;
    std::string beyond_;
    std::vector<T*> made_;
};
