#pragma once
#include "engine/World.h"
#include "screens/BasePopup.h"

// Base of each scene's interface manager. Instance() returns the cached manager while it lives;
// otherwise the scene's T; otherwise a new object named after T with a T added to it.
template <typename T>
class UIManagerSingleton {
public:
    static T* Instance() {
        if (T* cached = cache_.Get()) return cached;
        engine::World& world = engine::World::Get();
        T* found = world.FindObjectOfType<T>();
        if (!found) found = world.CreateObject(T::StaticClassName())->template AddComponent<T>();
        cache_ = engine::Ref<T>(found);
        return found;
    }
    // The live manager without making one (null in other scenes).
    static T* Existing() {
        if (T* cached = cache_.Get()) return cached;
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
    static inline engine::Ref<T> cache_;
};
