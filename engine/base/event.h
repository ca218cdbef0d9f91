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

    explicit operator bool() const { return static_cast<bool>(owner_); }

    void operator()(Args... args) const {
        if (!owner_) return;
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
