// The noise behind the camera's shakes.
#pragma once

#include <array>
#include <vector>

#include "game/prelude.h"

namespace game {

/// Smooth gradient noise around 0, in up to three dimensions.
class Perlin {
public:
    /// Draws its pattern from the run's seed.
    Perlin();

    float Noise(float x, float y = 0, float z = 0) const;

private:
    static constexpr int kPeriod = 256;

    /// The height at a point of the slope that belongs to a lattice corner.
    float Slope(Vec3 corner, Vec3 point) const;

    std::array<int, kPeriod> permutation_;
    std::array<Vec3, kPeriod> gradients_;
};

/// Sums of ever finer and fainter octaves of noise.
class FractalNoise {
public:
    /// Each octave is `lacunarity` times finer than the last and fainter by that to the power `h`. The last may count
    /// in part.
    FractalNoise(float h, float lacunarity, float octaves);

    /// Rough where the coarse octaves are high, and smooth where they are low.
    float HybridMultifractal(float x, float y, float offset) const;
    /// With sharp crests.
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    /// Equally rough everywhere.
    float BrownianMotion(float x, float y) const;

private:
    struct Octave {
        float Frequency;
        float Amplitude;
    };

    float Sample(const Octave& octave, float x, float y) const {
        return noise_.Noise(x * octave.Frequency, y * octave.Frequency);
    }

    Perlin noise_;
    std::vector<Octave> octaves_;
};

/// Values that wander smoothly with game time.
class SmoothRandom {
public:
    static Vec3 GetVector3(float speed);
    static float Get(float speed);
};

}  // namespace game
