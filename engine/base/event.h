#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Tells methods apart, whatever their class and signature.
class MethodKey {
public:
    MethodKey() = default;

    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodKey(Method method) {
        static_assert(sizeof method == sizeof words_);
        std::memcpy(words_.data(), &method, sizeof method);
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<uintptr_t, 2> words_{};
};

namespace detail {
template <class Method>
struct MethodClassOf;
template <class Result, class Class, class... Parameters>
struct MethodClassOf<Result (Class::*)(Parameters...)> {
    using Type = Class;
};
template <class Result, class Class, class... Parameters>
struct MethodClassOf<Result (Class::*)(Parameters...) const> {
    using Type = Class;
};
}  // namespace detail

/// The class whose member a method pointer names.
template <class Method>
using MethodClass = typename detail::MethodClassOf<Method>::Type;

/// The owner as the class that the method belongs to, or as itself for any other callable.
template <class Function, class Owner>
auto* OwnerFor(Owner* owner) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return static_cast<MethodClass<Function>*>(owner);
    } else {
        return owner;
    }
}

/// A stretch of its owner's life, such as "while enabled" or "while in use". The listeners added for it stop hearing
/// when it ends, on every event at once, so that nothing removes them by hand. Resetting it ends it too: a listener
/// never outlives the use that added it.
class Span {
public:
    Span() = default;
    Span(const Span&) {}
    Span& operator=(const Span&) {
        End();
        return *this;
    }

    void End() { ++epoch_; }
    uint32_t Epoch() const { return epoch_; }

private:
    uint32_t epoch_ = 0;
};

/// A method or callable tied to an owner: `{this, &Door::Open}` or `{this, [this] { ... }}`.
/// Calling it does nothing when it is empty or its owner is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// The method may take the arguments or none at all.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                  (owner->*method)(args...);
              } else {
                  (owner->*method)();
              }
          }) {
        method_ = method;
    }

    Callback(const Tracked* owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::make_shared<Function>(std::move(function))) {}

    /// Makes it last only until the span ends. The span must belong to the owner, which keeps it alive.
    Callback During(const Span& span) && {
        span_ = &span;
        spanEpoch_ = span.Epoch();
        return std::move(*this);
    }

    explicit operator bool() const { return owner_ && (!span_ || span_->Epoch() == spanEpoch_); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function_;  // the call may overwrite this callback
        (*running)(args...);
    }

    bool IsOwnedBy(const Tracked* owner) const { return owner_ == Ref<const Tracked>(owner); }
    bool Calls(MethodKey method) const { return method_ == method; }

    /// The same method of the same owner, or copies of one callable.
    bool operator==(const Callback& other) const {
        if (owner_ != other.owner_ || method_ != other.method_) return false;
        return method_ != MethodKey{} || function_ == other.function_;
    }

private:
    using Function = const std::function<void(Args...)>;

    Ref<const Tracked> owner_;
    MethodKey method_;
    std::shared_ptr<Function> function_;
    const Span* span_ = nullptr;
    uint32_t spanEpoch_ = 0;
};

using Action = Callback<>;

/// A list of listeners, each of which vanishes with its owner. Raising walks a snapshot, oldest first.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& old) { return !old; });
        listeners_.push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Adds a listener that hears only until the span, which belongs to the owner, ends. A method of the owner
    /// listens once, however often it is added.
    template <class Owner, class Function>
    void AddDuring(const Span& span, Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) Remove(owner, function);
        Add(Listener(owner, std::move(function)).During(span));
    }

    /// Adds the method unless this owner listens with it already.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void Remove(const Listener& listener) { std::erase(listeners_, listener); }
    void Remove(const Tracked* owner, MethodKey method) {
        std::erase_if(listeners_, [&](const Listener& old) { return old.IsOwnedBy(owner) && old.Calls(method); });
    }
    void RemoveAll(const Tracked* owner) {
        std::erase_if(listeners_, [&](const Listener& old) { return old.IsOwnedBy(owner); });
    }
    void Clear() { listeners_.clear(); }

    /// Whether an owner of one lives. Asked every frame, so it stops at the first.
    bool HasListeners() const {
        return std::ranges::any_of(listeners_, [](const Listener& listener) { return !!listener; });
    }
    /// Those whose owners live.
    int ListenerCount() const {
        return static_cast<int>(std::ranges::count_if(listeners_, [](const Listener& listener) { return !!listener; }));
    }

    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
