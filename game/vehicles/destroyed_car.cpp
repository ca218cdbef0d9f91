#include "game/vehicles/destroyed_car.h"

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
}

void DestroyedCar::AddTranformsInList(const std::vector<Ref<engine::Body>>& wheels) {
    for (const Ref<engine::Body>& wheel : wheels) {
        if (wheel)
            startedTranforms.push_back({wheel->Host(), wheel->Host().LocalPosition(), wheel->Host().LocalRotation()});
    }
}

void DestroyedCar::ApplyForceOnToWheels(const std::vector<Ref<engine::Body>>& wheels, Vec3 direction) const {
    for (const Ref<engine::Body>& wheel : wheels) {
        if (!wheel) continue;
        wheel->Host().SetParent(nullptr);
        wheel->AddForce(direction * WheelPushStrength);
    }
}

void DestroyedCar::DeInit() {
    // A wheel lies loose in the scene meanwhile, and goes with it when another scene is loaded.
    for (const auto& [wheel, position, rotation] : startedTranforms) {
        if (!wheel) continue;
        wheel->SetParent(Host());
        wheel->SetLocalPose(position, rotation);
    }
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace game
