#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "game/prelude.h"

namespace game {

/// A wreck that throws its wheels off, and collects those that are left before it goes back to the pool.
class DestroyedCar : public Component {
public:
    std::vector<Ref<engine::Body>> LeftWheels;
    std::vector<Ref<engine::Body>> RightWheels;
    float WheelPushStrength = 10;  ///< newtons, for one step

    void Init();
    void DeInitWithDelay(float delay) { CallAfter(delay, &DestroyedCar::DeInit); }

    static void Describe(Description<DestroyedCar>& type);

private:
    struct StartPose {
        Ref<game::Object> Object;
        Vec3 LocalPosition;
        Quat LocalRotation;
        int SiblingIndex = 0;
    };

    void AddTranformsInList(const std::vector<Ref<engine::Body>>& wheels);
    void ApplyForceOnToWheels(const std::vector<Ref<engine::Body>>& wheels, Vec3 direction) const;
    void DeInit();
    void PutBackTheWheels(Object& wreck);

    std::vector<StartPose> startedTranforms;
};

}  // namespace game
