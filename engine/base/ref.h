#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// The identity of something Tracked: its slot in the table of living things, and a serial that is never reused.
class Handle {
public:
    bool IsAlive() const { return serial_ != 0 && serials_[slot_] == serial_; }
    uint32_t Serial() const { return serial_; }

private:
    friend class Tracked;

    static uint32_t* serials_;

    uint32_t slot_ = 0;
    uint32_t serial_ = 0;
};

/// The base of everything that a Ref can point at, and that can own a callback. A copy has its own identity.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Handle Identity() const { return handle_; }

protected:
    /// Makes every Ref to this test false, ahead of the destructor.
    void Retire();

private:
    Handle handle_;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
}

/// A weak reference. It tests false once its target is destroyed, and throws when used empty.
/// T may be incomplete where the Ref is only declared, and may be an interface of the target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : target_(target), handle_(target ? IdentityOf(*target) : Handle{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : target_(&target), handle_(IdentityOf(target)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.Get()), handle_(other.Identity()) {}

    explicit operator bool() const { return handle_.IsAlive(); }

    /// The target, or null. Do not keep the pointer beyond the current call.
    T* Get() const { return handle_.IsAlive() ? target_ : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle_.IsAlive()) detail::ThrowEmptyRef(typeid(T*));
        return target_;
    }

    /// The same target as a derived class or an interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle Identity() const { return handle_; }

    bool operator==(std::nullptr_t) const { return !handle_.IsAlive(); }
    bool operator==(const Ref& other) const { return handle_.Serial() == other.handle_.Serial(); }
    bool operator==(const Tracked& other) const { return handle_.Serial() == other.Identity().Serial(); }
    bool operator==(const Tracked* other) const { return other ? *this == *other : !handle_.IsAlive(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_.Serial() == other.Identity().Serial();
    }

    /// Creation order, so that maps keyed by Ref iterate alike in every run.
    bool operator<(const Ref& other) const { return handle_.Serial() < other.handle_.Serial(); }

private:
    template <class U>
    static Handle IdentityOf(U& target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return target.Identity();
        } else {
            return dynamic_cast<const Tracked&>(target).Identity();
        }
    }

    T* target_ = nullptr;
    Handle handle_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
