/*
 * Poses a rider's spine, chest and arms to follow the handlebar. BindTo first points the bones at
 * a given skeleton by name; from then on each frame turns the bar's yaw into a share from -1 to 1
 * and blends each bone between its authored rotations by it. Bones that are not set are skipped.
 */
#include "game/vehicles/bikes/motorcicle_hands_position_controller.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

using Hands = MotorcicleHandsPositionController;

void Rebind(Ref<Object>& bone, const Object& root) {
    // Swaps the bone for the descendant of root with the same name. A bone named like root itself
    // is kept, since the search looks only below root.
    if (bone && bone->Name() != root.Name()) bone = root.FindDescendant(bone->Name());
}

void Pose(const Ref<Object>& bone, Vec3 zero, Vec3 full, float share) {
    if (bone) bone->SetLocalRotation(Quat::Euler(Lerp(zero, full, share)));
}

void Pose(const Hands::BoneHandler& handler, float t) {
    // The middle pose is the start on both sides: t = -0.5 is halfway from it to the left pose.
    Pose(handler.bone, handler.MiddleState, t < 0 ? handler.TurnLeftState : handler.TurnRightState, std::abs(t));
}

}  // namespace

ENGINE_TYPE(MotorcicleHandsPositionController);

void Hands::Spine::Describe(Description<Spine>& type) {
    type.Field("spineTransform", &Spine::spineTransform)
        .Field("maxSpinePosition", &Spine::maxSpinePosition)
        .Field("zeroSpinePosition", &Spine::zeroSpinePosition)
        .Field("chestTransform", &Spine::chestTransform)
        .Field("maxChestPosition", &Spine::maxChestPosition)
        .Field("zeroChestPosition", &Spine::zeroChestPosition);
}

void Hands::BoneHandler::Describe(Description<BoneHandler>& type) {
    type.Field("bone", &BoneHandler::bone)
        .Field("TurnLeftState", &BoneHandler::TurnLeftState)
        .Field("MiddleState", &BoneHandler::MiddleState)
        .Field("TurnRightState", &BoneHandler::TurnRightState);
}

void Hands::Arm::Describe(Description<Arm>& type) {
    type.Field("Upperarm", &Arm::Upperarm).Field("Forearm", &Arm::Forearm);
}

void Hands::Describe(Description<Hands>& type) {
    type.Field("spine", &Hands::spine)
        .Field("LeftArm", &Hands::LeftArm)
        .Field("RightArm", &Hands::RightArm)
        .Field("SteeringWheel", &Hands::SteeringWheel)
        .Field("MaxSteeringAngle", &Hands::MaxSteeringAngle)
        .Field("ZeroSteeringAngle", &Hands::ZeroSteeringAngle);
}

void Hands::BindTo(const Object& root) {
    Rebind(spine.spineTransform, root);
    Rebind(spine.chestTransform, root);
    for (Arm* arm : {&LeftArm, &RightArm}) {
        Rebind(arm->Upperarm.bone, root);
        Rebind(arm->Forearm.bone, root);
    }
}

float Hands::SteerShare() const {
    // No bar, or a largest angle of zero that could not be divided by, counts as steering
    // straight.
    if (!SteeringWheel || MaxSteeringAngle == 0) return 0;
    // Euler angles may come as 350 for a small turn to the left; DeltaAngle makes that -10. With a
    // zero angle of 0 and a largest of 40 the share is -0.25.
    const float yaw = engine::DeltaAngle(0, SteeringWheel->LocalRotation().EulerAngles().y);
    return engine::Clamp((yaw - ZeroSteeringAngle) / MaxSteeringAngle, -1, 1);
}

void Hands::OnFrame() {
    const float t = SteerShare();
    // The body leans toward the side that the bar turns to.
    const float side = t < 0 ? -1.0f : 1.0f;
    // The spine has a single full pose, mirrored by the sign, while the size of t sets how far to
    // go. With a zero pose of 0, a full one of 10 and t = -0.5, the angle is -5.
    Pose(spine.spineTransform, spine.zeroSpinePosition, spine.maxSpinePosition * side, std::abs(t));
    Pose(spine.chestTransform, spine.zeroChestPosition, spine.maxChestPosition * side, std::abs(t));
    for (const Arm* arm : {&LeftArm, &RightArm}) {
        Pose(arm->Upperarm, t);
        Pose(arm->Forearm, t);
    }
}

}  // namespace game
