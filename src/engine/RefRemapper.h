#pragma once
#include <unordered_map>

#include "engine/GameObject.h"

namespace engine {

// Given to RemapReferences after Instantiate: re-points references that pointed inside the
// original hierarchy at the matching objects and components of the copy. Others stay as they are.
class RefRemapper {
public:
    explicit RefRemapper(const std::unordered_map<uint32_t, GameObject*>& map) : map_(map) {}

    GameObject* Map(const GameObject* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original->Ref().index);
        return it == map_.end() ? const_cast<GameObject*>(original) : it->second;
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
    const std::unordered_map<uint32_t, GameObject*>& map_;
};

}  // namespace engine
