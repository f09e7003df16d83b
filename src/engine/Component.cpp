/*
 * Handles switching a component on and off and calling its operations by name, at once or later.
 * SetEnabled records the flag and leaves the hooks to World. Delayed calls are resolved to a
 * function when requested, then wait in the world's invoker, where cancels and queries find them
 * by component and name.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Invoker.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

ObjectRef Component::ObjectHandle() const {
    return owner_ ? owner_->Ref() : ObjectRef{};
}

bool Component::isActiveAndEnabled() const {
    return enabledHookRan_;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already stored; without an awake component on an active, non-template object no
    // hook is due.
    if (!owner_ || owner_->IsTemplate() || !awoken_ || !owner_->activeInHierarchy()) return;
    if (value) {
        World::Get().EnableComponent(this);
    } else {
        World::Get().DisableComponent(this);
    }
}

namespace {
MethodFn Resolve(const Component* c, std::string_view method, std::string_view& interned) {
    // The interned view is what gets queued, so the caller's string need not outlive the call.
    interned = c->Methods()->Intern(method);
    MethodFn fn = c->Methods()->Find(method);
    if (!fn) Log::Errorf("{} has no operation named \"{}\"", c->ClassName(), method);
    return fn;
}
}  // namespace

void Component::Invoke(std::string_view method, float delay) {
    if (!owner_ || !owner_->activeInHierarchy()) return;
    std::string_view name;
    if (MethodFn fn = Resolve(this, method, name)) {
        World::Get().invoker().Add(this, fn, name, Time::time + delay, -1.0f);
    }
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
    if (!owner_ || !owner_->activeInHierarchy()) return;
    std::string_view name;
    if (MethodFn fn = Resolve(this, method, name)) {
        // Clamped to 0 because Invoke passes -1 for a call that runs once.
        World::Get().invoker().Add(this, fn, name, Time::time + delay, interval < 0 ? 0.0f : interval);
    }
}

void Component::CancelInvoke(std::string_view method) {
    // An empty name is what the overload below passes to cancel everything, so it is ignored here.
    if (!method.empty()) World::Get().invoker().Cancel(this, method);
}
void Component::CancelInvoke() {
    World::Get().invoker().Cancel(this, {});
}
bool Component::IsInvoking(std::string_view method) const {
    return !method.empty() && World::Get().invoker().IsPending(this, method);
}
bool Component::IsInvoking() const {
    return World::Get().invoker().IsPending(this, {});
}

bool Component::CallMethod(std::string_view method) {
    std::string_view name;
    MethodFn fn = Resolve(this, method, name);
    if (fn) fn(this);
    return fn != nullptr;
}

}  // namespace engine
