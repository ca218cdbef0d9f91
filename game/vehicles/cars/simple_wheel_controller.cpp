/*
 * Places a wheel's model at the simulated pose each frame and adapts the wheel's radius at a
 * slower pace. The starting radius, read in OnCreate, is the floor for shrinking and the base of
 * the growth limit.
 */
#include "game/vehicles/cars/simple_wheel_controller.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr float kMostGrowth = 1.4f;
// Metres a second of step time: each check, one period apart, moves the radius by one step's worth.
constexpr float kShrinkRate = 2;
constexpr float kGrowthRate = 1;

}  // namespace

ENGINE_TYPE(SimpleWheelController);

void SimpleWheelController::Describe(Description<SimpleWheelController>& type) {
    type.Field("Wheel", &SimpleWheelController::Wheel)
        .Field("WheelModel", &SimpleWheelController::WheelModel)
        .Field("WheelPoint", &SimpleWheelController::WheelPoint)
        .Field("IsBikeWheel", &SimpleWheelController::IsBikeWheel);
}

void SimpleWheelController::OnCreate() {
    if (!Wheel) Wheel = Host().Get<engine::Wheel>();
    if (!WheelModel) WheelModel = Host().Child(0);
    startWheelRadius = Wheel->Radius();
    maxWheelRadius = startWheelRadius * kMostGrowth;
}

void SimpleWheelController::OnFrame() {
    const auto [hub, rotation] = Wheel->WorldPose();
    // A bike's model takes only its height from the hub; the rest of its position comes from
    // WheelPoint, which a bike therefore needs.
    WheelModel->SetPose(IsBikeWheel ? WheelPoint->Position().WithY(hub.y) : hub, rotation);
}

void SimpleWheelController::AdaptRadius() {
    const float radius = Wheel->Radius();
    if (Wheel->IsGrounded()) {
        // With a step of 0.02 seconds a check takes off 0.04 and growth adds 0.02. A radius of 0.4
        // has a limit of 0.56, reached after about 8 checks, or 0.8 seconds in the air.
        Wheel->SetRadius(std::max(radius - kShrinkRate * Time::Delta(), startWheelRadius));
    } else if (radius < maxWheelRadius) {
        Wheel->SetRadius(radius + kGrowthRate * Time::Delta());
    }
}

}  // namespace game
