#pragma once

namespace game {

/// What a transformer asks of its body's guard against passing through things between two steps: to start the next
/// step's way from where the body now stands. The vehicles' guard fills it.
class IPassGuard {
public:
    virtual void Remember() = 0;

protected:
    ~IPassGuard() = default;
};

}  // namespace game
