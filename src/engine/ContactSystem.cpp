/*
 * Tracks which proxies overlap from one step to the next and reports the differences. Proxies live
 * in reusable slots reached through generation-checked ids, while a separate list keeps the live
 * slots sorted by owner and slot. A step turns that list into broad-phase bodies, turns the
 * candidates found there into a sorted contact list, merges it with the previous list to get exits
 * and enters, and only then calls the sink.
 */
#include "engine/ContactSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

ContactSystem::ContactSystem(float cellSize) : broadPhase_(cellSize) {
    // The array has no initialiser in the class, so it must be filled here; with all bits set,
    // each layer meets all 32.
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), ~0u);
    // Room for a crowded battlefield's contacts from the start (see the broad phase).
    constexpr size_t kPairs = 2048;
    candidates_.reserve(kPairs);
    contacts_.reserve(kPairs);
    nextContacts_.reserve(kPairs);
    exits_.reserve(kPairs / 2);
    enters_.reserve(kPairs / 2);
}

ContactSystem::Slot* ContactSystem::Find(ProxyId id) {
    if (id.index == 0 || id.index > slots_.size()) return nullptr;
    Slot& s = slots_[id.index - 1];
    return s.alive && s.generation == id.generation ? &s : nullptr;
}

const ContactSystem::Slot* ContactSystem::Find(ProxyId id) const {
    return const_cast<ContactSystem*>(this)->Find(id);
}

bool ContactSystem::OrderBefore(uint32_t slotA, uint32_t slotB) const {
    const Slot& a = slots_[slotA];
    const Slot& b = slots_[slotB];
    // The slot breaks ties between equal owners, so no two slots compare equal and the binary
    // search in Destroy lands on exactly one entry.
    return a.owner != b.owner ? a.owner < b.owner : slotA < slotB;
}

ProxyId ContactSystem::Create(const ProxyDef& def) {
    uint32_t slot;
    if (freeHead_ != 0) {
        // freeHead_ is one above the slot index: a value of 3 reuses slot 2, whose nextFree then
        // becomes the new head.
        slot = freeHead_ - 1;
        freeHead_ = slots_[slot].nextFree;
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.owner = def.owner;
    s.position = def.position;
    s.offset = def.offset;
    s.layer = def.layer;
    s.enabled = def.enabled;
    s.active = def.active;
    s.alive = true;
    ProxyId id{slot + 1, s.generation};
    // The setters apply their clamping here. A reused slot keeps its old size for the other shape,
    // which GatherBodies does not read.
    if (def.shape == ProxyShape::Box) {
        SetBox(id, def.halfExtents);
    } else {
        SetCircle(id, def.radius);
    }
    // The owner must be stored in the slot before this search, because OrderBefore reads it from
    // there.
    auto at = std::lower_bound(order_.begin(), order_.end(), slot,
                               [this](uint32_t a, uint32_t b) { return OrderBefore(a, b); });
    order_.insert(at, slot);
    return id;
}

void ContactSystem::Destroy(ProxyId id) {
    Slot* s = Find(id);
    if (!s) return;
    const uint32_t slot = id.index - 1;
    // No setter changes an owner, so order_ is still sorted and the search finds this live slot.
    auto at = std::lower_bound(order_.begin(), order_.end(), slot,
                               [this](uint32_t a, uint32_t b) { return OrderBefore(a, b); });
    order_.erase(at);
    s->alive = false;
    ++s->generation;  // ids of the destroyed proxy now read as stale
    s->nextFree = freeHead_;
    freeHead_ = slot + 1;
}

bool ContactSystem::IsValid(ProxyId id) const {
    return Find(id) != nullptr;
}

uint64_t ContactSystem::Owner(ProxyId id) const {
    const Slot* s = Find(id);
    return s ? s->owner : 0;
}

void ContactSystem::SetPosition(ProxyId id, Vec2 position) {
    if (Slot* s = Find(id)) s->position = position;
}

void ContactSystem::SetOffset(ProxyId id, Vec2 offset) {
    if (Slot* s = Find(id)) s->offset = offset;
}

void ContactSystem::SetCircle(ProxyId id, float radius) {
    if (Slot* s = Find(id)) {
        s->shape = ProxyShape::Circle;
        s->radius = std::max(radius, 0.0f);  // also turns NaN into 0
    }
}

void ContactSystem::SetBox(ProxyId id, Vec2 halfExtents) {
    if (Slot* s = Find(id)) {
        s->shape = ProxyShape::Box;
        s->halfExtents = {std::max(halfExtents.x, 0.0f), std::max(halfExtents.y, 0.0f)};
    }
}

void ContactSystem::SetEnabled(ProxyId id, bool enabled) {
    if (Slot* s = Find(id)) s->enabled = enabled;
}

void ContactSystem::SetActive(ProxyId id, bool active) {
    if (Slot* s = Find(id)) s->active = active;
}

void ContactSystem::SetLayer(ProxyId id, int layer) {
    if (Slot* s = Find(id)) s->layer = layer;
}

void ContactSystem::SetLayerCollision(int layerA, int layerB, bool meet) {
    // Keeps both the array index and the shifts below in range.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    if (meet) {
        // Both directions change together to keep the table symmetric: for layers 2 and 5, bit 5
        // of mask 2 and bit 2 of mask 5.
        layerMasks_[layerA] |= 1u << layerB;
        layerMasks_[layerB] |= 1u << layerA;
    } else {
        layerMasks_[layerA] &= ~(1u << layerB);
        layerMasks_[layerB] &= ~(1u << layerA);
    }
}

bool ContactSystem::LayersMeet(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (layerMasks_[layerA] >> layerB) & 1u;
}

void ContactSystem::SetCellSize(float cellSize) {
    broadPhase_.SetCellSize(cellSize);
}

void ContactSystem::Step(ContactSink& sink) {
    // A nested run would refill exits_, enters_ and contacts_ while Deliver is still walking
    // through them.
    if (delivering_) return;
    GatherBodies();
    Diff();
    Deliver(sink);
}

void ContactSystem::GatherBodies() {
    std::vector<ContactBroadPhase::Body>& bodies = broadPhase_.Bodies();
    bodies.clear();
    // Walking in event order makes the rank simply the position in that order.
    for (uint32_t rank = 0; rank < order_.size(); ++rank) {
        const uint32_t slot = order_[rank];
        const Slot& s = slots_[slot];
        if (!s.enabled || !s.active || s.layer < 0 || s.layer > 31) continue;
        const uint32_t meets = layerMasks_[s.layer];
        if (meets == 0) continue;
        const bool box = s.shape == ProxyShape::Box;
        // A circle's radius serves as its half extent on both axes: centre (3, 1) with radius 0.5
        // gives bounds 2.5 to 3.5 and 0.5 to 1.5.
        const float hx = box ? s.halfExtents.x : s.radius;
        const float hy = box ? s.halfExtents.y : s.radius;
        // The negated form also skips a NaN size, for which both comparisons are false.
        if (!(hx > 0 && hy > 0)) continue;  // no interior, no contact
        const float x = s.position.x + s.offset.x;
        const float y = s.position.y + s.offset.y;
        ContactBroadPhase::Body b{x - hx,        y - hy, x + hx,  y + hy, x,    y,  box ? 0.0f : s.radius,
                                  1u << s.layer, meets,  s.owner, rank,   slot, box};
        // A NaN or infinity in position, offset or size ends up in the bounds, so testing these
        // four covers them all.
        if (!(std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) &&
              std::isfinite(b.maxY)))
            continue;
        bodies.push_back(b);
    }
}

bool ContactSystem::PairBefore(const Pair& x, const Pair& y) {
    // The same order as the broad phase's rank keys: (owner, slot) of the lower side, then of the
    // higher; generations only tell a destroyed proxy from the one reusing its slot.
    if (x.ownerA != y.ownerA) return x.ownerA < y.ownerA;
    if (x.a.index != y.a.index) return x.a.index < y.a.index;
    if (x.ownerB != y.ownerB) return x.ownerB < y.ownerB;
    if (x.b.index != y.b.index) return x.b.index < y.b.index;
    // Without the generations, a proxy recreated in the same slot with the same owner would match
    // its predecessor's contact, and neither the exit nor the enter would be reported.
    if (x.a.generation != y.a.generation) return x.a.generation < y.a.generation;
    return x.b.generation < y.b.generation;
}

void ContactSystem::Diff() {
    broadPhase_.FindPairs(candidates_);

    const std::vector<ContactBroadPhase::Body>& bodies = broadPhase_.Bodies();
    nextContacts_.clear();
    for (const ContactBroadPhase::Candidate& c : candidates_) {
        // Candidate sides are indices into bodies; the slot comes from there. Nothing is sorted
        // here, so the merge below depends on the order in which FindPairs lists the candidates.
        const uint32_t sa = bodies[c.a].slot, sb = bodies[c.b].slot;
        nextContacts_.push_back({slots_[sa].owner, slots_[sb].owner, ProxyId{sa + 1, slots_[sa].generation},
                                 ProxyId{sb + 1, slots_[sb].generation}, false});
    }

    // Both lists are sorted the same way, so one merge finds what ended and what began.
    exits_.clear();
    enters_.clear();
    size_t i = 0, j = 0;
    const size_t was = contacts_.size(), is = nextContacts_.size();
    // Example: with P, Q before and Q, R now, P sorts first and is an exit, Q matches and yields
    // nothing, and R is recorded in enters_ as index 1.
    while (i < was || j < is) {
        if (j == is || (i < was && PairBefore(contacts_[i], nextContacts_[j]))) {
            exits_.push_back(contacts_[i++]);
        } else if (i == was || PairBefore(nextContacts_[j], contacts_[i])) {
            enters_.push_back(static_cast<uint32_t>(j++));
        } else {
            ++i;
            ++j;
        }
    }
    // After the swap the indices in enters_ refer to contacts_, and the old list's storage serves
    // the next step.
    contacts_.swap(nextContacts_);
}

void ContactSystem::Deliver(ContactSink& sink) {
    // Callbacks may change proxies but never reach these buffers: Step refuses to run meanwhile.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        // Clearing the flag in a destructor also covers a callback that throws; otherwise each
        // later Step would be refused.
        ~Guard() { flag = false; }
    } guard(delivering_);

    // Validity is checked just before each call, so a proxy destroyed by an earlier exit callback
    // is already reported as gone.
    for (const Pair& p : exits_)
        sink.OnExit(p.ownerA, p.ownerB, !IsValid(p.a), !IsValid(p.b));
    bool dropped = false;
    for (uint32_t k : enters_) {
        Pair& p = contacts_[k];
        if (!IsValid(p.a) || !IsValid(p.b)) {
            // Destroyed by an earlier callback: the contact never began, so it will never end.
            p.dropped = true;
            dropped = true;
            continue;
        }
        sink.OnEnter(p.ownerA, p.ownerB);
    }
    // Erasing waits until the loop is done, since it would shift the positions enters_ refers to.
    // The remaining contacts keep their order, which the next merge needs.
    if (dropped) std::erase_if(contacts_, [](const Pair& p) { return p.dropped; });
}

}  // namespace engine
