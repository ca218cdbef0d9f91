#pragma once

#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/math/vector.h"

namespace game {

/// A moving average in which each sample weighs a fixed share of the one after it. The oldest carries no weight.
template <class T>
class SampleFilter {
public:
    SampleFilter(int samplesNum, float weightCoef)
        : samples_(std::max(samplesNum, kFewestSamples)), weightCoef_(weightCoef) {}

    void AddSample(T sample) {
        std::shift_right(samples_.begin(), samples_.end(), 1);
        samples_.front() = sample;

        T sum;
        float totalWeight = 0;
        float weight = 1;
        for (const T& kept : GetSamples().first(samples_.size() - 1)) {
            sum += kept * weight;
            totalWeight += weight;
            weight *= weightCoef_;
        }
        value_ = sum / totalWeight;
    }

    /// Replaces the history. A position takes the value at once; an input only with its next sample.
    void Reset(T value) {
        std::ranges::fill(samples_, value);
        if constexpr (std::is_same_v<T, engine::Vec3>) value_ = value;
    }

    T GetValue() const { return value_; }
    /// Newest first.
    std::span<const T> GetSamples() const { return samples_; }

private:
    static constexpr int kFewestSamples = 2;

    std::vector<T> samples_;
    float weightCoef_;
    T value_;
};

using InputFilter = SampleFilter<engine::Vec2>;
using PositionFilter = SampleFilter<engine::Vec3>;

}  // namespace game
