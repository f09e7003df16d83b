#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/MethodTable.h"

namespace engine {

// Delayed calls by name on game time: one-shot and repeating, cancelled by name or all, and
// dropped with the component's object when it is deactivated or destroyed.
class Invoker {
public:
    void Add(Component* c, MethodFn fn, std::string_view name, double due, float interval);
    void Cancel(const Component* c, std::string_view name);  // empty name: all of that component
    void CancelObject(const GameObject* obj);
    bool IsPending(const Component* c, std::string_view name) const;  // empty name: any
    void Step(double now);
    size_t Count() const { return calls_.size(); }
    void Clear() { calls_.clear(); }
    void Reserve(size_t n) {
        calls_.reserve(n);
        due_.reserve(n);
    }

private:
    struct Call {
        Component* comp;
        ObjectRef obj;
        MethodFn fn;
        std::string_view name;  // points into the class's static method table
        double due;
        float interval;  // below 0: one-shot
        uint64_t seq;
    };
    std::vector<Call> calls_;
    std::vector<std::pair<double, uint64_t>> due_;
    uint64_t nextSeq_ = 1;
};

}  // namespace engine
