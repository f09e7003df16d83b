#pragma once
#include "engine/Component.h"
#include "engine/ContactSystem.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace engine {

class Physics2D;

// A trigger collider: a circle or an axis-aligned box around its object's position. Enter and
// leave notifications reach every component of both objects at the next contact pass.
class Collider2D : public ComponentT<Collider2D> {
public:
    CK_CLASS_NAME(Collider2D);
    ProxyShape shape = ProxyShape::Circle;
    float radius = 0.5f;
    Vec2 size{1, 1};  // boxes: full width and height
    Vec2 offset;

    Collider2D() = default;
    Collider2D(const Collider2D& o)
        : ComponentT(o), shape(o.shape), radius(o.radius), size(o.size), offset(o.offset) {}

    void SetRadius(float r) { radius = r; }

    void Awake() override;
    void OnDestroy() override;

    ProxyId Proxy() const { return proxy_; }

private:
    friend class Physics2D;
    ProxyId proxy_{};
};

inline Collider2D* AddCircleCollider(GameObject* o, float radius, Vec2 offset = {}) {
    auto* c = o->AddComponent<Collider2D>();
    c->shape = ProxyShape::Circle;
    c->radius = radius;
    c->offset = offset;
    return c;
}

inline Collider2D* AddBoxCollider(GameObject* o, Vec2 size, Vec2 offset = {}) {
    auto* c = o->AddComponent<Collider2D>();
    c->shape = ProxyShape::Box;
    c->size = size;
    c->offset = offset;
    return c;
}

// The world's trigger contacts: keeps each collider's proxy in step with its object once per
// contact pass (only while the game delta is above 0), then delivers enters and leaves.
class Physics2D : public WorldSystem, private ContactSink {
public:
    explicit Physics2D(World& world);
    static Physics2D& Get() { return World::Get().System<Physics2D>(); }

    // The layer contact table, set by the game's content; every pair meets until told otherwise.
    void SetLayerCollision(int a, int b, bool meet) { contacts_.SetLayerCollision(a, b, meet); }
    bool LayersMeet(int a, int b) const { return contacts_.LayersMeet(a, b); }
    // Convenience: the listed layer meets only `others`.
    void SetLayerMeetsOnly(int layer, std::initializer_list<int> others);

    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Step();
    size_t ContactCount() const { return contacts_.ContactCount(); }

private:
    void OnEnter(uint64_t a, uint64_t b) override;
    void OnExit(uint64_t a, uint64_t b, bool goneA, bool goneB) override;

    struct Entry {
        uint64_t owner;
        Collider2D* collider;  // null once destroyed
        ObjectRef object;
        int64_t goneStep;  // the step that reports its leaves; -1 while it lives
    };
    Entry* Find(uint64_t owner);

    ContactSystem contacts_;
    std::vector<Entry> entries_;  // sorted by owner (creation order)
    bool anyGone_ = false;
    bool stepping_ = false;
    int64_t stepCount_ = 0;
};

}  // namespace engine
