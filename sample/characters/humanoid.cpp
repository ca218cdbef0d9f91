/*
 * Puts skeletons on objects, sets them in a pose, and draws a look or hangs a grip on them. The
 * bones must exist before anything else here can work, so AddSkeleton comes first in both
 * functions that build a person. The places to stand round a vehicle come from the same offsets as
 * the clips that carry people into its seat.
 */
#include "sample/characters/humanoid.h"

#include "sample/characters/body_mesh.h"
#include "sample/characters/clips/vehicle_clips.h"
#include "sample/kit/materials.h"

namespace sample {
namespace {

constexpr float kViewDistance = 160;

// Only the hips are moved; the other bones just turn, so the lengths of the limbs stay those of
// the skeleton.
void Strike(Object& model, const Pose& pose) {
    const SolvedPose solved = Solve(pose);
    BoneOf(model, Bone::Hips).SetLocalPosition(solved.Hips);
    for (int bone = 0; bone < kBoneCount; ++bone) BoneOf(model, Bone{bone}).SetLocalRotation(solved.Rotations[bone]);
}

}  // namespace

JointedRenderer& AddHumanoid(Object& model, const Look& look) {
    AddSkeleton(model);
    Strike(model, Pose{});

    auto& renderer = model.Add<JointedRenderer>();
    renderer.Mesh = BodyMesh(look);
    renderer.Material = materials::Painted();
    renderer.FarthestView = kViewDistance;
    // Bones go in by number from 0, so that a bone's place in the list is its own index.
    for (int bone = 0; bone < kBoneCount; ++bone) renderer.Bones.push_back(BoneOf(model, Bone{bone}));
    return renderer;
}

Animator& AddAnimator(Object& object, Ref<StateMachine> machine) {
    auto& animator = object.Add<Animator>();
    animator.SetRig(SharedRig());
    animator.SetMachine(machine);
    return animator;
}

Object& AddGrip(Object& model, Side side, std::string name) {
    return BoneOf(model, BonesOf(side).Hand).CreateChild(std::move(name), kGripOffset, Quat::Euler(kGripAngles));
}

void AddSeatedSkeleton(Object& object, Vec3 hips) {
    AddSkeleton(object);
    Strike(object, clips::Seated(hips));
}

std::array<Vec3, 5> EntryPoints(Vec3 hips, float groundY) {
    // Subtracting the clip's offset gives the spot from which its hips reach the seat. Hips at
    // (-0.4, 0.6, 0.2) put the left door at x = -1.5, the roadside at -2.3, and the puller at x =
    // -1.5, z = -0.35. The right door mirrors the left to 1.5, which takes x = 0 as the middle of
    // the vehicle.
    const Vec3 door = (hips - clips::kSeatFromDoor).WithY(groundY);
    const Vec3 roadside = (hips - clips::kSeatFromRoadside).WithY(groundY);
    return {door, door.WithX(-door.x), roadside, (hips - clips::kSeatFromPuller).WithY(groundY), roadside};
}

}  // namespace sample
