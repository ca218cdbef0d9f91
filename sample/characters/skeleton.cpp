/*
 * Holds the skeleton as one table of names, parents and offsets, from which the hierarchy, the
 * path of a bone and the animation rig are all derived. Bones are looked up by path and not by
 * stored pointers, so the same functions serve any model that AddSkeleton has been run on.
 */
#include "sample/characters/skeleton.h"

#include "game/actors/body/bone_names.h"

namespace sample {
namespace {

namespace bones = game::bone_names;

constexpr const char* kRootName = bones::kRoot;

struct BoneLayout {
    const char* Name;
    Bone Parent;
    Vec3 Offset;
};

// Indexed by the value of Bone, so the rows must keep the order of the enum. Offsets add up along
// the parents: the head's joint stands at 1.0 + 0.10 + 0.18 + 0.30 = 1.58 m.
constexpr BoneLayout kLayout[kBoneCount] = {
    {bones::kHips, Bone::Hips, {0, kHipsHeight, 0}},
    {bones::kSpine, Bone::Hips, {0, 0.10f, 0}},
    {bones::kChest, Bone::Spine, {0, 0.18f, 0}},
    {bones::kHead, Bone::Chest, {0, 0.30f, 0}},
    {bones::kShoulderL, Bone::Chest, {-0.08f, 0.2f, 0}},
    {bones::kUpperArmL, Bone::ShoulderL, {-0.16f, 0, 0}},
    {bones::kForearmL, Bone::UpperArmL, {0, -kUpperArmLength, 0}},
    {bones::kHandL, Bone::ForearmL, {0, -kForearmLength, 0}},
    {bones::kShoulderR, Bone::Chest, {0.08f, 0.2f, 0}},
    {bones::kUpperArmR, Bone::ShoulderR, {0.16f, 0, 0}},
    {bones::kForearmR, Bone::UpperArmR, {0, -kUpperArmLength, 0}},
    {bones::kHandR, Bone::ForearmR, {0, -kForearmLength, 0}},
    {"thigh.L", Bone::Hips, {-0.1f, -0.04f, 0}},
    {bones::kShinL, Bone::ThighL, {0, -kThighLength, 0}},
    {"foot.L", Bone::ShinL, {0, -kShinLength, 0}},
    {"toe.L", Bone::FootL, {0, -0.06f, 0.16f}},
    {"thigh.R", Bone::Hips, {0.1f, -0.04f, 0}},
    {bones::kShinR, Bone::ThighR, {0, -kThighLength, 0}},
    {"foot.R", Bone::ShinR, {0, -kShinLength, 0}},
    {"toe.R", Bone::FootR, {0, -0.06f, 0.16f}},
    {"cape", Bone::Chest, {0, 0.24f, -0.14f}},
    {"cape_tip", Bone::Cape, {0, -kCapeHalfLength, 0}},
};

constexpr std::pair<HumanBone, Bone> kRoles[] = {
    {HumanBone::Hips, Bone::Hips},
    {HumanBone::Spine, Bone::Spine},
    {HumanBone::Chest, Bone::Chest},
    {HumanBone::Head, Bone::Head},
    {HumanBone::LeftUpperArm, Bone::UpperArmL},
    {HumanBone::LeftForearm, Bone::ForearmL},
    {HumanBone::LeftHand, Bone::HandL},
    {HumanBone::RightUpperArm, Bone::UpperArmR},
    {HumanBone::RightForearm, Bone::ForearmR},
    {HumanBone::RightHand, Bone::HandR},
    {HumanBone::LeftFoot, Bone::FootL},
    {HumanBone::LeftToe, Bone::ToeL},
    {HumanBone::RightFoot, Bone::FootR},
    {HumanBone::RightToe, Bone::ToeR},
};

const BoneLayout& LayoutOf(Bone bone) {
    return kLayout[static_cast<int>(bone)];
}

}  // namespace

Bone ParentOf(Bone bone) {
    return LayoutOf(bone).Parent;
}

Vec3 RestOffset(Bone bone) {
    return LayoutOf(bone).Offset;
}

// Climbs to the hips, whose being their own parent would otherwise make this recursion endless.
// CapeTip passes through Cape, Chest, Spine and Hips, which with the root gives a path of six
// names.
std::string PathOf(Bone bone) {
    return (bone == Bone::Hips ? kRootName : PathOf(ParentOf(bone))) + "/" + LayoutOf(bone).Name;
}

void AddSkeleton(Object& model) {
    Object& root = model.CreateChild(kRootName);
    // The first row, the hips, goes straight under the root, which is still empty then. Later rows
    // find their parent by path, so it must have been created by an earlier row.
    for (const auto& [name, parent, offset] : kLayout) {
        (root.ChildCount() == 0 ? root : BoneOf(model, parent)).CreateChild(name, offset);
    }
}

// The bone must exist under its table name, as the result of the search is dereferenced at once. A
// renamed bone can no longer be reached this way, nor can its children.
Object& BoneOf(const Object& model, Bone bone) {
    return *model.FindChild(PathOf(bone));
}

HumanoidRig& SharedRig() {
    return SharedAsset<HumanoidRig>("Animation/HumanoidRig", [](HumanoidRig& rig) {
        rig.RootBone = kRootName;
        for (const auto& [role, bone] : kRoles) rig.Paths[role] = PathOf(bone);
    });
}

}  // namespace sample
