#pragma once

#include <array>

#include "sample/characters/skeleton.h"

namespace sample {

/// An arm, told by where it reaches. Like a leg's, its x points away from the body, so one record suits either side.
struct ArmPose {
    Vec3 Hand{0.06f, -0.55f, 0.04f};  ///< from the shoulder to the wrist; 0.57 long at full stretch
    Vec3 Elbow{0.35f, -0.3f, -1};     ///< the way that the elbow points
    Vec3 Grip;                        ///< Euler degrees of what the hand holds
    float Gripping = 0;               ///< 1 turns the hand to Grip, 0 keeps it in line with the forearm
};

/// A leg, told by where it stands.
struct LegPose {
    Vec3 Foot{0.13f, 0, 0};    ///< the sole below the ankle, from the figure's origin
    float Pitch = 0;           ///< degrees; positive points the toes down
    Vec3 Knee{0.1f, 0.2f, 1};  ///< the way that the knee points
};

/// A whole body, as an animator thinks of it: standing at ease unless told otherwise. Angles are Euler degrees, and
/// everything is in the axes of the upright figure.
struct Pose {
    Vec3 Hips{0, -0.012f, 0};  ///< from their place at rest
    Vec3 Pelvis;
    Vec3 Torso;  ///< against the pelvis
    Vec3 Head;
    ArmPose LeftArm, RightArm;
    LegPose LeftLeg, RightLeg;
    Vec2 Cape{5, 2};  ///< how far its upper and its lower half lift from the back
    Vec3 Tilt;        ///< turns the finished figure about its hips
    Vec3 Shift;       ///< then moves it

    ArmPose& Arm(Side side) { return side == Side::Left ? LeftArm : RightArm; }
    LegPose& Leg(Side side) { return side == Side::Left ? LeftLeg : RightLeg; }

    /// Closes a fist round something at that point of the figure, whose x is to the right. Set the trunk first.
    void Hold(Side side, Vec3 point, Vec3 gripAngles);
    [[nodiscard]] Pose Mirrored() const;
};

/// A pose as the skeleton takes it: all local.
struct SolvedPose {
    Vec3 Hips;
    std::array<Quat, kBoneCount> Rotations;
};

SolvedPose Solve(const Pose& pose);

}  // namespace sample
