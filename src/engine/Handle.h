#pragma once
#include <cstdint>
#include <functional>

namespace engine {

class GameObject;
class Component;

// A reference to a scene object that reads as null once the object is destroyed.
// Slot index 0 is never used, so a zero handle is null.
struct ObjectRef {
    uint32_t index = 0;
    uint32_t generation = 0;

    GameObject* Get() const;
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    GameObject* operator->() const { return Get(); }
    constexpr bool operator==(const ObjectRef&) const = default;
    constexpr bool IsNull() const { return index == 0; }
};

// A component reference: valid while its object lives (components die with their object).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component);  // defined in Component.h
    template <typename U>
    Ref(const Ref<U>& other) : obj_(other.Object()), ptr_(other.Raw()) {}

    T* Get() const { return obj_.Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return obj_ == o.obj_ && ptr_ == o.ptr_; }
    bool operator==(const T* p) const { return Get() == p; }
    ObjectRef Object() const { return obj_; }
    T* Raw() const { return ptr_; }
    void Reset() {
        obj_ = {};
        ptr_ = nullptr;
    }

private:
    ObjectRef obj_;
    T* ptr_ = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectRef> {
    size_t operator()(const engine::ObjectRef& r) const noexcept {
        return (static_cast<size_t>(r.generation) << 32u) ^ r.index;
    }
};
