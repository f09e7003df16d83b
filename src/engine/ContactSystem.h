#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ContactBroadPhase.h"
#include "engine/Math.h"

namespace engine {

enum class ProxyShape : uint8_t { Circle, Box };

// Generation-checked handle to a proxy; index starts at one so that zero can represent null.
struct ProxyId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const ProxyId&) const = default;
};

struct ProxyDef {
    uint64_t owner = 0;  // the caller's key for its collider, and the order key of events
    int layer = 0;       // 0-31; any other layer meets nothing
    ProxyShape shape = ProxyShape::Circle;
    float radius = 0.5f;           // circles
    Vec2 halfExtents{0.5f, 0.5f};  // boxes
    Vec2 offset;                   // from the object's position to the shape's centre
    Vec2 position;                 // the object's position in the world
    bool enabled = true;           // the collider's own flag
    bool active = true;            // the object's activation
};

// Receives the events of one Step. ownerA is always the lower owner key of the pair.
class ContactSink {
public:
    virtual ~ContactSink() = default;
    virtual void OnEnter(uint64_t ownerA, uint64_t ownerB) = 0;
    // goneA / goneB: that side's proxy has been destroyed; its owner key is still reported.
    virtual void OnExit(uint64_t ownerA, uint64_t ownerB, bool goneA, bool goneB) = 0;
};

// Trigger contacts between proxies: which pairs overlap, and when that starts and ends.
//
// Knows nothing of objects: each proxy carries an opaque owner key that the caller maps back to
// its collider. The owner key also orders events, so the same scene replays identically.
//
// Rules:
// - Two proxies contact when their layers meet, both are enabled and active, their owners differ
//   and their shapes share interior: circles at distance < r1 + r2, a circle whose centre is
//   closer than its radius to a box, boxes whose extents overlap on both axes. Touching does not
//   count, so a proxy without interior (zero radius or extent) contacts nothing.
// - Boxes are axis-aligned; a proxy's centre is its position plus its offset.
// - Every change (moving, toggling, layers, destroying) is seen only by the next Step; nothing is
//   reported outside Step.
// - Step computes all events first, then delivers them: leaves before enters (so a collider that
//   is replaced within one tick never looks like two), each in ascending (lower owner, higher
//   owner) order, proxies sharing an owner key in creation-slot order. Callbacks may create,
//   destroy and change proxies freely; those changes show at the next Step. An enter whose proxy
//   was destroyed by an earlier callback of the same delivery is dropped (so it never gets a
//   leave); a leave tells which sides are gone.
// - Steady state allocates nothing: every buffer is kept and reused.
class ContactSystem {
public:
    explicit ContactSystem(float cellSize = 1.0f);

    ProxyId Create(const ProxyDef& def);
    // Its contacts end with a leave at the next Step, flagged as gone on its side.
    void Destroy(ProxyId id);
    bool IsValid(ProxyId id) const;
    uint64_t Owner(ProxyId id) const;  // 0 for a stale id

    // Setters ignore stale ids.
    void SetPosition(ProxyId id, Vec2 position);
    void SetOffset(ProxyId id, Vec2 offset);
    void SetCircle(ProxyId id, float radius);
    void SetBox(ProxyId id, Vec2 halfExtents);
    void SetRadius(ProxyId id, float radius) { SetCircle(id, radius); }
    void SetEnabled(ProxyId id, bool enabled);
    void SetActive(ProxyId id, bool active);
    void SetLayer(ProxyId id, int layer);

    // Symmetric 32 x 32 table; every pair of layers meets until told otherwise.
    void SetLayerCollision(int layerA, int layerB, bool meet);
    bool LayersMeet(int layerA, int layerB) const;

    // Grid cell edge in world units: near the diameter of the many small proxies. Larger ones
    // (ranges) cost one look per cell they cover.
    void SetCellSize(float cellSize);
    float CellSize() const { return broadPhase_.CellSize(); }

    // Finds this step's contacts, then reports what started and ended since the last one.
    // A Step asked for from inside one of its own callbacks is ignored.
    void Step(ContactSink& sink);

    size_t ProxyCount() const { return order_.size(); }
    size_t ContactCount() const { return contacts_.size(); }

private:
    struct Slot {
        uint64_t owner = 0;
        Vec2 position, offset, halfExtents;
        float radius = 0;
        uint32_t generation = 1;
        uint32_t nextFree = 0;  // slot index + 1 of the next free slot
        int layer = 0;
        ProxyShape shape = ProxyShape::Circle;
        bool enabled = false, active = false, alive = false;
    };

    Slot* Find(ProxyId id);
    const Slot* Find(ProxyId id) const;
    bool OrderBefore(uint32_t slotA, uint32_t slotB) const;
    void GatherBodies();
    void Diff();
    void Deliver(ContactSink& sink);

    std::vector<Slot> slots_;
    uint32_t freeHead_ = 0;        // slot index + 1, zero when the free list is empty
    std::vector<uint32_t> order_;  // live slots sorted by (owner, slot): the event order
    bool delivering_ = false;
    uint32_t layerMasks_[32];

    // A contact as remembered between steps: enough to report it after its proxies are gone.
    struct Pair {
        uint64_t ownerA, ownerB;
        ProxyId a, b;
        bool dropped;
    };
    static bool PairBefore(const Pair& x, const Pair& y);

    ContactBroadPhase broadPhase_;
    std::vector<ContactBroadPhase::Candidate> candidates_;
    std::vector<Pair> contacts_;  // sorted, as of the last Step
    std::vector<Pair> nextContacts_;
    std::vector<Pair> exits_;
    std::vector<uint32_t> enters_;  // indices into contacts_
};

}  // namespace engine
