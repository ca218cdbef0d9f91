/*
 * Pushes the spring in the first ForceFrames frames of a play and lowers the rig by its stretch,
 * up to a limit set by the impact.
 */
#include "game/camera_input/effects/fall.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr float kHardestImpact = 10;
constexpr float kDeepestDip = 2;

}  // namespace

ENGINE_TYPE(Fall);

void Fall::Describe(Description<Fall>& type) {
    type.Extends<SpringEffect>()
        .Field("Force", &Fall::Force)
        .Field("ForceFrames", &Fall::ForceFrames)
        .Field("ImpactVelocity", &Fall::ImpactVelocity);
}

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    forceFramesLeft_ = ForceFrames;
}

void Fall::OnUpdate() {
    if (forceFramesLeft_ > 0) {
        spring_.AddForce(Force);
        --forceFramesLeft_;
    }
    const float stretch = spring_.Calculate(Time::Delta());
    // An ImpactVelocity of 5 allows a dip of 0.5 * 2 = 1, and 10 or more allows the full 2.
    const float deepest = engine::Clamp01(ImpactVelocity / kHardestImpact) * kDeepestDip;
    Rig().Move(Vec3::Down() * FadedOrOne(stretch) * std::min(stretch, deepest));
}

}  // namespace game
