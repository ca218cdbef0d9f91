#include "game/vehicles/destroyed_car.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"

namespace game {

ENGINE_TYPE(DestroyedCar);

void DestroyedCar::Describe(Description<DestroyedCar>& type) {
    type.Field("LeftWheels", &DestroyedCar::LeftWheels)
        .Field("RightWheels", &DestroyedCar::RightWheels)
        .Field("WheelPushStrength", &DestroyedCar::WheelPushStrength);
}

void DestroyedCar::Init() {
    if (startedTranforms.empty()) {
        AddTranformsInList(LeftWheels);
        AddTranformsInList(RightWheels);
    }
    ApplyForceOnToWheels(LeftWheels, -Host().Right());
    ApplyForceOnToWheels(RightWheels, Host().Right());
    // However the wreck goes back, its next use must find its wheels on it.
    PoolManager::Instance()->AddBeforeReturnEvent(Host(), {this, &DestroyedCar::PutBackTheWheels});
}

void DestroyedCar::AddTranformsInList(const std::vector<Ref<engine::Body>>& wheels) {
    for (const Ref<engine::Body>& wheel : wheels) {
        if (wheel)
            startedTranforms.push_back({wheel->Host(), wheel->Host().LocalPosition(), wheel->Host().LocalRotation(),
                                        wheel->Host().SiblingIndex()});
    }
}

void DestroyedCar::ApplyForceOnToWheels(const std::vector<Ref<engine::Body>>& wheels, Vec3 direction) const {
    for (const Ref<engine::Body>& wheel : wheels) {
        if (!wheel) continue;
        wheel->Host().SetParent(nullptr);
        wheel->AddForce(direction * WheelPushStrength);
    }
}

void DestroyedCar::PutBackTheWheels(Object& /*wreck*/) {
    // A wheel lies loose in the scene meanwhile, and goes with it when another scene is loaded.
    // In their first order, which is the order that a new wreck keeps them in; lower places are filled first.
    std::vector<StartPose> poses = startedTranforms;
    std::ranges::sort(poses, {}, &StartPose::SiblingIndex);
    for (const auto& [wheel, position, rotation, index] : poses) {
        if (!wheel) continue;
        wheel->SetParent(Host());
        wheel->SetSiblingIndex(index);
        wheel->SetLocalPose(position, rotation);
    }
}

void DestroyedCar::DeInit() {
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace game
