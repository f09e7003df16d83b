#pragma once
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "screens/BasePopup.h"

// Base of each scene's interface manager. Instance() returns the cached manager while it lives;
// otherwise the scene's T; otherwise a new object named after T with a T added to it.
template <typename T>
class UIManagerSingleton {
public:
    static T* Instance() {
        if (T* cached = Cached()) return cached;
        engine::World& world = engine::World::Get();
        T* found = world.FindObjectOfType<T>();
        if (!found) found = world.CreateObject(T::StaticClassName())->template AddComponent<T>();
        cache_ = found->ObjectHandle();
        return found;
    }
    // The live manager without making one (null in other scenes).
    static T* Existing() {
        if (T* cached = Cached()) return cached;
        return engine::World::Get().FindObjectOfType<T>();
    }

protected:
    UIManagerSingleton() = default;
    ~UIManagerSingleton() = default;

    void TogglePopup(BasePopup* popup) {
        if (!popup) return;
        if (popup->IsShow()) {
            popup->Hide();
        } else {
            popup->Show();
        }
    }
    void ShowPopup(BasePopup* popup) {
        if (popup && !popup->IsShow()) popup->Show();
    }
    void HidePopup(BasePopup* popup) {
        if (popup && popup->IsShow()) popup->Hide();
    }

private:
    // Resolved through the object handle, never a stored pointer, so a manager that is gone (with
    // its scene, or with a world that was reset) reads as missing.
    static T* Cached() {
        engine::GameObject* obj = cache_.Get();
        if (!obj || obj->IsDestroyed()) return nullptr;
        return obj->GetComponent<T>();
    }
    static inline engine::ObjectRef cache_;
};
