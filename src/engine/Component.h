#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Handle.h"
#include "engine/MethodTable.h"

namespace engine {

class GameObject;
class RefRemapper;

// Base of every behaviour. Hooks follow the engine's lifecycle table: Awake when created (or at
// first activation), OnEnable at each activation, Start once before the first Update, OnDisable at
// each deactivation, OnDestroy at the end of the tick the object was destroyed in.
class Component {
public:
    Component() = default;
    // Copies configuration only; a copy starts a fresh lifecycle on its new object.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(GameObject* /*other*/) {}
    // `other` may already be gone (destroyed); its handle still identifies it.
    virtual void OnTriggerExit2D(ObjectRef /*other*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Instantiate copies every component, then lets each re-point references that pointed inside
    // the template's own hierarchy.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(RefRemapper& /*remap*/) {}
    virtual std::string_view ClassName() const = 0;

    static const MethodTable& StaticMethods() {
        static const MethodTable kTable{};
        return kTable;
    }
    virtual const MethodTable* Methods() const { return &StaticMethods(); }

    GameObject* gameObject() const { return owner_; }
    GameObject& go() const { return *owner_; }
    ObjectRef ObjectHandle() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Delayed calls by name, on game time. Ignored when the object is inactive; cancelled when it
    // is deactivated.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float interval);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Calls a named operation on this component now; unknown names are logged.
    bool CallMethod(std::string_view method);

    uint64_t CreationId() const { return creationId_; }
    bool HasStarted() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    uint64_t creationId_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran and OnDisable has not yet
    size_t registryIndex_ = 0;
    uint32_t classSlot_ = 0;  // 0 until first enabled; then the slot of its class in the live lists
    uint32_t liveIndex_ = 0;  // its place in that list while enabled
};

// CRTP helper that supplies Clone and ClassName: class Foo : public ComponentT<Foo> { ... };
// or class Bar : public ComponentT<Bar, Foo> to derive from another component.
template <typename Derived, typename Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view ClassName() const override { return Derived::StaticClassName(); }
};

template <typename T>
Ref<T>::Ref(T* component) {
    if (component) {
        obj_ = static_cast<const Component*>(component)->ObjectHandle();
        ptr_ = component;
    }
}

}  // namespace engine

// Declares the class name used in logs, object names and the message bus.
#define CK_CLASS_NAME(Name)                               \
    static constexpr std::string_view StaticClassName() { \
        return #Name;                                     \
    }
