/*
 * Mirrors each registered collider into a contact proxy and turns the contacts found into trigger
 * callbacks on both objects. Awake and OnDestroy register and unregister the collider. In the
 * Contacts phase Step first copies object state into the proxies, then runs the contact pass,
 * which reports back through OnEnter and OnExit. Those map owner ids to objects through entries_,
 * so a destroyed collider's entry has to outlast the pass that reports its leaves.
 */
#include "engine/Collider2D.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void Collider2D::Awake() {
    Physics2D::Get().Register(this);
}
void Collider2D::OnDestroy() {
    Physics2D::Get().Unregister(this);
}

Physics2D::Physics2D(World& world) : contacts_(1.0f) {
    entries_.reserve(512);
    world.AddPhaseHook(TickPhase::Contacts, [this] { Step(); });
}

// Overwrites the layer's pairing with all 32 layers, so pairs left out of the list are switched
// off, and an empty list leaves the layer meeting nothing.
void Physics2D::SetLayerMeetsOnly(int layer, std::initializer_list<int> others) {
    for (int l = 0; l < 32; ++l) {
        bool meet = std::find(others.begin(), others.end(), l) != others.end();
        contacts_.SetLayerCollision(layer, l, meet);
    }
}

void Physics2D::Register(Collider2D* c) {
    if (!c->proxy_.IsNull()) return;
    ProxyDef def;
    def.owner = c->CreationId();
    def.layer = c->go().layer();
    def.shape = c->shape;
    def.radius = c->radius;
    def.halfExtents = c->size * 0.5f;
    def.offset = c->offset;
    def.position = c->go().Position().xy();
    def.enabled = c->enabled();
    def.active = c->go().activeInHierarchy();
    c->proxy_ = contacts_.Create(def);
    // Kept sorted by creation id: a collider made inactive registers at its first activation,
    // after colliders made later than it.
    auto at = std::lower_bound(entries_.begin(), entries_.end(), def.owner,
                               [](const Entry& e, uint64_t o) { return e.owner < o; });
    entries_.insert(at, {def.owner, c, c->go().Ref(), -1});
}

void Physics2D::Unregister(Collider2D* c) {
    if (c->proxy_.IsNull()) return;
    contacts_.Destroy(c->proxy_);
    c->proxy_ = {};
    if (Entry* e = Find(c->CreationId())) {
        // Step skips a null collider, yet OnExit can still find the object by its owner id.
        e->collider = nullptr;
        // Its leaves come with the next step; one destroyed by this step's callbacks waits for the one after.
        e->goneStep = stepping_ ? stepCount_ + 1 : stepCount_;
        anyGone_ = true;
    }
}

Physics2D::Entry* Physics2D::Find(uint64_t owner) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), owner,
                               [](const Entry& e, uint64_t o) { return e.owner < o; });
    return it != entries_.end() && it->owner == owner ? &*it : nullptr;
}

void Physics2D::Step() {
    for (const Entry& e : entries_) {
        Collider2D* c = e.collider;
        if (!c) continue;
        GameObject& o = c->go();
        bool active = o.activeInHierarchy() && !o.IsDestroyed();
        contacts_.SetActive(c->proxy_, active);
        contacts_.SetEnabled(c->proxy_, c->enabled());
        // An inactive collider's layer, position and shape go stale here; they are refreshed on
        // the first step that finds it active, before contacts run.
        if (!active) continue;
        contacts_.SetLayer(c->proxy_, o.layer());
        contacts_.SetPosition(c->proxy_, o.Position().xy());
        contacts_.SetOffset(c->proxy_, c->offset);
        if (c->shape == ProxyShape::Circle) {
            contacts_.SetCircle(c->proxy_, c->radius);
        } else {
            contacts_.SetBox(c->proxy_, c->size * 0.5f);
        }
    }
    stepping_ = true;
    contacts_.Step(*this);
    stepping_ = false;
    if (anyGone_) {
        // With stepCount_ at 7, a collider destroyed before this step carries 7 and is erased now;
        // one destroyed inside a callback carries 8, so it stays and keeps anyGone_ true until the
        // next step ends.
        const int64_t done = stepCount_;
        std::erase_if(entries_, [done](const Entry& e) { return e.goneStep >= 0 && e.goneStep <= done; });
        anyGone_ =
            std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.goneStep >= 0; });
    }
    ++stepCount_;
}

namespace {
void TellEnter(GameObject* self, GameObject* other) {
    if (!self || !other || self->IsDestroyed() || !self->activeInHierarchy()) return;
    const auto& comps = self->Components();
    for (size_t i = 0; i < comps.size(); ++i)
        comps[i]->OnTriggerEnter2D(other);
}
void TellExit(GameObject* self, ObjectRef other) {
    // Unlike in TellEnter, an inactive object is still told, so a leave that follows its own
    // deactivation is not lost.
    if (!self || self->IsDestroyed()) return;
    const auto& comps = self->Components();
    for (size_t i = 0; i < comps.size(); ++i)
        comps[i]->OnTriggerExit2D(other);
}
}  // namespace

void Physics2D::OnEnter(uint64_t a, uint64_t b) {
    Entry* ea = Find(a);
    Entry* eb = Find(b);
    if (!ea || !eb) return;
    ObjectRef ra = ea->object, rb = eb->object;  // entries may move while callbacks run
    TellEnter(ra.Get(), rb.Get());
    // Handles are resolved again for this call, since the first round of callbacks may have
    // destroyed either object.
    TellEnter(rb.Get(), ra.Get());
}

void Physics2D::OnExit(uint64_t a, uint64_t b, bool, bool) {
    Entry* ea = Find(a);
    Entry* eb = Find(b);
    if (!ea || !eb) return;
    ObjectRef ra = ea->object, rb = eb->object;
    TellExit(ra.Get(), rb);
    TellExit(rb.Get(), ra);
}

}  // namespace engine
