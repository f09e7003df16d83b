#pragma once
#include <span>
#include <string_view>

namespace engine {

class Component;

// Named operations of a component class, for delayed calls and animation events.
// Each class lists its own; lookups fall back to the base class's table.
using MethodFn = void (*)(Component*);

struct MethodEntry {
    std::string_view name;
    MethodFn fn;
};

struct MethodTable {
    const MethodTable* parent = nullptr;
    std::span<const MethodEntry> entries;

    MethodFn Find(std::string_view name) const {
        for (const MethodTable* t = this; t; t = t->parent) {
            for (const MethodEntry& e : t->entries) {
                if (e.name == name) return e.fn;
            }
        }
        return nullptr;
    }
    // The name as stored in the table (static storage), or empty.
    std::string_view Intern(std::string_view name) const {
        for (const MethodTable* t = this; t; t = t->parent) {
            for (const MethodEntry& e : t->entries) {
                if (e.name == name) return e.name;
            }
        }
        return {};
    }
};

}  // namespace engine

// Inside a class body: CK_METHODS(ArcherTower, BaseTower, CK_METHOD(ArcherTower, ReadyToAttack), ...)
// Left as written: the formatter would split the lambda and its NOLINT apart.
// clang-format off
#define CK_METHOD(Class, Name)                                                 \
    ::engine::MethodEntry {                                                    \
#Name, [](::engine::Component * c) { static_cast<Class*>(c)->Name(); } /* NOLINT(bugprone-macro-parentheses): Class is a type */ \
    }
// clang-format on

#define CK_METHODS(Class, Base, ...)                                                 \
public:                                                                              \
    static const ::engine::MethodTable& StaticMethods() {                            \
        static const ::engine::MethodEntry kEntries[] = {__VA_ARGS__};               \
        static const ::engine::MethodTable kTable{&Base::StaticMethods(), kEntries}; \
        return kTable;                                                               \
    }                                                                                \
    const ::engine::MethodTable* Methods() const override {                          \
        return &StaticMethods();                                                     \
    }                                                                                \
                                                                                     \
private:
