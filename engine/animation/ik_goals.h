#pragma once

#include "engine/math/quat.h"

namespace engine {

/// A point that a humanoid turns toward. The weights are shares in 0..1.
struct LookGoal {
    Vec3 Position;
    float Weight = 0;
    float BodyWeight = 0;      ///< of the whole turn
    float HeadWeight = 1;      ///< of what the body leaves
    float EyesWeight = 0;      ///< of what the head leaves
    float ClampWeight = 0.5f;  ///< 0 allows a turn of 180 degrees, 1 none
};

/// A place for a hand, with a point that its elbow bends toward. All in world space.
struct HandGoal {
    Vec3 Position;
    float PositionWeight = 0;
    Quat Rotation;
    float RotationWeight = 0;
    Vec3 ElbowHint;
    float ElbowWeight = 0;
};

/// The corrections to one animated pose. They start at weight 0 each time.
struct IkGoals {
    LookGoal Look;
    HandGoal LeftHand;
    HandGoal RightHand;
};

/// Implemented by a component on an animator's object that corrects the pose. Called while it is enabled.
class IkHandler {
public:
    virtual void OnIk(IkGoals& goals) = 0;

protected:
    ~IkHandler() = default;
};

/// Where the middle joint of a limb lies when it reaches from `root` for `goal` and bends toward `hint`.
Vec3 BendPoint(Vec3 root, Vec3 goal, Vec3 hint, float upperLength, float lowerLength);

}  // namespace engine
