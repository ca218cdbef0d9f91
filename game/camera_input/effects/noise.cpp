/*
 * Builds smooth noise in layers and turns game time into shake values. Perlin blends the slopes of
 * the lattice corners around a point, FractalNoise adds up scaled samples of it, and SmoothRandom
 * reads one shared FractalNoise along fixed lines as time passes. GetVector3 depends only on time
 * and speed, so two effects with the same speed shake in step.
 */
#include "game/camera_input/effects/noise.h"

#include <numeric>

#include "engine/base/run_state.h"

namespace game {

namespace {

constexpr float kTimeScale = 0.01f;
/// Lines through the noise, far enough apart to be unrelated.
constexpr Vec3 kVectorLines{15.73f, 63.94f, 0.2f};
constexpr float kScalarLine = 15.7f;
constexpr float kScalarOffset = 0.65f;

struct ShakeNoise : FractalNoise {
    // 8.36 octaves make nine: eight in full and a last one at 0.36 of its amplitude.
    ShakeNoise() : FractalNoise(1.27f, 2.04f, 8.36f) {}
};

engine::RunState<ShakeNoise> shakeNoise;

}  // namespace

Perlin::Perlin() {
    engine::RandomStream random(Random().Next());
    std::iota(permutation_.begin(), permutation_.end(), 0);
    for (int i = 0; i < kPeriod; ++i) {
        std::swap(permutation_[i], permutation_[random.Range(i, kPeriod)]);
        gradients_[i] = random.OnSphere();
    }
}

float Perlin::Slope(Vec3 corner, Vec3 point) const {
    unsigned index = 0;
    // The sum is unsigned, so from index 0 a corner at -1 wraps round to 255 instead of giving a
    // negative index. The pattern repeats every 256 cells.
    for (int axis = 0; axis < 3; ++axis) index = permutation_[(index + engine::ToInt(corner[axis])) % kPeriod];
    return Dot(gradients_[index], point - corner);
}

float Perlin::Noise(float x, float y, float z) const {
    const Vec3 point{x, y, z};
    const Vec3 cell{std::floor(x), std::floor(y), std::floor(z)};
    const auto alongX = [&](Vec3 corner) {
        return engine::SmoothStep(Slope(corner, point), Slope(corner + Vec3::Right(), point), x - cell.x);
    };
    const auto alongY = [&](Vec3 corner) {
        return engine::SmoothStep(alongX(corner), alongX(corner + Vec3::Up()), y - cell.y);
    };
    return engine::SmoothStep(alongY(cell), alongY(cell + Vec3::Forward()), z - cell.z);
}

FractalNoise::FractalNoise(float h, float lacunarity, float octaves) {
    for (float octave = 0; octave < octaves; ++octave) {
        const float frequency = std::pow(lacunarity, octave);
        octaves_.push_back({frequency, std::pow(frequency, -h) * engine::Clamp01(octaves - octave)});
    }
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float sum = 0;
    float weight = 1;
    for (const Octave& octave : octaves_) {
        // The weight passes from octave to octave: after a first sample of 0.5 at amplitude 1,
        // with offset 0, a second of 0.5 at amplitude 0.4 adds just 0.1.
        weight = std::min(weight, 1.0f) * (Sample(octave, x, y) + offset) * octave.Amplitude;
        sum += weight;
    }
    return sum;
}

float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) const {
    float sum = 0;
    float weight = 1;
    for (const Octave& octave : octaves_) {
        // The crest lies where the noise crosses 0: with an offset of 1 and full weight, a sample
        // of 0 gives 1, and one of 0.5 or -0.5 gives 0.25.
        const float ridge = engine::Square(offset - std::abs(Sample(octave, x, y))) * weight;
        sum += ridge * octave.Amplitude;
        weight = engine::Clamp01(ridge * gain);
    }
    return sum;
}

float FractalNoise::BrownianMotion(float x, float y) const {
    float sum = 0;
    for (const Octave& octave : octaves_) sum += Sample(octave, x, y) * octave.Amplitude;
    return sum;
}

Vec3 SmoothRandom::GetVector3(float speed) {
    const float time = Time::Now() * kTimeScale * speed;
    Vec3 value;
    // The axes share the time but read different lines, so they don't move together.
    for (int axis = 0; axis < 3; ++axis) value[axis] = shakeNoise->HybridMultifractal(time, kVectorLines[axis], 0);
    return value;
}

float SmoothRandom::Get(float speed) {
    return shakeNoise->HybridMultifractal(Time::Now() * kTimeScale * speed * kTimeScale, kScalarLine, kScalarOffset);
}

}  // namespace game
