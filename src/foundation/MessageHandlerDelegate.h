#pragma once
#include "foundation/BaseMessage.h"

// A message handler: a method bound to its object. Returns true when it handled the message,
// which stops the delivery to later handlers. Two delegates are equal when they call the same
// method on the same object, so a handler can be detached by binding it again.
//
//   auto h = MessageHandlerDelegate::Bind<&UpgradeController::OnItemUpgrade>(this);
class MessageHandlerDelegate {
public:
    template <auto Method, typename T>
    static MessageHandlerDelegate Bind(T* object) {
        return MessageHandlerDelegate(object, &Identity<Method, T>::tag, &CallMethod<Method, T>);
    }
    // A free function bool(const BaseMessage&).
    template <auto Function>
    static MessageHandlerDelegate Bind() {
        return MessageHandlerDelegate(nullptr, &Identity<Function, void>::tag, &CallFunction<Function>);
    }

    bool operator()(const BaseMessage& message) const { return call_(object_, message); }
    bool operator==(const MessageHandlerDelegate& o) const {
        return object_ == o.object_ && method_ == o.method_;
    }

private:
    using Call = bool (*)(void*, const BaseMessage&);

    // One distinct address per bound method: only the address is used. Distinct objects keep
    // distinct addresses, const or not (the build never asks for -fmerge-all-constants).
    template <auto Method, typename T>
    struct Identity {
        static constexpr char tag = 0;
    };
    template <auto Method, typename T>
    static bool CallMethod(void* object, const BaseMessage& message) {
        return (static_cast<T*>(object)->*Method)(message);
    }
    template <auto Function>
    static bool CallFunction(void*, const BaseMessage& message) {
        return Function(message);
    }

    MessageHandlerDelegate(void* object, const char* method, Call call)
        : object_(object), method_(method), call_(call) {}

    void* object_;
    const char* method_;
    Call call_;
};
