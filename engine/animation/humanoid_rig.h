#pragma once

#include <map>
#include <string>

#include "engine/scene/asset.h"

namespace engine {

/// The roles of a human skeleton's bones.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftEye,
    RightEye,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftFoot,
    LeftToe,
    RightFoot,
    RightToe,
};

/// Tells an animator where a model keeps its skeleton, and which bone has which role.
class HumanoidRig : public Asset {
public:
    /// The name of the skeleton's top object. It may lie at any depth below the animator: paths start at its parent.
    std::string RootBone;
    std::map<HumanBone, std::string> Paths;

    static void Describe(Description<HumanoidRig>& type);
};

}  // namespace engine
