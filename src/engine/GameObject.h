#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

// A scene object: name, tag, layer, active flags, a transform, a parent, children and components.
// Objects are owned by the world; keep ObjectRef handles, never raw pointers across ticks.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;

    // Transform (local to the parent). Rotation is about z, in degrees.
    Vec3 localPosition{};
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};

    ObjectRef Ref() const { return self_; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool IsTemplate() const { return template_; }
    bool IsDestroyed() const { return destroyPending_; }
    uint64_t CreationId() const { return creationId_; }

    // Hierarchy
    GameObject* Parent() const { return parent_.Get(); }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<ObjectRef>& Children() const { return children_; }
    GameObject* Child(size_t i) const { return i < children_.size() ? children_[i].Get() : nullptr; }
    size_t ChildCount() const { return children_.size(); }
    // Room for `extra` more children, so something riding on this object in play allocates nothing.
    void ReserveChildren(size_t extra) { children_.reserve(children_.size() + extra); }
    // Finds a descendant by a '/'-separated path of names ("Canvas/HealthBar").
    GameObject* Find(std::string_view path) const;
    GameObject* FindDeep(std::string_view name) const;  // any descendant with that name
    bool IsDescendantOf(const GameObject* ancestor) const;

    // World-space transform
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (ObjectRef r : children_) {
            GameObject* ch = r.Get();
            if (!ch || (!includeInactive && !ch->activeSelf_)) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (ObjectRef r : children_) {
            GameObject* ch = r.Get();
            if (!ch || (!includeInactive && !ch->activeSelf_)) continue;
            ch->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->Parent()) {
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    int IndexOfComponent(const Component* c) const;

    // Calls a named operation on every component of this object that has it (animation events).
    // Logs an error when none has it.
    void SendMessage(std::string_view method);

private:
    friend class World;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    void RecomputeActive(std::vector<GameObject*>& changed);

    ObjectRef self_;
    ObjectRef parent_;
    std::vector<ObjectRef> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t creationId_ = 0;
    int sceneId_ = 0;  // -1: survives scene loads
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool destroyPending_ = false;
    bool hooksDeferred_ = false;  // made while a scene builds: hooks run when the build ends
};

}  // namespace engine
