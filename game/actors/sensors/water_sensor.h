#pragma once

#include "game/prelude.h"

namespace game {

/// What lies around and below a sensor.
struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

/// Tells whether its trigger is inside water, and how high the surface stands.
class WaterSensor : public Component {
public:
    /// The height of a surface that has not been met yet.
    static constexpr float defaultSurfaceHeight = -1000;

    bool DebugLog = false;

    virtual void Init() { CheckSurface(); }
    virtual void Reset();
    virtual void CheckSurface();

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }

    static void Describe(Description<WaterSensor>& type);

protected:
    void OnCreate() override;
    void OnStep() override { CheckSurface(); }
    bool IsWater(const engine::Collider& collider) const;

    SurfaceStatePack currSurfaceStatePack;
    float waterHeight = defaultSurfaceHeight;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void ForgetTriggers();

    int WaterLayerNumber = -1;
    int waterTriggersCount = 0;
    Ref<engine::Collider> lastEnteredTrigger;
};

}  // namespace game
