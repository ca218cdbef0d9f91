/*
 * Ties one settings slider to the traffic limits both ways: an applied limit redraws it from the
 * pedestrian count, and a player's move writes one number to both counts. A flag raised during the
 * redraw keeps the two from feeding each other.
 */
#include "game/traffic/traffic_slider.h"

#include "engine/reflect/description.h"
#include "engine/ui/slider.h"
#include "game/services/quality/quality_manager.h"

namespace game {
namespace {

/// The slider is being moved by code, which is no choice of the player's.
engine::RunState<bool> updateOnStart;

}  // namespace

ENGINE_TYPE(TrafficSlider);

void TrafficSlider::Describe(Description<TrafficSlider>& type) {
    type.Method("ChangeDensity", &TrafficSlider::ChangeDensity);
}

void TrafficSlider::OnCreate() {
    DensitySlider = Host().Find<engine::Slider>();
    QualityManager::VehicleLimitApplied().Add(this, [](int) { UpdteValue(); });
    QualityManager::PedestrianLimitApplied().Add(this, [](int) { UpdteValue(); });
}

void TrafficSlider::UpdteValue() {
    if (!DensitySlider) return;
    *updateOnStart = true;
    DensitySlider->SetValue(static_cast<float>(QualityManager::CountPedestrians()));
    *updateOnStart = false;
}

void TrafficSlider::ChangeDensity(float density) {
    // Without this, a redraw that fires the change event would switch on custom settings.
    if (*updateOnStart) return;
    QualityManager::SetCustomQualitySettings(true);
    QualityManager::SetCountPedestrians(engine::ToInt(density));
    QualityManager::SetCountVehicles(engine::ToInt(density));
}

}  // namespace game
