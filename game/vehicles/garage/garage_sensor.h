#pragma once

#include <vector>

#include "game/core/bases/found_instance.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/prelude.h"

namespace game {

class ControlableObjectRespawner;
class VehicleSource;

/// Watches the garage through a trigger, and places a new vehicle there once there is room.
class GarageSensor : public Component, public FoundInstance<GarageSensor> {
public:
    Ref<ControlableObjectRespawner> GarageRespawner;

    /// Keeps trying each second while the garage is taken.
    void SpawnNewVehicle(Ref<Object> newVehiclePrefab);
    /// Clears empty vehicles out of the garage, and tells whether it is then free.
    bool CheckSpawnAvaible();

    static void Describe(Description<GarageSensor>& type);

private:
    void OnEnable() override;
    void OnDisable() override { spawnRequest = false; }
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SlowUpdate();

    std::vector<Ref<VehicleSource>> enteredVehicles;
    bool garageOccupied = false;
    bool spawnRequest = false;
    Ref<Object> newVehicle;
    static constexpr float kRetryPeriod = 1;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kRetryPeriod};
};

}  // namespace game
