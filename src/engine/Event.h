#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

// A parameterless multicast event. Listeners run in the order added; one whose owning component
// has been destroyed is skipped (and dropped).
class Event {
public:
    void AddListener(std::function<void()> fn, const Component* owner = nullptr) {
        listeners_.push_back({std::move(fn), owner ? owner->ObjectHandle() : ObjectRef{}, owner != nullptr});
    }
    // Removes the listeners added by this owner.
    void RemoveListeners(const Component* owner) {
        ObjectRef ref = owner->ObjectHandle();
        std::erase_if(listeners_, [&](const Listener& l) { return l.owned && l.owner == ref; });
    }
    void Invoke() {
        // Listeners added while raising wait for the next raise.
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
            if (listeners_[i].owned && !listeners_[i].owner.Alive()) continue;
            auto fn = listeners_[i].fn;  // the listener may remove itself
            fn();
        }
        std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner.Alive(); });
    }
    void Clear() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

private:
    struct Listener {
        std::function<void()> fn;
        ObjectRef owner;
        bool owned;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
