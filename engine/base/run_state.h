#pragma once

namespace engine {

/// Destroys every RunState in use, newest first. The engine calls it as it ends.
void ResetRunStates();

namespace detail {
void OnRunEnd(void* state, void (*reset)(void*));
}

/// A global that lasts one run: it is made on first use and destroyed when the engine ends, so that a test can
/// restart the app. Every mutable global or static, other than a Ref, is one of these.
template <class T>
class RunState {
public:
    constexpr RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    T& operator*() { return value_ ? *value_ : Create(); }
    T* operator->() { return &**this; }

    /// The value, or null when this run has not used it yet.
    T* IfUsed() { return value_; }

private:
    T& Create() {
        value_ = new T();
        detail::OnRunEnd(this, [](void* state) {
            T*& value = static_cast<RunState*>(state)->value_;
            delete value;
            value = nullptr;
        });
        return *value_;
    }

    T* value_ = nullptr;
};

}  // namespace engine
