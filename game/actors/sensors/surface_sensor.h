#pragma once

#include "game/actors/sensors/water_sensor.h"

namespace game {

/// A water sensor that also looks down for ground and water.
class SurfaceSensor : public WaterSensor {
public:
    LayerMask SurfaceLayerMask;    ///< ground and water
    Vec3 TransformPositionOffset;  ///< from the sensor to the start of its ray, in world space
    float CheckingRayLenght = 3;

    void CheckSurface() override;

    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool above) { currSurfaceStatePack.AboveGround = above; }
    /// Of the last ground seen.
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    SurfaceStatePack CurrSurfaceStatePack() const { return currSurfaceStatePack; }

    static void Describe(Description<SurfaceSensor>& type);

private:
    float groundHeight = defaultSurfaceHeight;
};

}  // namespace game
