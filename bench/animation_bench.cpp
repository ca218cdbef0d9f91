/*
 * Times the frames of a scene of animated characters and registers the result as a figure. The
 * constant at the end registers the measuring function before main starts, and the function builds
 * its crowd when it is called.
 */
#include "bench/figures.h"
#include "engine/scene/runtime.h"
#include "sample/characters/humanoid.h"
#include "sample/characters/machines.h"

namespace {

using namespace sample;

constexpr int kPeople = 70;
constexpr int kFrames = 200;
constexpr int kRounds = 7;

/// A crowd of which every fifth is in a fight, blending several clips on two layers.
bench::Figures MeasureCrowd() {
    const Runtime runtime;
    for (int index = 0; index < kPeople; ++index) {
        Object& person = Object::Create();
        AddSkeleton(person);
        // Indices 0, 5 and so on up to 65 get the fighting machine, 14 people of the 70.
        Animator& animator = AddAnimator(person, index % 5 == 0 ? CombatNpcMachine() : QuietNpcMachine());
        animator.UseRootMotion = true;
        // The quiet machine has none of the fighters' parameters.
        const auto set = [&](const char* name, float value) {
            if (animator.HasParameter(name)) animator.SetFloat(name, value);
        };
        for (const char* flag : {"Walk", "Strafe"}) set(flag, 1);
        set("Forward", 0.6f);
        set("StrafeDir", 0.3f);
        set("RangedWeaponType", 0);
    }

    double best = kInfinity;
    for (int round = 0; round < kRounds; ++round) {
        // The rounds go on with the same crowd, so a slow first round drops out of the minimum.
        best = std::min(best, bench::SecondsOf([] {
                            for (int frame = 0; frame < kFrames; ++frame) Runtime::RunFrame();
                        }));
    }
    // A best round of 0.5 s over 200 frames gives 2.5 ms.
    return {{"animate_70_people_ms", 1000 * best / kFrames}};
}

// The name must match the key in the returned map, where it is looked up with at().
const bench::Measurement kCrowd({"animate_70_people_ms"}, MeasureCrowd);

}  // namespace
