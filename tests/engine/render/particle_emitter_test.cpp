/*
 * Runs particle emitters for set times and checks how many particles live, where they are, and
 * that the run's random stream is left alone.
 */
#include "engine/render/particle_emitter.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ParticleEmitterTest = test::EngineTest;

TEST_F(ParticleEmitterTest, EmitsAtItsRateUntilStoppedAndThenRunsDry) {
    auto& emitter = Make<ParticleEmitter>();
    emitter.Rate = 20;
    RunSeconds(0.5f);
    EXPECT_NEAR(emitter.ParticleCount(), 10, 1);
    emitter.Stop();
    RunSeconds(0.25f);
    // The oldest particles are now about 0.75 s old and must still live. One second later all must
    // have expired, so the test depends on the default lifetime.
    EXPECT_NEAR(emitter.ParticleCount(), 10, 1);
    RunSeconds(1);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, ABurstStartsWhereTheEffectWasPlacedAndStaysThere) {
    auto& emitter = Make<ParticleEmitter>();
    emitter.Rate = 0;
    emitter.Burst = 5;
    emitter.Speed = {};
    // The burst has to wait for the first frame, since the object is placed only after the emitter
    // is made.
    emitter.Host().SetPosition({50, 0, 0});
    RunFrames();
    emitter.Host().SetPosition({});
    RunFrames();
    EXPECT_EQ(emitter.ParticleCount(), 5);
    EXPECT_EQ(emitter.WorldBounds().Center, (Vec3{50, 0, 0}));
}

TEST_F(ParticleEmitterTest, KeepsToItsLimitAndLeavesTheRunsRandomStreamAlone) {
    // A copy taken before any emission. If the emitter drew from the shared stream, the two would
    // no longer give the same next number.
    RandomStream untouched = Random();
    auto& emitter = Make<ParticleEmitter>();
    emitter.Emit(1'000'000);
    EXPECT_EQ(emitter.ParticleCount(), emitter.MaxParticles);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
