#pragma once
#include <string>
#include <string_view>

// Base of every message on the bus. `name` is the concrete kind's class name: the bus keys its
// listeners by it, so a handler of one kind never sees another, base kinds included.
class BaseMessage {
public:
    static constexpr std::string_view StaticClassName() { return "BaseMessage"; }

    BaseMessage() : name(StaticClassName()) {}
    virtual ~BaseMessage() = default;

    std::string name;

protected:
    explicit BaseMessage(std::string_view kind) : name(kind) {}
};

// Inside a message class: its kind name, as the bus keys it.
#define CK_MESSAGE_KIND(Name)                             \
    static constexpr std::string_view StaticClassName() { \
        return #Name;                                     \
    }
