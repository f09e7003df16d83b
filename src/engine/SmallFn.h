/*
 * Stores a callable of any copyable type behind one fixed signature. The constructor picks inline
 * or heap storage and points ops_ at a table of functions made for that type; copying, moving,
 * calling and destroying all go through that table. A null ops_ means empty, and then the bytes of
 * buffer_ have no meaning.
 */
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// A copyable callable like std::function that keeps small callables (up to Capacity bytes, e.g. a
// lambda capturing a few pointers and numbers) inside itself, so setting a motion's callbacks
// allocates nothing. Bigger callables go to the heap.
template <typename Signature, std::size_t Capacity = 48>
class SmallFn;

template <typename R, typename... Args, std::size_t Capacity>
class SmallFn<R(Args...), Capacity> {
public:
    SmallFn() = default;
    SmallFn(std::nullptr_t) {}

    // SmallFn itself is excluded, or copying a non-const SmallFn would choose this template over
    // the copy constructor and wrap one in the other.
    template <
        typename F, typename D = std::decay_t<F>,
        typename = std::enable_if_t<!std::is_same_v<D, SmallFn> && std::is_invocable_r_v<R, D&, Args...>>>
    SmallFn(F&& f) {
        static_assert(std::is_copy_constructible_v<D>, "SmallFn holds copyable callables");
        if constexpr (FitsInline<D>()) {
            ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            *reinterpret_cast<D**>(buffer_) = new D(std::forward<F>(f));
            ops_ = &kHeapOps<D>;
        }
    }

    SmallFn(const SmallFn& o) {
        if (o.ops_) {
            o.ops_->copy(buffer_, o.buffer_);
            ops_ = o.ops_;
        }
    }
    SmallFn(SmallFn&& o) noexcept {
        if (o.ops_) {
            o.ops_->move(buffer_, o.buffer_);
            ops_ = o.ops_;
            // The table's move has already destroyed the source or taken its pointer, so o must
            // become empty or its destructor would destroy the callable twice.
            o.ops_ = nullptr;
        }
    }
    SmallFn& operator=(const SmallFn& o) {
        if (this != &o) {
            // Copies first and then moves in: if copying throws, the old callable is still in
            // place.
            SmallFn copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    SmallFn& operator=(SmallFn&& o) noexcept {
        if (this != &o) {
            Reset();
            if (o.ops_) {
                o.ops_->move(buffer_, o.buffer_);
                ops_ = o.ops_;
                o.ops_ = nullptr;
            }
        }
        return *this;
    }
    SmallFn& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~SmallFn() { Reset(); }

    void Reset() {
        if (ops_) {
            ops_->destroy(buffer_);
            // Makes a second Reset, or the destructor after it, do nothing.
            ops_ = nullptr;
        }
    }
    explicit operator bool() const { return ops_ != nullptr; }
    // True when the callable lives on the heap (too big or over-aligned for the inline buffer).
    bool OnHeap() const { return ops_ && ops_->heap; }

    // Call only when operator bool gives true, as ops_ is used without a check. The const_cast
    // lets a callable change its own state through a const SmallFn.
    R operator()(Args... args) const {
        return ops_->call(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*copy)(void* dst, const void* src);
        void (*move)(void* dst, void* src);  // leaves src destroyed
        void (*destroy)(void*);
        bool heap;
    };

    template <typename D>
    static constexpr bool FitsInline() {
        // With the default capacity a 48-byte callable stays inline and a 56-byte one goes to the
        // heap. A move that may throw also sends it there, because the moves of SmallFn are
        // noexcept.
        return sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }

    template <typename D>
    static constexpr Ops kInlineOps = {
        [](void* p, Args&&... a) -> R { return (*static_cast<D*>(p))(std::forward<Args>(a)...); },
        [](void* dst, const void* src) { ::new (dst) D(*static_cast<const D*>(src)); },
        [](void* dst, void* src) {
            ::new (dst) D(std::move(*static_cast<D*>(src)));
            static_cast<D*>(src)->~D();
        },
        [](void* p) { static_cast<D*>(p)->~D(); },
        false,
    };

    // The buffer holds just a D pointer. Copying makes a new D, while moving passes the pointer on
    // without touching the D, so it cannot throw.
    template <typename D>
    static constexpr Ops kHeapOps = {
        [](void* p, Args&&... a) -> R { return (**static_cast<D**>(p))(std::forward<Args>(a)...); },
        [](void* dst, const void* src) { *static_cast<D**>(dst) = new D(**static_cast<D* const*>(src)); },
        [](void* dst, void* src) { *static_cast<D**>(dst) = *static_cast<D**>(src); },
        [](void* p) { delete *static_cast<D**>(p); },
        true,
    };

    // At least pointer-sized, so the heap form fits even with a Capacity of 1.
    alignas(std::max_align_t) unsigned char buffer_[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
