#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/GameObject.h"

namespace engine {

// Given to RemapReferences after Instantiate: re-points references that pointed inside the
// original hierarchy at the matching objects and components of the copy. Others stay as they are.
class RefRemapper {
public:
    // Original object slot -> its copy, sorted by slot.
    using Pair = std::pair<uint32_t, GameObject*>;
    explicit RefRemapper(std::span<const Pair> sorted) : map_(sorted) {}

    GameObject* Map(const GameObject* original) const {
        if (!original) return nullptr;
        const uint32_t index = original->Ref().index;
        auto it = std::lower_bound(map_.begin(), map_.end(), index,
                                   [](const Pair& p, uint32_t i) { return p.first < i; });
        return it == map_.end() || it->first != index ? const_cast<GameObject*>(original) : it->second;
    }
    void operator()(ObjectRef& ref) const {
        GameObject* o = ref.Get();
        if (o) ref = Map(o)->Ref();
    }
    template <typename T>
    void operator()(Ref<T>& ref) const {
        GameObject* o = ref.Object().Get();
        if (!o) return;
        GameObject* copy = Map(o);
        if (copy == o) return;
        int i = o->IndexOfComponent(ref.Raw());
        if (i < 0) return;
        ref = Ref<T>(dynamic_cast<T*>(copy->Components()[static_cast<size_t>(i)].get()));
    }
    template <typename T>
    void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs)
            (*this)(r);
    }
    void operator()(std::vector<ObjectRef>& refs) const {
        for (auto& r : refs)
            (*this)(r);
    }

private:
    std::span<const Pair> map_;
};

}  // namespace engine
