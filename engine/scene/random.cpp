/*
 * Draws random numbers, and points in or on a ball, from one 64-bit state that each draw moves on.
 * The order and number of draws therefore decide everything that comes later in a stream.
 */
#include "engine/scene/random.h"

#include "engine/base/run_state.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

struct RunStream : RandomStream {
    RunStream() : RandomStream(Runtime::Settings().Seed) {}
};

RunState<RunStream> runStream;

/// Rejection sampling needs no trigonometry, whose last bits differ between machines.
template <class Vector, int kAxes>
Vector InUnitBall(RandomStream& stream) {
    for (Vector point;;) {
        for (int axis = 0; axis < kAxes; ++axis) point[axis] = stream.Range(-1.0f, 1.0f);
        const float lengthSquared = Dot(point, point);
        // Points too near the center are drawn again as well, since OnSphere has to normalize the
        // result.
        if (lengthSquared <= 1 && lengthSquared > kTinyLength) return point;
    }
}

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int bottom, int top) {
    if (bottom == top) return bottom;
    // The width is taken in 64 bits because the difference of two ints can overflow an int.
    // Range(5, 2) has a width of -3 and gives 5, 4 or 3.
    const int64_t width = int64_t{top} - bottom;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(width)));
    return static_cast<int>(width > 0 ? bottom + offset : bottom - offset);
}

float RandomStream::Range(float bottom, float top) {
    constexpr int kBits = 24;
    // Dividing by the largest 24-bit value, not by 2 to the 24th, lets the fraction reach 1.
    const double fraction = static_cast<double>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return static_cast<float>(bottom + (double{top} - bottom) * fraction);
}

Vec2 RandomStream::InCircle() {
    return InUnitBall<Vec2, 2>(*this);
}

Vec3 RandomStream::InSphere() {
    return InUnitBall<Vec3, 3>(*this);
}

Vec3 RandomStream::OnSphere() {
    return InSphere().Normalized();
}

RandomStream& Random() {
    return *runStream;
}

}  // namespace engine
