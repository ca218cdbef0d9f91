#pragma once

#include "game/prelude.h"

namespace game {

/// Bends the rider's spine and arms with the handlebar of a motorcycle.
class MotorcicleHandsPositionController : public Component {
public:
    struct Spine {
        Ref<Object> spineTransform;
        Vec3 maxSpinePosition;  ///< local angles at full lock
        Vec3 zeroSpinePosition;
        Ref<Object> chestTransform;
        Vec3 maxChestPosition;
        Vec3 zeroChestPosition;

        static void Describe(Description<Spine>& type);
    };
    struct BoneHandler {
        Ref<Object> bone;
        Vec3 TurnLeftState;  ///< local angles
        Vec3 MiddleState;
        Vec3 TurnRightState;

        static void Describe(Description<BoneHandler>& type);
    };
    struct Arm {
        BoneHandler Upperarm;
        BoneHandler Forearm;

        static void Describe(Description<Arm>& type);
    };

    Spine spine;
    Arm LeftArm;
    Arm RightArm;
    Ref<Object> SteeringWheel;
    float MaxSteeringAngle = 30;  ///< degrees of handlebar yaw that bend the rider fully
    float ZeroSteeringAngle = 0;

    /// Bends these bones, found by name at or below the root, in place of the model's own.
    void BindTo(const Object& root);

    /// The handlebar's turn as a share of full lock, -1 (left) to 1.
    float SteerShare() const;

    static void Describe(Description<MotorcicleHandsPositionController>& type);

private:
    void OnFrame() override;
};

}  // namespace game
