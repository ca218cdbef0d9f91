#pragma once

#include <cstdint>

#include "engine/base/checked.h"
#include "engine/math/quat.h"
#include "engine/math/vector.h"

namespace engine {

/// A sequence of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

    uint64_t Next();
    /// Excludes the top; an empty range gives the bottom. Reversed ends also exclude the second.
    int Range(int bottom, int top);
    /// Includes both ends.
    float Range(float bottom, float top);
    float Value() { return Range(0.0f, 1.0f); }
    bool Chance(float probability) { return probability > 0 && Value() <= probability; }

    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 OnSphere();

    /// Throws on an empty list.
    template <class List>
    decltype(auto) Pick(const List& list) {
        return At(list, Range(0, Count(list)));
    }

private:
    uint64_t state_;
};

/// The run's own stream: `Random().Range(0, 10)`. What only decorates the picture keeps a stream of its own.
RandomStream& Random();

}  // namespace engine
