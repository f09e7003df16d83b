/*
 * Keeps a scene object's place in the tree, its transform, its active state and its components.
 * Parent and child links are handles resolved through the World at each use, so code here tests
 * the result for null before following it. World position, rotation and scale are not stored: they
 * are worked out by walking up the parents. Active state is cached per object, and RecomputeActive
 * pushes a change down the tree and collects the objects that flipped, which SetParent then hands
 * to the World.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject* ObjectRef::Get() const {
    return World::Get().Resolve(*this);
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

void GameObject::SetActive(bool active) {
    World::Get().SetActive(this, active);
}

// Reads the parent's cached flag, so the parent must be up to date first. An unchanged flag ends
// the walk, because children depend on this object through that flag alone. Parents land in the
// list before their children.
void GameObject::RecomputeActive(std::vector<GameObject*>& changed) {
    GameObject* p = Parent();
    bool now = !template_ && !destroyPending_ && activeSelf_ && (p ? p->activeInHierarchy_ : true);
    if (now == activeInHierarchy_) return;
    // Stored before the recursion, since each child reads it through its parent.
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (ObjectRef r : children_) {
        if (GameObject* c = r.Get()) c->RecomputeActive(changed);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles; the walks up the
    // parents would never end in one.
    if (parent == Parent() || parent == this || (parent && parent->IsDescendantOf(this))) return;
    // The world pose must be read while the old parent is still linked.
    Vec3 pos = Position();
    float rot = Rotation();
    if (GameObject* old = Parent()) std::erase(old->children_, self_);
    parent_ = parent ? parent->Ref() : ObjectRef{};
    if (parent) parent->children_.push_back(self_);
    // For example, local x 2 under a plain parent at x 10 is world x 12, and becomes local x 12 at
    // the root. Scale is not compensated.
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
    }
    if (!template_) {
        // The whole subtree's flags are settled before the World hears of the changes.
        auto& changed = World::Get().AcquireScratch();
        RecomputeActive(changed);
        World::Get().OnActiveChanged(changed);
        World::Get().ReleaseScratch();
    }
}

// An empty path returns this object. The first child with a matching name is taken without
// backtracking, so a later sibling of the same name is not tried.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (ObjectRef r : cur->children_) {
            GameObject* c = r.Get();
            if (c && c->name == part) {
                next = c;
                break;
            }
        }
        cur = next;
        // Without the npos test, npos + 1 would wrap to 0 and the path would never shrink.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// Depth first: a match deep under the first child wins over a direct second child.
GameObject* GameObject::FindDeep(std::string_view n) const {
    for (ObjectRef r : children_) {
        GameObject* c = r.Get();
        if (!c) continue;
        if (c->name == n) return c;
        if (GameObject* d = c->FindDeep(n)) return d;
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* p = Parent(); p; p = p->Parent()) {
        if (p == ancestor) return true;
    }
    return false;
}

// Scales, rotates, then translates at each level up to the root. With scale 2, rotation 90 and
// position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    float r = localRotation * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vec3 here{scaled.x * c - scaled.y * s + localPosition.x, scaled.x * s + scaled.y * c + localPosition.y,
              scaled.z + localPosition.z};
    GameObject* p = Parent();
    return p ? p->TransformPoint(here) : here;
}

// Undoes TransformPoint in reverse order, outermost parent first: (5, 2) in that example goes back
// through (0, 2) and (2, 0) to (1, 0).
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    GameObject* p = Parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition;
    float r = -localRotation * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    Vec3 unrot{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    // Keeps a zero scale from dividing by zero.
    auto safe = [](float v) { return std::abs(v) < 1e-8f ? 1e-8f : v; };
    return {unrot.x / safe(localScale.x), unrot.y / safe(localScale.y), unrot.z / safe(localScale.z)};
}

// The object's own scale and rotation play no part, because localPosition is already in the
// parent's space.
Vec3 GameObject::Position() const {
    GameObject* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec3 world) {
    GameObject* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

// Angles add up without wrapping: 270 under 180 reads as 450.
float GameObject::Rotation() const {
    GameObject* p = Parent();
    return p ? p->Rotation() + localRotation : localRotation;
}

void GameObject::SetRotation(float worldDegrees) {
    GameObject* p = Parent();
    localRotation = p ? worldDegrees - p->Rotation() : worldDegrees;
}

Vec3 GameObject::LossyScale() const {
    GameObject* p = Parent();
    if (!p) return localScale;
    Vec3 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

int GameObject::IndexOfComponent(const Component* c) const {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == c) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    // Stored before Awake runs, so the hook can already find the component on its object. The raw
    // pointer stays valid because the move passes on ownership, not the component itself.
    components_.push_back(std::move(c));
    if (template_) return;
    World& w = World::Get();
    w.RegisterComponent(raw);
    if (activeInHierarchy_ && !hooksDeferred_) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have deactivated the object, so the flag is tested again.
        if (activeInHierarchy_) w.EnableComponent(raw);
    }
}

void GameObject::SendMessage(std::string_view method) {
    bool found = false;
    // Indexing with a fresh size each round tolerates an operation that adds components, which
    // could invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (MethodFn fn = c->Methods()->Find(method)) {
            found = true;
            fn(c);
        }
    }
    if (!found) Log::Errorf("{}: no component has an operation named \"{}\"", name, method);
}

}  // namespace engine
