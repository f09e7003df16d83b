#include "engine/Invoker.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

void Invoker::Add(Component* c, MethodFn fn, std::string_view name, double due, float interval) {
    calls_.push_back({c, c->ObjectHandle(), fn, name, due, interval, nextSeq_++});
}

void Invoker::Cancel(const Component* c, std::string_view name) {
    std::erase_if(calls_, [&](const Call& k) { return k.comp == c && (name.empty() || k.name == name); });
}

void Invoker::CancelObject(const GameObject* obj) {
    if (calls_.empty()) return;
    ObjectRef ref = obj->Ref();
    std::erase_if(calls_, [&](const Call& k) { return k.obj == ref; });
}

bool Invoker::IsPending(const Component* c, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& k) { return k.comp == c && (name.empty() || k.name == name); });
}

void Invoker::Step(double now) {
    // Fire what was due when the pass began, earliest first; calls made by the callbacks wait for
    // the next pass, and a repeating call fires at most once per tick.
    due_.clear();
    for (const Call& k : calls_) {
        if (k.due <= now + 1e-9) due_.emplace_back(k.due, k.seq);
    }
    std::sort(due_.begin(), due_.end());
    for (const auto& [due, seq] : due_) {
        auto it =
            std::find_if(calls_.begin(), calls_.end(), [seq = seq](const Call& k) { return k.seq == seq; });
        if (it == calls_.end()) continue;  // cancelled by an earlier callback
        Call call = *it;
        if (call.interval < 0) {
            calls_.erase(it);
        } else {
            it->due = std::max(it->due + call.interval, now + 1e-6);
        }
        if (call.obj.Alive()) call.fn(call.comp);
    }
}

}  // namespace engine
